/*
 * Shows thirteen 64-bit seeds as text and hands them back as numbers. setSeeds fills the fields,
 * each text change runs through updateMark, and accept emits the vector only when readSeed takes
 * every field. seedFields fixes the order that setSeeds and accept share, so a seed's position in
 * the vector alone ties it to its field.
 */
#include "gui/randomgeneratorseedseditor.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

namespace gui {

namespace {

// The background of a field that holds no seed.
const QColor markColour(255, 200, 200);

} // namespace

RandomGeneratorSeedsEditor::RandomGeneratorSeedsEditor(QWidget* parent) : QDialog(parent)
{
    // Has to run first: it creates the line edits that seedFields returns.
    setupUi(this);
    for (QLineEdit* field : seedFields()) {
        // Wide enough to show the longest seed (20 digits) whole.
        field->setMinimumWidth(seedFieldWidth(*field));
        // textChanged also fires when the program sets the text, so setSeeds clears old marks as
        // well.
        connect(field, &QLineEdit::textChanged, this, [this, field] { updateMark(field); });
    }
}

RandomGeneratorSeedsEditor::~RandomGeneratorSeedsEditor() = default;

std::array<QLineEdit*, RandomGeneratorSeedsEditor::seedCount> RandomGeneratorSeedsEditor::seedFields() const
{
    return {randomGrowClose,
            randomChooseNearPlant,
            randomChooseNewPlantGrowSide,
            randomPositionOfNewPlantsAnywhere,
            random3dPositionOfNewPlantsI,
            random3dpositionsOfNewPlantsJ,
            randomDeathBecauseOfBeingDominated,
            randomDeathBecauseOfBadHeight,
            randomDeathBecauseOfBadMoisture,
            randomDeathBecauseOfBadSunniness,
            randomDeathBecauseOfBadWindiness,
            randomDeathBecauseOfBadSlope,
            randomTimeOfDeath};
}

int RandomGeneratorSeedsEditor::seedFieldWidth(const QLineEdit& field)
{
    // The digits, the text margins and the frame with its inner margin on
    // either side.
    const QMargins margins = field.textMargins();
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    return field.fontMetrics().horizontalAdvance(QString(maxSeedDigits, QLatin1Char('9'))) + margins.left()
        + margins.right() + 2 * frame + 2 * innerMargin;
}

// seed is written only on success. Leading zeros pass: "007" gives 7.
bool RandomGeneratorSeedsEditor::readSeed(const QString& text, std::uint64_t& seed)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return false;
    // Checked before the conversion because toULongLong would also take a sign, as in "+5".
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    // 18446744073709551615 still converts; one more overflows and clears ok.
    const qulonglong value = digits.toULongLong(&ok, 10);
    if (ok)
        seed = value;
    return ok;
}

void RandomGeneratorSeedsEditor::setSeeds(const std::vector<std::uint64_t>& seeds)
{
    const std::array<QLineEdit*, seedCount> fields = seedFields();
    // Stops at the shorter of the two: surplus seeds are ignored, and fields without a seed keep
    // their text.
    for (std::size_t i = 0; i < fields.size() && i < seeds.size(); ++i)
        fields[i]->setText(QStringLiteral("%1").arg(qulonglong(seeds[i])));
}

void RandomGeneratorSeedsEditor::updateMark(QLineEdit* field)
{
    std::uint64_t seed = 0;
    if (readSeed(field->text(), seed)) {
        // An empty palette sets no colour of its own, so the field inherits its colours again.
        field->setPalette(QPalette());
    } else {
        QPalette marked = field->palette();
        marked.setColor(QPalette::Base, markColour);
        field->setPalette(marked);
    }
}

void RandomGeneratorSeedsEditor::accept()
{
    std::vector<std::uint64_t> seeds;
    QLineEdit* firstRefused = nullptr;
    // Runs through all fields even after a refusal, so that every bad one is marked at once.
    for (QLineEdit* field : seedFields()) {
        std::uint64_t seed = 0;
        if (readSeed(field->text(), seed)) {
            seeds.push_back(seed);
        } else {
            // Needed for a field that was empty from the start: its text never changed, so nothing
            // has marked it yet.
            updateMark(field);
            if (!firstRefused)
                firstRefused = field;
        }
    }
    if (firstRefused) {
        firstRefused->setFocus();
        firstRefused->selectAll();
        return;
    }
    emit updateSeeds(seeds);
    QDialog::accept();
}

void RandomGeneratorSeedsEditor::reject()
{
    QDialog::reject();
}

} // namespace gui

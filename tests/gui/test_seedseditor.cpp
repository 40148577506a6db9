// The random generator seeds editor as the user meets it: "Edit random
// generator seeds" in the real main window, the thirteen streams of the
// model's simulation shown in seed order and handed over on OK only.
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "gui/randomgeneratorseedseditor.h"
#include "mainwindow_fixture.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

#include <cstdint>
#include <limits>

using gui::RandomGeneratorSeedsEditor;
using Seeds = std::vector<std::uint64_t>;

namespace {

// The rows top to bottom: the label's visible text and the field's name.
const std::vector<std::pair<const char*, const char*>> rows = {
    {"Random: grow close", "randomGrowClose"},
    {"Random: choose near plant", "randomChooseNearPlant"},
    {"Random: choose new plant grow side", "randomChooseNewPlantGrowSide"},
    {"Random: position of new plants anywhere", "randomPositionOfNewPlantsAnywhere"},
    {"Random: 3D positions of new plants I", "random3dPositionOfNewPlantsI"},
    {"Random: 3D positions of new plants J", "random3dpositionsOfNewPlantsJ"},
    {"Random: death because of being dominated", "randomDeathBecauseOfBeingDominated"},
    {"Random: death because of bad height", "randomDeathBecauseOfBadHeight"},
    {"Random: death because of bad moisture", "randomDeathBecauseOfBadMoisture"},
    {"Random: death because of bad sunniness", "randomDeathBecauseOfBadSunniness"},
    {"Random: death because of bad windiness", "randomDeathBecauseOfBadWindiness"},
    {"Random: death because of bad slope/pH", "randomDeathBecauseOfBadSlope"},
    {"Random: time of death", "randomTimeOfDeath"},
};

// A label's text as the user reads it, rich text or not.
QString visibleText(const QLabel* label)
{
    QTextDocument document;
    if (Qt::mightBeRichText(label->text()))
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    return document.toPlainText().trimmed();
}

// The living plants of each species after each of the steps.
std::vector<std::vector<int>> livingCounts(ecosystem::CEcosystemSimulation& simulation, int steps)
{
    std::vector<std::vector<int>> counts;
    for (int i = 0; i < steps; ++i) {
        simulation.simulateNextStep();
        std::vector<int> step;
        for (const auto& species : simulation.rastlinskeVrste)
            step.push_back(int(species.ziviPrimerkiTeVrste.size()));
        counts.push_back(step);
    }
    return counts;
}

class SeedsEditorTest : public WindowTest
{
protected:
    Seeds modelSeeds() { return window->currentModel->getRandomGeneratorSeeds(); }

    // Opens the editor from its entry; act works in it while it is shown.
    // What the editor hands over is collected in handedOver.
    void openEditor(std::function<void(RandomGeneratorSeedsEditor&)> act)
    {
        answerDialogs([this, act](QDialog& dialog) {
            auto* editor = qobject_cast<RandomGeneratorSeedsEditor*>(&dialog);
            ASSERT_NE(editor, nullptr);
            QObject::connect(editor, &RandomGeneratorSeedsEditor::updateSeeds,
                             [this](const Seeds& seeds) { handedOver.push_back(seeds); });
            act(*editor);
        });
        action(*window, "actionEdit_random_generator_seeds")->trigger();
        EXPECT_EQ(dialogsRun, 1);
        EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty()) << "the editor outlives its command";
    }

    static QLineEdit* field(RandomGeneratorSeedsEditor& editor, std::size_t row)
    {
        auto* f = editor.findChild<QLineEdit*>(rows[row].second);
        EXPECT_NE(f, nullptr) << rows[row].second;
        return f;
    }
    static void retype(QLineEdit* f, const QString& text)
    {
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, text);
    }
    static bool isMarked(RandomGeneratorSeedsEditor& editor, QLineEdit* f)
    {
        return f->palette().color(QPalette::Base) != editor.palette().color(QPalette::Base);
    }
    static void clickOk(RandomGeneratorSeedsEditor& editor)
    {
        QTest::mouseClick(editor.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    }

    std::vector<Seeds> handedOver;
};

} // namespace

TEST_F(SeedsEditorTest, FreshSimulationShowsOneToThirteenAndOkHandsTheSameBack)
{
    const Seeds fresh = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    ASSERT_EQ(modelSeeds(), fresh);
    openEditor([](RandomGeneratorSeedsEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), "Random generator seeds editor");
        auto* grid = qobject_cast<QGridLayout*>(editor.layout());
        ASSERT_NE(grid, nullptr);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].second);
            auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(int(i), 0)->widget());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(visibleText(label), rows[i].first);
            EXPECT_EQ(grid->itemAtPosition(int(i), 1)->widget(), field(editor, i));
            EXPECT_EQ(field(editor, i)->text(), QString::number(i + 1));
            EXPECT_EQ(field(editor, i)->maxLength(), 20);
            EXPECT_FALSE(isMarked(editor, field(editor, i)));
        }
        clickOk(editor);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    });
    EXPECT_EQ(handedOver, std::vector<Seeds>{fresh});
    EXPECT_EQ(modelSeeds(), fresh);
}

// The seeds typed into the editor are the ones the simulation draws from:
// 30 steps give the per-step counts of a fresh simulation given the same
// seeds, and not those of the default seeds.
TEST_F(SeedsEditorTest, TypedSeedsDriveTheSimulationLikeTheSameSeedsGivenDirectly)
{
    const Seeds typed = {101, 7, 3, 99991, 12345, 54321, 8, 9, 10, 11, 12, 13, 424242};
    openEditor([&](RandomGeneratorSeedsEditor& editor) {
        for (std::size_t i = 0; i < typed.size(); ++i)
            retype(field(editor, i), QString::number(typed[i]));
        clickOk(editor);
    });
    ASSERT_EQ(modelSeeds(), typed);
    const auto throughEditor = livingCounts(*window->currentModel->ecosystemSimulation, 30);

    // The streams are shared by every simulation of the process, and a new
    // one resets them: the window's run is over by now.
    auto freshRun = [](const Seeds* seeds) {
        ecosystem::data::CTerrainData terrain;
        terrain.buildTerrainData();
        ecosystem::CEcosystemSimulation simulation;
        simulation.setTerrainData(terrain);
        if (seeds)
            simulation.setRandomGeneratorSeeds(*seeds);
        return livingCounts(simulation, 30);
    };
    EXPECT_EQ(throughEditor, freshRun(&typed));
    EXPECT_NE(throughEditor, freshRun(nullptr));
}

// Empty fields and anything but a whole decimal number of 64 bits are
// refused: OK keeps the dialog open, marks the field and hands nothing over,
// until every field holds a number again. A typed 0 is taken.
TEST_F(SeedsEditorTest, FieldsWithoutAWholeNumberAreMarkedAndKeepTheEditorOpen)
{
    const char* refused[] = {"", " ", "abc", "12a", "-1", "+5", "1.5", "1e3", "0x10", "18446744073709551616"};
    const std::size_t timeOfDeath = 12;
    openEditor([&](RandomGeneratorSeedsEditor& editor) {
        for (const char* text : refused) {
            SCOPED_TRACE(text);
            retype(field(editor, timeOfDeath), text);
            EXPECT_TRUE(isMarked(editor, field(editor, timeOfDeath)));
            clickOk(editor);
            EXPECT_TRUE(editor.isVisible());
            EXPECT_TRUE(handedOver.empty());
            EXPECT_TRUE(field(editor, timeOfDeath)->hasFocus());
            EXPECT_FALSE(isMarked(editor, field(editor, 0)));
        }
        // Two refused fields: the first one gets the focus.
        retype(field(editor, 3), "x");
        clickOk(editor);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_TRUE(field(editor, 3)->hasFocus());
        // Spaces around the digits are taken, as a pasted number often has them.
        retype(field(editor, 3), " 44 ");
        EXPECT_FALSE(isMarked(editor, field(editor, 3)));

        retype(field(editor, timeOfDeath), "0");
        EXPECT_FALSE(isMarked(editor, field(editor, timeOfDeath)));
        clickOk(editor);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    });
    EXPECT_EQ(handedOver, (std::vector<Seeds>{{1, 2, 3, 44, 5, 6, 7, 8, 9, 10, 11, 12, 0}}));
    EXPECT_EQ(modelSeeds(), handedOver.front());
}

// Streams may hold any 64-bit value (a simulation file can carry them):
// each is shown whole and handed back exactly, and a field takes no more
// than the 20 digits of the largest.
TEST_F(SeedsEditorTest, SixtyFourBitSeedsRoundTripWhole)
{
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    const Seeds large = {largest, 12345678901234567890ull, 4294967296ull, 1, 2, 3, 4, 5, 6, 7, 8, 9, largest - 1};
    window->currentModel->setRandomGeneratorSeeds(large);
    openEditor([&](RandomGeneratorSeedsEditor& editor) {
        EXPECT_EQ(field(editor, 0)->text(), "18446744073709551615");
        EXPECT_EQ(field(editor, 1)->text(), "12345678901234567890");
        // Every field is wide enough to show such a seed at once: its digits,
        // the frame and the line edit's own margin of 2 pixels on either side.
        const int frame = field(editor, 0)->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QLineEdit* f = field(editor, i);
            EXPECT_GE(f->width(), f->fontMetrics().horizontalAdvance(f->text()) + 2 * frame + 4) << i;
        }
        clickOk(editor);
    });
    EXPECT_EQ(handedOver, std::vector<Seeds>{large});
    EXPECT_EQ(modelSeeds(), large);

    handedOver.clear();
    dialogsRun = 0;
    openEditor([&](RandomGeneratorSeedsEditor& editor) {
        retype(field(editor, 5), "123456789012345678901");
        EXPECT_EQ(field(editor, 5)->text(), "12345678901234567890");
        clickOk(editor);
    });
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver.front()[5], 12345678901234567890ull);
}

TEST_F(SeedsEditorTest, CancelAndEscapeHandNothingOver)
{
    const Seeds before = modelSeeds();
    openEditor([&](RandomGeneratorSeedsEditor& editor) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            retype(field(editor, i), "777");
        retype(field(editor, 2), "not a number");
        QTest::mouseClick(editor.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(editor.result(), QDialog::Rejected);
    });
    dialogsRun = 0;
    openEditor([&](RandomGeneratorSeedsEditor& editor) {
        retype(field(editor, 0), "777");
        QTest::keyClick(&editor, Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_TRUE(handedOver.empty());
    EXPECT_EQ(modelSeeds(), before);
}

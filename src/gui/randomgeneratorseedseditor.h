#ifndef GUI_RANDOMGENERATORSEEDSEDITOR_H
#define GUI_RANDOMGENERATORSEEDSEDITOR_H

#include "ui_randomgeneratorseedseditor.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QLineEdit;

namespace gui {

// The seeds editor: one field per random stream of the simulation, in the
// order of the seed vector. OK hands all thirteen values over at once, but
// only when every field holds a whole decimal number that fits 64 bits: a
// field that does not is marked while it does not, and OK leaves the dialog
// open. Cancel hands nothing over.
class RandomGeneratorSeedsEditor : public QDialog, private Ui::RandomGeneratorSeedsEditor
{
    Q_OBJECT

public:
    static constexpr int seedCount = 13;

    explicit RandomGeneratorSeedsEditor(QWidget* parent = nullptr);
    ~RandomGeneratorSeedsEditor() override;

    // The value of a field's text; false for an empty field, one with
    // anything but digits (spaces around them aside) or a value above 64 bits.
    static bool readSeed(const QString& text, std::uint64_t& seed);

public slots:
    void setSeeds(const std::vector<std::uint64_t>& seeds);

signals:
    void updateSeeds(const std::vector<std::uint64_t>& seeds);

protected slots:
    void accept() override;
    void reject() override;

private:
    // The digits of the largest 64-bit seed, and the line edit's own margin
    // between its frame and its text on either side, plus the text cursor.
    static constexpr int maxSeedDigits = 20;
    static constexpr int innerMargin = 3;

    // The width a seed field needs to show the longest seed whole.
    static int seedFieldWidth(const QLineEdit& field);

    // The fields in the order of the seed vector.
    std::array<QLineEdit*, seedCount> seedFields() const;
    // Marks a field that holds no seed, and clears the mark once it does.
    void updateMark(QLineEdit* field);
};

} // namespace gui

#endif

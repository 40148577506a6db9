#ifndef GUI_ADVANCEDTREEPROPERTIES_H
#define GUI_ADVANCEDTREEPROPERTIES_H

#include "ui_advancedtreeproperties.h"

#include <QDialog>

namespace vilgo {
class ParametriVilgesa;
class Vilgo;
}

namespace gui {

// The modeless dialog of the ten scalar parameters of one tree look. Every
// change the user makes is written at once into the look's prepared
// parameter set, which the look takes over at its next frame; with
// "auto-proof" on it also asks for a repaint. Apply takes a new undo copy;
// Cancel, Escape or closing the window restore the ten values from it.
// Opening the dialog changes nothing: the widgets are filled silently, and a
// slider that cannot hold a value stands at its end.
class AdvancedTreeProperties : public QDialog, private Ui::AdvancedTreeProperties
{
    Q_OBJECT

public:
    AdvancedTreeProperties(QWidget* parent, vilgo::Vilgo* vilgo);
    ~AdvancedTreeProperties() override;

    vilgo::Vilgo* vilgo;             // the edited look; not owned
    vilgo::ParametriVilgesa* pdUndo; // owned

signals:
    void forceRefresh();

public slots:
    void makeUndo();
    void on_editNumberOfStrands_valueChanged(int value);
    void on_sliderNumberOfStrands_valueChanged(int value);
    void on_editTrinkHeight_valueChanged(double value);
    void on_sliderTrinkHeight_valueChanged(int value);
    void on_editBranchThicknessPerStrand_valueChanged(double value);
    void on_sliderBranchThicknessPerStrand_valueChanged(int value);
    void on_editGravicentralism_valueChanged(double value);
    void on_sliderGravicentralism_valueChanged(int value);
    void on_editPhyllotaxisAngle_valueChanged(double value);
    void on_sliderPhyllotaxisAngle_valueChanged(int value);
    void on_editLeafType_currentIndexChanged(int index);
    void on_editLeafDensity_valueChanged(int value);
    void on_sliderLeafDensity_valueChanged(int value);
    void on_editLeafSize_valueChanged(double value);
    void on_sliderLeafSize_valueChanged(int value);
    void on_editWindSpeed_valueChanged(double value);
    void on_sliderWindSpeed_valueChanged(int value);
    void on_editWindSpeedNodirect_valueChanged(double value);
    void on_sliderWindSpeedNodirect_valueChanged(int value);
    void applyParameters();

private:
    void refreshIfAutoProof();
    // A slider move: the field gets the slider's value, the spin box shows
    // it (and stores what it shows through its own handler).
    void slide(int& field, int value, QSpinBox* edit);
    void slide(double& field, double value, QDoubleSpinBox* edit);
    void slide(float& field, double value, QDoubleSpinBox* edit);
};

} // namespace gui

#endif

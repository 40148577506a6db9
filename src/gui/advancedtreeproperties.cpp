/*
 * Edits the tree parameters in vilgo->pdPrepared live: a change to a row is written to its field
 * at once, and forceRefresh is emitted when the cbAutoProof box is checked. Sliders drive the
 * edits and not the other way round, so a slider move passes through slide into the spin box,
 * whose own handler then runs, while typing in the spin box leaves the slider alone. Sliders hold
 * whole numbers, so most fractional fields are scaled on the way in and scaled back by the inverse
 * factor in the slider's handler. A separate copy, pdUndo, is taken on opening and renewed by
 * applyParameters; rejecting the dialog restores the edited fields from it.
 */
#include "gui/advancedtreeproperties.h"

#include "vilgo/parametrivilgesa.h"
#include "vilgo/vilgo.h"

#include <QSignalBlocker>

#include <cmath>

namespace gui {

namespace {

// The slider position of a value: truncated toward zero, the slider's range
// applied first so that no value is too large for an int.
int sliderPosition(const QSlider* slider, double position)
{
    // NaN compares false with both bounds, so without this test it would reach the int conversion,
    // which is undefined for it.
    if (std::isnan(position))
        return slider->minimum();
    if (position <= slider->minimum())
        return slider->minimum();
    if (position >= slider->maximum())
        return slider->maximum();
    // The position now lies strictly between two int bounds, so the conversion cannot overflow.
    return int(std::trunc(position));
}

// Shows a value in a spin box (or the combo box) and its slider without
// running their handlers.
template <class Edit, class Value>
void fillRow(Edit* edit, Value value, QSlider* slider, double position)
{
    // The edit may clamp or round the value; with its signals blocked that altered value is not
    // written back, and the parameter stays exact until the user changes the row.
    const QSignalBlocker blockEdit(edit);
    edit->setValue(value);
    if (slider) {
        const QSignalBlocker blockSlider(slider);
        slider->setValue(sliderPosition(slider, position));
    }
}

} // namespace

AdvancedTreeProperties::AdvancedTreeProperties(QWidget* parent, vilgo::Vilgo* vilgo)
    : QDialog(parent), vilgo(vilgo), pdUndo(nullptr)
{
    // Also connects the on_..._valueChanged slots by object name, so the handlers are already live
    // while the rows below are filled.
    setupUi(this);
    pdUndo = new vilgo::ParametriVilgesa(vilgo->pdPrepared);

    const vilgo::ParametriVilgesa& pd = vilgo->pdPrepared;
    fillRow(editNumberOfStrands, pd.stVsehZil, sliderNumberOfStrands, pd.stVsehZil);
    fillRow(editTrinkHeight, pd.dolzinaDebla, sliderTrinkHeight, pd.dolzinaDebla * 10000 / 10);
    // A thickness of 0.03125 gives position 6250, and the slider's handler turns 6250 back into
    // 0.03125. Change both factors together.
    fillRow(editBranchThicknessPerStrand, double(pd.sirinaSteblaNaZilo), sliderBranchThicknessPerStrand,
            10000 * double(pd.sirinaSteblaNaZilo) / 0.05);
    fillRow(editGravicentralism, pd.graviCentralizem, sliderGravicentralism, pd.graviCentralizem * 10000);
    // Unscaled: an angle of 137.5 puts the slider at 137, range permitting, while the spin box
    // gets 137.5.
    fillRow(editPhyllotaxisAngle, pd.phyllotaxisAngle, sliderPhyllotaxisAngle, pd.phyllotaxisAngle);
    {
        const QSignalBlocker blockLeafType(editLeafType);
        editLeafType->setCurrentIndex(pd.tipListov);
    }
    fillRow(editLeafDensity, pd.gostotaListov, sliderLeafDensity, pd.gostotaListov);
    fillRow(editLeafSize, double(pd.listSize), sliderLeafSize, 10000 * double(pd.listSize) / 0.3);
    fillRow(editWindSpeed, pd.windSpeed, sliderWindSpeed, pd.windSpeed * 10000 / 10);
    fillRow(editWindSpeedNodirect, pd.windSpeedNodirect, sliderWindSpeedNodirect, 10000 * pd.windSpeedNodirect / 10);

    // Escape and closing the window also reject the dialog, so they undo as well.
    connect(this, &QDialog::rejected, this, &AdvancedTreeProperties::makeUndo);
    connect(buttonApply, &QPushButton::clicked, this, &AdvancedTreeProperties::applyParameters);
}

AdvancedTreeProperties::~AdvancedTreeProperties()
{
    delete pdUndo;
}

void AdvancedTreeProperties::refreshIfAutoProof()
{
    if (cbAutoProof->isChecked())
        emit forceRefresh();
}

void AdvancedTreeProperties::slide(int& field, int value, QSpinBox* edit)
{
    // Must come before setValue, which can run the edit's handler; that handler writes the spin
    // box's value to the same field, so the edit has the last word. If the shown value does not
    // change, no signal comes and this assignment stands.
    field = value;
    edit->setValue(value);
    refreshIfAutoProof();
}

void AdvancedTreeProperties::slide(double& field, double value, QDoubleSpinBox* edit)
{
    field = value;
    edit->setValue(value);
    refreshIfAutoProof();
}

// A separate overload is needed because a float field cannot bind to double&.
void AdvancedTreeProperties::slide(float& field, double value, QDoubleSpinBox* edit)
{
    field = float(value);
    // Passes on the narrowed value, so the edit is given what the field really holds.
    edit->setValue(field);
    refreshIfAutoProof();
}

void AdvancedTreeProperties::makeUndo()
{
    // Copies back just the fields this dialog edits; other members of pdPrepared keep whatever
    // they hold now.
    vilgo::ParametriVilgesa& pd = vilgo->pdPrepared;
    pd.stVsehZil = pdUndo->stVsehZil;
    pd.dolzinaDebla = pdUndo->dolzinaDebla;
    pd.sirinaSteblaNaZilo = pdUndo->sirinaSteblaNaZilo;
    pd.graviCentralizem = pdUndo->graviCentralizem;
    pd.phyllotaxisAngle = pdUndo->phyllotaxisAngle;
    pd.tipListov = pdUndo->tipListov;
    pd.gostotaListov = pdUndo->gostotaListov;
    pd.listSize = pdUndo->listSize;
    pd.windSpeed = pdUndo->windSpeed;
    pd.windSpeedNodirect = pdUndo->windSpeedNodirect;
}

void AdvancedTreeProperties::on_editNumberOfStrands_valueChanged(int value)
{
    vilgo->pdPrepared.stVsehZil = value;
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_sliderNumberOfStrands_valueChanged(int value)
{
    slide(vilgo->pdPrepared.stVsehZil, value, editNumberOfStrands);
}

void AdvancedTreeProperties::on_editTrinkHeight_valueChanged(double value)
{
    vilgo->pdPrepared.dolzinaDebla = value;
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_sliderTrinkHeight_valueChanged(int value)
{
    // Position 2500 gives a height of 2.5, the inverse of the scaling in the constructor.
    slide(vilgo->pdPrepared.dolzinaDebla, value / 10000.0 * 10, editTrinkHeight);
}

void AdvancedTreeProperties::on_editBranchThicknessPerStrand_valueChanged(double value)
{
    vilgo->pdPrepared.sirinaSteblaNaZilo = float(value);
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_sliderBranchThicknessPerStrand_valueChanged(int value)
{
    slide(vilgo->pdPrepared.sirinaSteblaNaZilo, value / 10000.0 * 0.05, editBranchThicknessPerStrand);
}

void AdvancedTreeProperties::on_editGravicentralism_valueChanged(double value)
{
    vilgo->pdPrepared.graviCentralizem = value;
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_sliderGravicentralism_valueChanged(int value)
{
    slide(vilgo->pdPrepared.graviCentralizem, value / 10000.0, editGravicentralism);
}

void AdvancedTreeProperties::on_editPhyllotaxisAngle_valueChanged(double value)
{
    vilgo->pdPrepared.phyllotaxisAngle = value;
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_sliderPhyllotaxisAngle_valueChanged(int value)
{
    // Dragging yields whole angles only; a fraction has to be typed in the spin box.
    slide(vilgo->pdPrepared.phyllotaxisAngle, value, editPhyllotaxisAngle);
}

void AdvancedTreeProperties::on_editLeafType_currentIndexChanged(int index)
{
    vilgo->pdPrepared.tipListov = index;
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_editLeafDensity_valueChanged(int value)
{
    vilgo->pdPrepared.gostotaListov = value;
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_sliderLeafDensity_valueChanged(int value)
{
    slide(vilgo->pdPrepared.gostotaListov, value, editLeafDensity);
}

void AdvancedTreeProperties::on_editLeafSize_valueChanged(double value)
{
    vilgo->pdPrepared.listSize = float(value);
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_sliderLeafSize_valueChanged(int value)
{
    slide(vilgo->pdPrepared.listSize, value / 10000.0 * 0.3, editLeafSize);
}

void AdvancedTreeProperties::on_editWindSpeed_valueChanged(double value)
{
    vilgo->pdPrepared.windSpeed = value;
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_sliderWindSpeed_valueChanged(int value)
{
    slide(vilgo->pdPrepared.windSpeed, value / 10000.0 * 10, editWindSpeed);
}

void AdvancedTreeProperties::on_editWindSpeedNodirect_valueChanged(double value)
{
    vilgo->pdPrepared.windSpeedNodirect = value;
    refreshIfAutoProof();
}

void AdvancedTreeProperties::on_sliderWindSpeedNodirect_valueChanged(int value)
{
    slide(vilgo->pdPrepared.windSpeedNodirect, value / 10000.0 * 10, editWindSpeedNodirect);
}

void AdvancedTreeProperties::applyParameters()
{
    // Every change of a row has already reached the tree through its handler;
    // reading the spin boxes back would round the rows the user never touched
    // to what a spin box can show (a wind speed of 1.2345678 to 1.235).
    *pdUndo = vilgo->pdPrepared;
    // Emitted whether or not cbAutoProof is checked, and after the copy, so a later rejection
    // returns to the values applied here.
    emit forceRefresh();
}

} // namespace gui

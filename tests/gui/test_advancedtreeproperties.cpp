// The advanced tree properties dialog on a tree look: the ten rows with
// their slider mappings, auto-proof, Apply and Cancel, and that opening the
// dialog leaves the tree as it was.
#include "gui/advancedtreeproperties.h"
#include "test_oglwidget_support.h"

#include "vilgo/vilgo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using gui::AdvancedTreeProperties;
using vilgo::ParametriVilgesa;

namespace {

// The ten scalars, as doubles, to compare whole sets.
std::vector<double> scalars(const ParametriVilgesa& pd)
{
    // The casts are needed because a braced list rejects an implicit int to double conversion.
    // Widening a float or a 32-bit integer to double is exact, so two vectors compare equal only
    // if the fields themselves are equal.
    return {double(pd.stVsehZil), pd.dolzinaDebla,   double(pd.sirinaSteblaNaZilo), pd.graviCentralizem,
            pd.phyllotaxisAngle,  double(pd.tipListov), double(pd.gostotaListov),   double(pd.listSize),
            pd.windSpeed,         pd.windSpeedNodirect};
}

// Fixture that owns one tree and a dialog working directly on it. The tests write to the fields
// through pd before or after open() and read them back there, with no copy in between.
class PropertiesTest : public ::testing::Test
{
protected:
    // May be called again in one test: the new dialog is built on the same tree, then the old one
    // is destroyed. The spy is attached after construction, so it counts only signals from showing
    // the dialog onwards. The function returns void because ASSERT_TRUE leaves it with a plain
    // return.
    void open()
    {
        dialog = std::make_unique<AdvancedTreeProperties>(nullptr, &tree);
        refreshes = std::make_unique<QSignalSpy>(dialog.get(), &AdvancedTreeProperties::forceRefresh);
        ASSERT_TRUE(showAndWait(dialog.get(), [] { return true; }));
    }
    // Finds a child by object name and type. T may be a base class, as with QAbstractSpinBox. A
    // wrong name or type gives null and a recorded failure, but the test goes on, so a caller that
    // dereferences the result would crash after the message.
    template <class T>
    T* widget(const char* name)
    {
        T* w = dialog->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The order of these members matters: pd binds to a part of tree, so tree must come first.
    // Destruction runs backwards, so the spy goes before the dialog and the dialog before the tree
    // it points to.
    vilgo::Vilgo tree;
    ParametriVilgesa& pd = tree.pdPrepared;
    std::unique_ptr<AdvancedTreeProperties> dialog;
    std::unique_ptr<QSignalSpy> refreshes;
};

} // namespace

// Starts from values that are too large or too fine for the widgets, and checks that showing them
// clamped or rounded is never written back to the tree.
TEST_F(PropertiesTest, OpeningKeepsValuesTheWidgetsCannotHoldAndSlidersStandAtTheirEnds)
{
    // The slider for this row ends at 5000, so 8000 fits the spin box but not the slider. Likewise
    // 12.5, 50 and 0.75 lie beyond their sliders' ends, and 1.2345678 has more decimals than its
    // spin box keeps.
    pd.stVsehZil = 8000;
    pd.dolzinaDebla = 12.5;
    pd.phyllotaxisAngle = 137.5;
    pd.gostotaListov = 50;
    pd.listSize = 0.75f;
    pd.windSpeed = 1.2345678;
    // A copy by value, taken before the dialog exists, so it also catches a write made by the
    // constructor.
    const ParametriVilgesa before = pd;
    open();
    EXPECT_EQ(scalars(pd), scalars(before));
    EXPECT_EQ(refreshes->count(), 0);

    EXPECT_EQ(widget<QSpinBox>("editNumberOfStrands")->value(), 8000);
    EXPECT_EQ(widget<QSlider>("sliderNumberOfStrands")->value(), 5000);
    EXPECT_DOUBLE_EQ(widget<QDoubleSpinBox>("editTrinkHeight")->value(), 12.5);
    // This slider has 1000 steps to the unit, so 12.5 would be position 12500, which is clamped to
    // 10000.
    EXPECT_EQ(widget<QSlider>("sliderTrinkHeight")->value(), 10000);
    EXPECT_DOUBLE_EQ(widget<QDoubleSpinBox>("editPhyllotaxisAngle")->value(), 137.5);
    // One step is a whole degree here, and the half of 137.5 is dropped, not rounded up to 138.
    EXPECT_EQ(widget<QSlider>("sliderPhyllotaxisAngle")->value(), 137);
    EXPECT_EQ(widget<QSlider>("sliderLeafDensity")->value(), 30);
    EXPECT_EQ(widget<QSlider>("sliderLeafSize")->value(), 10000);
    // Spin box and slider differ on purpose: the box rounds 1.2345678 to three decimals, 1.235,
    // while the slider takes 1234.5678 and cuts it to 1234.
    EXPECT_DOUBLE_EQ(widget<QDoubleSpinBox>("editWindSpeed")->value(), 1.235);
    EXPECT_EQ(widget<QSlider>("sliderWindSpeed")->value(), 1234);
    // The defaults, from the table's right-hand column.
    EXPECT_EQ(widget<QSlider>("sliderGravicentralism")->value(), 3000);
    EXPECT_EQ(widget<QSlider>("sliderWindSpeedNodirect")->value(), 2500);
    EXPECT_EQ(widget<QComboBox>("editLeafType")->currentIndex(), 0);

    // Apply and then Cancel change nothing either: Apply does not round the
    // rows nobody touched to what their spin boxes show.
    QTest::mouseClick(widget<QPushButton>("buttonApply"), Qt::LeftButton);
    // The comparison is exact, so a wind speed written back as 1.235 would fail here.
    EXPECT_EQ(scalars(pd), scalars(before));
    dialog->reject();
    EXPECT_EQ(scalars(pd), scalars(before));
}

// Runs two tables over the nine numeric rows, first moving sliders and then editing spin boxes,
// and ends with the combo box. The second loop relies on the slider positions that the first one
// left behind.
TEST_F(PropertiesTest, SlidersAndSpinBoxesWriteTheirRowsField)
{
    open();
    using Field = std::function<double(const ParametriVilgesa&)>;
    // One slider position with the field value it must give. Rows stored as float expect
    // double(0.025f) or double(0.3f), because the widened float is not the double 0.025 or 0.3 and
    // EXPECT_DOUBLE_EQ would notice.
    struct SliderRow
    {
        const char* slider;
        const char* edit;
        int position;
        double field;
        Field read;
    } sliderRows[] = {
        {"sliderNumberOfStrands", "editNumberOfStrands", 2500, 2500, [](auto& p) { return p.stVsehZil; }},
        {"sliderTrinkHeight", "editTrinkHeight", 2500, 2.5, [](auto& p) { return p.dolzinaDebla; }},
        {"sliderBranchThicknessPerStrand", "editBranchThicknessPerStrand", 5000, double(0.025f),
         [](auto& p) { return p.sirinaSteblaNaZilo; }},
        {"sliderGravicentralism", "editGravicentralism", 7321, 0.7321, [](auto& p) { return p.graviCentralizem; }},
        {"sliderPhyllotaxisAngle", "editPhyllotaxisAngle", 222, 222, [](auto& p) { return p.phyllotaxisAngle; }},
        {"sliderLeafDensity", "editLeafDensity", 17, 17, [](auto& p) { return p.gostotaListov; }},
        {"sliderLeafSize", "editLeafSize", 10000, double(0.3f), [](auto& p) { return p.listSize; }},
        {"sliderWindSpeed", "editWindSpeed", 2500, 2.5, [](auto& p) { return p.windSpeed; }},
        {"sliderWindSpeedNodirect", "editWindSpeedNodirect", 7777, 7.777, [](auto& p) { return p.windSpeedNodirect; }},
    };
    for (const SliderRow& row : sliderRows) {
        // setValue signals synchronously, so the field and the spin box can be checked on the next
        // lines without running the event loop.
        widget<QSlider>(row.slider)->setValue(row.position);
        EXPECT_DOUBLE_EQ(row.read(pd), row.field) << row.slider;
        QAbstractSpinBox* edit = widget<QAbstractSpinBox>(row.edit);
        // value() is not part of QAbstractSpinBox, hence the cast to the concrete class. The
        // tolerance is for the float rows: the box shows 0.3 while the expected value is 0.3f
        // widened, about 0.000000012 more.
        if (auto* d = qobject_cast<QDoubleSpinBox*>(edit))
            EXPECT_NEAR(d->value(), row.field, 1e-6) << row.edit;
        else
            EXPECT_EQ(qobject_cast<QSpinBox*>(edit)->value(), int(row.field)) << row.edit;
    }
    // Slider position 2500 left 2.5 in this row; the text still carries all three decimals.
    EXPECT_EQ(widget<QDoubleSpinBox>("editTrinkHeight")->text(), "2.500");

    // Here the typed value and the stored one may differ: 0.123456 is rounded to five decimals,
    // 12.3456 to 12.346, and 400 degrees is clamped to 360. 80000 strands go through whole
    // although the slider ends at 5000.
    struct EditRow
    {
        const char* edit;
        const char* slider;
        double value;
        double field;
        Field read;
    } editRows[] = {
        {"editNumberOfStrands", "sliderNumberOfStrands", 80000, 80000, [](auto& p) { return p.stVsehZil; }},
        {"editTrinkHeight", "sliderTrinkHeight", 50, 50, [](auto& p) { return p.dolzinaDebla; }},
        {"editBranchThicknessPerStrand", "sliderBranchThicknessPerStrand", 0.123456, double(0.12346f),
         [](auto& p) { return p.sirinaSteblaNaZilo; }},
        {"editGravicentralism", "sliderGravicentralism", 0.5, 0.5, [](auto& p) { return p.graviCentralizem; }},
        {"editPhyllotaxisAngle", "sliderPhyllotaxisAngle", 400, 360, [](auto& p) { return p.phyllotaxisAngle; }},
        {"editLeafDensity", "sliderLeafDensity", 600, 600, [](auto& p) { return p.gostotaListov; }},
        {"editLeafSize", "sliderLeafSize", 2.5, double(2.5f), [](auto& p) { return p.listSize; }},
        {"editWindSpeed", "sliderWindSpeed", 12.3456, 12.346, [](auto& p) { return p.windSpeed; }},
        {"editWindSpeedNodirect", "sliderWindSpeedNodirect", 0, 0, [](auto& p) { return p.windSpeedNodirect; }},
    };
    for (const EditRow& row : editRows) {
        QSlider* slider = widget<QSlider>(row.slider);
        // Read before the edit, so the check below compares with the position from the first loop,
        // such as 2500 for the strands while their box goes to 80000.
        const int position = slider->value();
        QAbstractSpinBox* edit = widget<QAbstractSpinBox>(row.edit);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(edit))
            d->setValue(row.value);
        else
            qobject_cast<QSpinBox*>(edit)->setValue(int(row.value));
        EXPECT_DOUBLE_EQ(row.read(pd), row.field) << row.edit;
        EXPECT_EQ(slider->value(), position) << row.edit; // a spin box does not move its slider
    }

    QComboBox* leafType = widget<QComboBox>("editLeafType");
    ASSERT_EQ(leafType->count(), 5);
    EXPECT_EQ(leafType->itemText(4), "Coniferous");
    // The item's index is what reaches the tree: "Coniferous" is item 4, so the field becomes 4.
    leafType->setCurrentIndex(leafType->findText("Coniferous"));
    EXPECT_EQ(pd.tipListov, 4);
}

// Counts forceRefresh signals with auto-proof on and then off. Switching it off silences the
// edits, but they still reach the tree at once.
TEST_F(PropertiesTest, AutoProofAsksForRepaintsApplyAlways)
{
    open();
    // A slider move whose spin box shows a new value: twice.
    widget<QSlider>("sliderTrinkHeight")->setValue(4000);
    EXPECT_EQ(refreshes->count(), 2);
    // A spin box leaves its slider alone, so this edit adds a single signal and the total goes
    // from 2 to 3.
    widget<QDoubleSpinBox>("editLeafSize")->setValue(0.5);
    EXPECT_EQ(refreshes->count(), 3);

    // Counting restarts here, so the zero below covers the check box itself as well as both edits.
    refreshes->clear();
    widget<QCheckBox>("cbAutoProof")->setChecked(false);
    widget<QSlider>("sliderNumberOfStrands")->setValue(300);
    widget<QSpinBox>("editLeafDensity")->setValue(9);
    EXPECT_EQ(pd.stVsehZil, 300);
    EXPECT_EQ(pd.gostotaListov, 9);
    EXPECT_EQ(refreshes->count(), 0);
    QTest::mouseClick(widget<QPushButton>("buttonApply"), Qt::LeftButton);
    EXPECT_EQ(refreshes->count(), 1);
}

// Apply moves the point that Cancel returns to. The test edits, applies, edits again and cancels,
// then shows that OK keeps an edit without any Apply.
TEST_F(PropertiesTest, CancelRestoresTheValuesOfTheLastApply)
{
    open();
    const ParametriVilgesa opened = pd;
    widget<QSlider>("sliderWindSpeedNodirect")->setValue(9000);
    widget<QSpinBox>("editNumberOfStrands")->setValue(4321);
    QTest::mouseClick(widget<QPushButton>("buttonApply"), Qt::LeftButton);
    const ParametriVilgesa applied = pd;
    EXPECT_DOUBLE_EQ(applied.windSpeedNodirect, 9.0);
    EXPECT_EQ(applied.stVsehZil, 4321);

    // Three edits after the Apply, one per kind of widget, so the restore has to cover a slider, a
    // spin box and the combo box.
    widget<QSlider>("sliderWindSpeedNodirect")->setValue(1000);
    widget<QDoubleSpinBox>("editTrinkHeight")->setValue(70);
    widget<QComboBox>("editLeafType")->setCurrentIndex(2);
    QTest::mouseClick(widget<QPushButton>("buttonCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(scalars(pd), scalars(applied));
    // Rules out a Cancel that goes back to the opening values: the nodirect wind speed must stay
    // at 9.0 and the strands at 4321.
    EXPECT_NE(scalars(pd), scalars(opened));

    // OK keeps what is there.
    open();
    // This is a new dialog on the same tree, opened after the Cancel, and 77 is never applied
    // explicitly.
    widget<QSpinBox>("editLeafDensity")->setValue(77);
    QTest::mouseClick(widget<QPushButton>("buttonOk"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(pd.gostotaListov, 77);
}

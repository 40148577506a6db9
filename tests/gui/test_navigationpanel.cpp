// The navigation panel's form: its widgets with their ranges, texts and
// auto-repeat, the couplings between its step buttons, spin boxes, sliders
// and dials, the tab order, the layout and the Slovenian translation.
#include "gui/navigationpanel.h"
#include "test_oglwidget_support.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using gui::NavigationPanel;

namespace {

// One expected child widget. The name is the object name it is looked up by, and the kind is its
// exact class name. Which other fields count depends on the kind; a field that doesn't apply holds
// 0, "" or false and is not compared.
struct WidgetRow
{
    const char* name;
    const char* kind;
    int minimum, maximum; // for sliders, dials and spin boxes
    const char* text;     // for labels, buttons and group boxes
    bool autoRepeat;      // for buttons
};

// Two tests read this table, so a text here is both the text the widget must show and the source
// text its translation is looked up by. A widget left out of the table goes unchecked in both.
const WidgetRow widgetTable[] = {
    {"groupBox_2", "QGroupBox", 0, 0, "Movement", false},
    {"X", "QSlider", 0, 2500, "", false},
    {"label_2", "QLabel", 0, 0, "X", false},
    {"spinBox_2", "QSpinBox", 0, 2500, "", false},
    {"label_10", "QLabel", 0, 0, "m", false},
    {"Y", "QSlider", 0, 1000, "", false},
    {"label_3", "QLabel", 0, 0, "Y", false},
    {"spinBox_3", "QSpinBox", 0, 1000, "", false},
    {"label_9", "QLabel", 0, 0, "m", false},
    {"Z", "QSlider", 0, 2500, "", false},
    {"label", "QLabel", 0, 0, "Z", false},
    {"spinBox", "QSpinBox", 0, 2500, "", false},
    {"label_8", "QLabel", 0, 0, "m", false},
    {"pushButton_15", "QPushButton", 0, 0, "Move North", true},
    {"pushButton_16", "QPushButton", 0, 0, "Move South", true},
    {"pushButton_13", "QPushButton", 0, 0, "Move West", true},
    {"pushButton_14", "QPushButton", 0, 0, "Move East", true},
    {"pushButton_7", "QPushButton", 0, 0, "Move up", true},
    {"pushButton_8", "QPushButton", 0, 0, "Move down", true},
    {"label_6", "QLabel", 0, 0, "DEM:", false},
    {"dmr", "QLabel", 0, 0, "(0,0,0)", false},
    {"TravelForward", "QPushButton", 0, 0, "Travel forward", true},
    {"TravelBackward", "QPushButton", 0, 0, "Travel backward", true},
    {"label_14", "QLabel", 0, 0, "Terrain dimensions: 2500m x 2500m.", false},
    {"groupBox", "QGroupBox", 0, 0, "Look", false},
    {"label_7", "QLabel", 0, 0, "Turn", false},
    {"Turn", "QDial", -180, 180, "", false},
    {"pushButton_3", "QPushButton", 0, 0, "Turn left", true},
    {"pushButton_4", "QPushButton", 0, 0, "Turn right", true},
    {"spinBox_4", "QSpinBox", -180, 180, "", false},
    {"label_11", "QLabel", 0, 0, "°", false},
    {"label_4", "QLabel", 0, 0, "Roll", false},
    {"Roll", "QDial", -180, 180, "", false},
    {"pushButton_9", "QPushButton", 0, 0, "Look down", true},
    {"pushButton_10", "QPushButton", 0, 0, "Look up", true},
    {"spinBox_5", "QSpinBox", -180, 180, "", false},
    {"label_12", "QLabel", 0, 0, "°", false},
    {"label_5", "QLabel", 0, 0, "Yow", false},
    {"Yow", "QDial", -180, 180, "", false},
    {"pushButton_12", "QPushButton", 0, 0, "Roll left", true},
    {"pushButton_11", "QPushButton", 0, 0, "Roll right", true},
    {"spinBox_6", "QSpinBox", -180, 180, "", false},
    {"label_13", "QLabel", 0, 0, "°", false},
    {"okButton", "QPushButton", 0, 0, "OK", false},
    {"cancelButton", "QPushButton", 0, 0, "Cancel", false},
};

// UTF-8 on both sides of a comparison, so a text such as "°" compares byte by byte and a failure
// prints it readably.
std::string str(const QString& s)
{
    return s.toStdString();
}

// The text a widget of the table shows.
QString textOf(QWidget* w)
{
    // Labels, buttons and group boxes have no common accessor for their text. A qobject_cast to
    // the wrong class gives null, so the classes are tried in turn.
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    return QString();
}

// Google Test builds a new fixture for every test, so each starts from an untouched panel with no
// values or connections left over.
class PanelTest : public ::testing::Test
{
protected:
    NavigationPanel panel;
};

} // namespace

TEST_F(PanelTest, HoldsItsWidgetsWithTheirRangesTextsAndRepeat)
{
    EXPECT_EQ(str(panel.windowTitle()), "Navigation panel");
    EXPECT_EQ(panel.objectName(), "NavigationPanel");
    // Lower bounds only, so a layout that needs more room still passes.
    EXPECT_GE(panel.width(), 677);
    EXPECT_GE(panel.height(), 480);
    EXPECT_FALSE(panel.isModal());
    for (const WidgetRow& row : widgetTable) {
        SCOPED_TRACE(row.name);
        QWidget* w = panel.findChild<QWidget*>(row.name);
        // Ends the whole test at the first widget that isn't found, because the lines below
        // dereference it.
        ASSERT_NE(w, nullptr);
        // The meta object gives the class the widget was really made as, so a subclass fails here.
        // The std::string makes this a comparison of contents, not of two char pointers.
        EXPECT_EQ(w->metaObject()->className(), std::string(row.kind));
        EXPECT_TRUE(w->toolTip().isEmpty());
        // QSlider and QDial both derive from QAbstractSlider, so this branch serves the three
        // sliders and the three dials.
        if (auto* range = qobject_cast<QAbstractSlider*>(w)) {
            EXPECT_EQ(range->minimum(), row.minimum);
            EXPECT_EQ(range->maximum(), row.maximum);
            EXPECT_EQ(range->value(), 0);
            EXPECT_EQ(range->singleStep(), 1);
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            EXPECT_EQ(spin->minimum(), row.minimum);
            EXPECT_EQ(spin->maximum(), row.maximum);
            EXPECT_EQ(spin->value(), 0);
            EXPECT_EQ(spin->singleStep(), 1);
        } else {
            EXPECT_EQ(str(textOf(w)), row.text);
        }
        // Not part of the chain above: a button has already had its text checked in the last
        // branch and gets its auto-repeat checked as well. "OK" and "Cancel" are the two that must
        // not repeat.
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_EQ(button->autoRepeat(), row.autoRepeat);
        }
    }
    EXPECT_EQ(panel.X->orientation(), Qt::Horizontal);
    EXPECT_EQ(panel.Y->orientation(), Qt::Vertical);
    EXPECT_EQ(panel.Z->orientation(), Qt::Vertical);
    for (QDial* dial : {panel.Turn, panel.Roll, panel.Yow}) {
        EXPECT_FALSE(dial->wrapping());
        EXPECT_FALSE(dial->notchesVisible());
        EXPECT_EQ(dial->orientation(), Qt::Horizontal);
    }
    // The alignment is a set of flags, so only the horizontal bit is tested; a vertical flag
    // beside it doesn't matter.
    EXPECT_TRUE(panel.label_2->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(panel.label_7->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(panel.label_5->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(panel.label_14->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(panel.label_4->alignment() & Qt::AlignLeft);
    EXPECT_FALSE(panel.label->hasScaledContents());
}

// Goes round each coupling in both directions. For "Move West": X set to 50 brings spinBox_2 to
// 50, the click takes both to 49, and 20 typed into the box by setValue brings X to 20.
TEST_F(PanelTest, StepButtonsStepTheirSpinBoxesWhichMoveTheirSlidersAndDials)
{
    // Two buttons share each spin box and slider, one stepping up and one down, so the cases of a
    // pair work on the same widgets one after the other.
    struct Case
    {
        QPushButton* button;
        QSpinBox* spin;
        QAbstractSlider* slider;
        int step;
    } cases[] = {
        {panel.pushButton_15, panel.spinBox, panel.Z, +1},   // Move North
        {panel.pushButton_16, panel.spinBox, panel.Z, -1},   // Move South
        {panel.pushButton_13, panel.spinBox_2, panel.X, -1}, // Move West
        {panel.pushButton_14, panel.spinBox_2, panel.X, +1}, // Move East
        {panel.pushButton_7, panel.spinBox_3, panel.Y, +1},  // Move up
        {panel.pushButton_8, panel.spinBox_3, panel.Y, -1},  // Move down
        {panel.pushButton_3, panel.spinBox_4, panel.Turn, -1}, // Turn left
        {panel.pushButton_4, panel.spinBox_4, panel.Turn, +1}, // Turn right
        {panel.pushButton_9, panel.spinBox_5, panel.Roll, -1}, // Look down
        {panel.pushButton_10, panel.spinBox_5, panel.Roll, +1}, // Look up
        {panel.pushButton_12, panel.spinBox_6, panel.Yow, -1}, // Roll left
        {panel.pushButton_11, panel.spinBox_6, panel.Yow, +1}, // Roll right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.button->text()));
        // Every case starts anew from 50, since the case before it left the shared widgets at 20.
        // Both numbers lie inside all the ranges, the narrowest of which ends at 180.
        c.slider->setValue(50);
        EXPECT_EQ(c.spin->value(), 50); // the slider moves its spin box
        // Press and release follow each other at once, so auto-repeat has no time to start and the
        // click is worth exactly one step.
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(c.spin->value(), 50 + c.step);
        EXPECT_EQ(c.slider->value(), 50 + c.step);
        c.spin->setValue(20); // and the spin box its slider
        EXPECT_EQ(c.slider->value(), 20);
    }
}

TEST_F(PanelTest, ValuesStayInsideTheRanges)
{
    // "Turn left" at the minimum changes nothing and signals nothing.
    panel.spinBox_4->setValue(-180);
    // The spies are attached after the box was set to -180, so that change is not among those they
    // count.
    QSignalSpy spinChanged(panel.spinBox_4, &QSpinBox::valueChanged);
    QSignalSpy dialChanged(panel.Turn, &QDial::valueChanged);
    QTest::mouseClick(panel.pushButton_3, Qt::LeftButton);
    EXPECT_EQ(panel.spinBox_4->value(), -180);
    EXPECT_EQ(spinChanged.count(), 0);
    EXPECT_EQ(dialChanged.count(), 0);

    // A value beyond the range shows the nearest end in the dial and its box.
    panel.Turn->setValue(500);
    // QAbstractSlider bounds the value before it signals the change, so the box is handed 180 and
    // not 500.
    EXPECT_EQ(panel.Turn->value(), 180);
    EXPECT_EQ(panel.spinBox_4->value(), 180);
    panel.Turn->setValue(-500);
    EXPECT_EQ(panel.spinBox_4->value(), -180);
    panel.Y->setValue(5000);
    // Y has the shortest slider range, 0 to 1000, and its box must stop at the same end.
    EXPECT_EQ(panel.spinBox_3->value(), 1000);
}

// Auto-repeat runs on a timer, so the button is pressed, kept down while an event loop runs, and
// only then released.
TEST_F(PanelTest, HoldingMoveNorthCountsUpByOnePerRepeatAndStopsAtTheEnd)
{
    panel.show();
    ASSERT_TRUE(runUntil([this] { return panel.isVisible(); }));
    // Three steps below the maximum of 2500, and set before the recorder is connected, so 2497
    // itself is not in the list.
    panel.spinBox->setValue(2497);
    std::vector<int> seen;
    QObject::connect(panel.spinBox, &QSpinBox::valueChanged, [&](int v) { seen.push_back(v); });
    int repeats = 0;
    // Counts the clicks the held button repeats, whether or not the spin box still moves.
    QObject::connect(panel.pushButton_15, &QPushButton::clicked, [&] { ++repeats; });
    QTest::mousePress(panel.pushButton_15, Qt::LeftButton);
    // Five repeats for three possible steps, so at least two come when the box is already at its
    // end. If they never come, the wait gives up after its time limit and the test stops here.
    ASSERT_TRUE(runUntil([&] { return repeats >= 5; }));
    QTest::mouseRelease(panel.pushButton_15, Qt::LeftButton);
    // A spin box signals only real changes: the repeats past 2500 add nothing, and a step larger
    // than one would leave a gap in the list.
    EXPECT_EQ(seen, (std::vector<int>{2498, 2499, 2500}));
    EXPECT_EQ(panel.Z->value(), 2500);
}

TEST_F(PanelTest, OkAndCancelOnlyHideIt)
{
    for (QPushButton* button : {panel.okButton, panel.cancelButton}) {
        // Shown again on each pass, because the button of the pass before has hidden the panel.
        panel.show();
        panel.X->setValue(300);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(panel.isVisible());
        // Cancel keeps the value just as OK does; neither puts the sliders back.
        EXPECT_EQ(panel.X->value(), 300);
    }
}

TEST_F(PanelTest, TabOrderRunsThroughMovementThenLookThenTheButtons)
{
    // Object names in the expected order: the "Movement" group up to pushButton_14, the "Look"
    // group from Turn to spinBox_6, then the two closing buttons.
    const std::vector<std::string> order{
        "spinBox", "Z", "X", "spinBox_2", "spinBox_3", "Y", "pushButton_15", "pushButton_7", "TravelForward",
        "TravelBackward", "pushButton_16", "pushButton_8", "pushButton_13", "pushButton_14", "Turn",
        "pushButton_3", "pushButton_4", "spinBox_4", "Roll", "pushButton_9", "pushButton_10", "spinBox_5", "Yow",
        "pushButton_12", "pushButton_11", "spinBox_6", "okButton", "cancelButton"};
    // The widgets that take the focus by tab, in the order of the chain
    // (a spin box's line edit takes it on the box's behalf).
    std::vector<std::string> chain;
    // Qt's focus chain is a ring, so the walk may begin at any widget and is over when it comes
    // back there. The start is also the end, hence a loop that tests its condition last.
    QWidget* w = panel.spinBox;
    do {
        // Climbs to the nearest ancestor with a name, so an unnamed inner widget counts as the
        // widget that holds it.
        QWidget* owner = w;
        while (owner && owner->objectName().isEmpty())
            owner = owner->parentWidget();
        // Neighbours with the same owner give one entry. Only the last entry is compared, so a
        // name that turns up again further on is recorded twice and fails the comparison.
        if ((w->focusPolicy() & Qt::TabFocus) && owner && (chain.empty() || chain.back() != str(owner->objectName())))
            chain.push_back(str(owner->objectName()));
        w = w->nextInFocusChain();
    } while (w != panel.spinBox);
    std::vector<std::string> tabbed;
    // Names outside the expected list, such as inner parts of a widget, are dropped here. A listed
    // name that is missing or out of place still makes the vectors differ.
    for (const std::string& name : chain)
        if (std::find(order.begin(), order.end(), name) != order.end())
            tabbed.push_back(name);
    EXPECT_EQ(tabbed, order);
}

TEST_F(PanelTest, MovementIsLeftOfLookWithOkAndCancelBelowAtTheRight)
{
    // The layout gives the widgets their final places when the panel is shown, so the geometry is
    // read only after that.
    panel.show();
    ASSERT_TRUE(runUntil([this] { return panel.isVisible(); }));
    const QRect movement = panel.groupBox_2->geometry(), look = panel.groupBox->geometry();
    // QRect::right() is left + width - 1, the last column inside the box, so boxes that touch
    // without overlapping pass.
    EXPECT_LT(movement.right(), look.left());
    EXPECT_GT(panel.okButton->y(), movement.bottom());
    EXPECT_GT(panel.okButton->x(), movement.center().x());
    EXPECT_LT(panel.okButton->x(), panel.cancelButton->x());
    // In "Movement": Z at the left, Y at the right, X below them.
    auto in = [&](QWidget* w) { return w->mapTo(panel.groupBox_2, QPoint(0, 0)); };
    // Positions are mapped to the group box first, so that widgets can be compared whatever lies
    // between them and the box.
    EXPECT_LT(in(panel.Z).x(), in(panel.TravelForward).x());
    EXPECT_GT(in(panel.Y).x(), in(panel.TravelForward).x());
    // The last row of pixels Z covers: with Z at y 20 and 100 high that is 119, so X must begin at
    // 120 or lower.
    EXPECT_GT(in(panel.X).y(), in(panel.Z).y() + panel.Z->height() - 1);
    EXPECT_LT(in(panel.pushButton_15).y(), in(panel.TravelForward).y());
    EXPECT_GT(in(panel.pushButton_16).y(), in(panel.TravelBackward).y());
    EXPECT_GT(in(panel.pushButton_13).y(), in(panel.X).y());
    EXPECT_LT(in(panel.pushButton_13).x(), in(panel.pushButton_14).x());
    // In "Look": Turn above Roll above Yow.
    EXPECT_LT(panel.Turn->y(), panel.Roll->y());
    EXPECT_LT(panel.Roll->y(), panel.Yow->y());
    EXPECT_LT(panel.Turn->x(), panel.pushButton_3->x());
}

TEST_F(PanelTest, EveryTextHasItsSlovenianTranslation)
{
    QTranslator slovenian;
    ASSERT_TRUE(slovenian.load(":/gui/translations/lunask_sl_SI.qm"));
    std::vector<std::string> missing;
    // QTranslator returns an empty string when it has no entry for that context and source text.
    // Widgets without a text are skipped, and the gaps are collected so that one failure names
    // them all.
    for (const WidgetRow& row : widgetTable)
        if (*row.text && slovenian.translate("NavigationPanel", row.text).isEmpty())
            missing.push_back(row.text);
    // The window title belongs to the panel itself and so has no row in the table.
    if (slovenian.translate("NavigationPanel", "Navigation panel").isEmpty())
        missing.push_back("Navigation panel");
    EXPECT_EQ(missing, std::vector<std::string>());

    // Installed only while a second panel is built, which takes its texts from it, and removed at
    // once so that panels made later get the source texts again.
    QCoreApplication::installTranslator(&slovenian);
    NavigationPanel translated;
    QCoreApplication::removeTranslator(&slovenian);
    EXPECT_EQ(str(translated.windowTitle()), "Navigacijska plošča");
    EXPECT_EQ(str(translated.TravelForward->text()), "Potuj naprej");
    EXPECT_EQ(str(translated.groupBox->title()), "Pogled");
}

// The tree design commands in the running main window: the six curve
// designers and the advanced tree properties, what they change in the tree
// they were opened on, and the repaints they ask for.
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/advancedtreeproperties.h"
#include "gui/designhandler.h"
#include "gui/distributiondesigner.h"
#include "gui/hoverpoints.h"
#include "gui/mainwindow.h"
#include "gui/oglwidget.h"
#include "gui/widgetgraph.h"
#include "test_oglwidget_support.h"
#include "mainwindow_fixture.h"

#include "vilgo/vilgo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using gui::DistributionDesigner;
using gui::MainWindow;
using gui::WidgetGraph;
using vilgo::Krivulja;
using vilgo::ParametriVilgesa;

namespace {

// Turns the control points into standard pairs, which compare with ==. Equality is exact and
// covers the number and order of the points as well as their coordinates.
std::vector<std::pair<double, double>> pairs(const Krivulja& k)
{
    std::vector<std::pair<double, double>> result;
    for (const vilgo::Tocka2D& t : k.kontrolneTocke)
        result.emplace_back(t.x, t.y);
    return result;
}

// The twelve curves and the six tables of a parameter set, by type code.
const Krivulja& curveG(const ParametriVilgesa& p, int code)
{
    // The position in this array is the type code, 0 to 5, and curveW and table must keep the same
    // order. The code is not range-checked. The result refers into p, so it is valid only while p
    // lives, and its address can be compared with a pointer held by a designer.
    const Krivulja* c[] = {&p.verjetnostiVejitveG, &p.kotVejitveG, &p.minCharacteristicLengthG,
                           &p.maxCharacteristicLengthG, &p.lengthScalingG, &p.gravimorphismImpactG};
    return *c[code];
}
// The W partner of curveG: the same code gives the other curve of the pair.
const Krivulja& curveW(const ParametriVilgesa& p, int code)
{
    const Krivulja* c[] = {&p.verjetnostiVejitveW, &p.kotVejitveW, &p.minCharacteristicLengthW,
                           &p.maxCharacteristicLengthW, &p.lengthScalingW, &p.gravimorphismImpactW};
    return *c[code];
}
// Returns a reference to the whole array, not a pointer to its first row, so that sizeof on the
// result gives the size of the full table.
const double (&table(const ParametriVilgesa& p, int code))[vilgo::ST_G_REDOV][vilgo::ST_W_REDOV]
{
    const double(*t[])[vilgo::ST_G_REDOV][vilgo::ST_W_REDOV] = {&p.verjetnostVejitve, &p.kotVejitve, &p.charMin,
                                                                &p.charMax,           &p.lengthScaling, &p.graviMorfizem};
    return *t[code];
}
bool sameTable(const ParametriVilgesa& a, const ParametriVilgesa& b, int code)
{
    // Compares bit for bit, with no tolerance. That suits both uses: an untouched table, and one
    // recomputed from the same curves by the same function.
    return std::memcmp(table(a, code), table(b, code), sizeof(table(a, code))) == 0;
}

// A file that cannot be opened gives an empty string and no error, so callers must check for empty
// before comparing two results.
std::string readFile(const QString& path)
{
    std::ifstream in(path.toStdString());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Adds the selected tree, access to the designers' child widgets and simulated input to the main
// window fixture. The lookups by name do not check for null, so a renamed widget crashes the test.
class DesignTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // Must run first, because the next line already reads from the window.
        WindowTest::SetUp();
        model = window->currentModel;
    }

    // Asks the model each time, so the result follows a change of selection. A test that switches
    // trees has to keep the earlier pointer itself.
    vilgo::Vilgo* selected() { return model->getIzbranoVilgo(); }

    // The designer that the last command opened.
    DistributionDesigner* newestDesigner()
    {
        // Relies on children being listed in the order they were added to the window. A closed
        // designer that still exists is listed too.
        const QList<DistributionDesigner*> all = window->findChildren<DistributionDesigner*>();
        return all.isEmpty() ? nullptr : all.last();
    }
    static WidgetGraph* pane(DistributionDesigner* d, const char* name) { return d->findChild<WidgetGraph*>(name); }
    static QString text(QWidget* d, const char* name) { return d->findChild<QLabel*>(name)->text(); }

    // Drags with the left button from one pane point to another.
    static void drag(WidgetGraph* pane, QPoint from, QPoint to)
    {
        QTest::mousePress(pane, Qt::LeftButton, {}, from);
        QTest::mouseMove(pane, to);
        QTest::mouseRelease(pane, Qt::LeftButton, {}, to);
    }

    // Escape in a dialog that the user has brought to the front (in the
    // main window, Escape resets the camera).
    static void pressEscape(QDialog* dialog)
    {
        dialog->activateWindow();
        // Activation depends on the window system and may arrive later, so the event loop runs
        // until it has. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(runUntil([&] { return QApplication::activeWindow() == dialog; }));
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    }

    // The geometry that the next tree edit frame draws.
    std::string exportFrame(const QString& path)
    {
        // The order matters: the tree is marked first, the frame drawn by updateGL then writes the
        // file, and only after that can it be read. With no such frame the result is an empty
        // string.
        selected()->markSerializingToFile(path.toStdString());
        window->oglWidget->updateGL();
        return readFile(path);
    }

    // Borrowed from the window and not owned here; set in SetUp.
    ecosystem::render::EcosystemRender* model = nullptr;
};

} // namespace

// Triggers the six menu actions in turn and compares each new designer with a table row: its
// title, type code, curve pointers and axis labels.
TEST_F(DesignTest, EachDesignCommandOpensADesignerOnItsCurvePairWithItsLabels)
{
    ASSERT_NE(window->designHandler, nullptr);
    // As a child of the window, the handler is deleted together with it.
    EXPECT_EQ(window->designHandler->parent(), window.get());
    struct Row
    {
        const char* action;
        int code;
        const char* bottom;
        const char* middle;
        const char* top;
        const char* title;
    } rows[] = {
        {"actionDesign_strand_distribution", 0, "50%", "75%", "100%", " for strand distribution"},
        {"actionDesign_branching_angles", 1, "0°", "90°", "180°", " for branching angles distribution"},
        {"actionDesign_branch_absolute_minimal_length", 2, "0%", "500%", "1000%",
         " for minimal absolute branch lengths distribution"},
        {"actionDesign_branch_absolute_maximal_length", 3, "0%", "500%", "1000%",
         " for maximal absolute branch lengths distribution"},
        {"actionDesign_branch_lenght_scaling", 4, "0%", "500%", "1000%", " for branch lengths scaling distribution"},
        {"actionDesign_gravimorphism_impact_distribution", 5, "-180°", "0°", "180°",
         " for gravimorphism impact distribution"},
    };
    // A reference and not a copy, because the loop compares the addresses of the curves inside
    // this tree.
    ParametriVilgesa& pd = selected()->pdPrepared;
    for (const Row& row : rows) {
        action(*window, row.action)->trigger();
        DistributionDesigner* d = newestDesigner();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->parentWidget(), window.get());
        EXPECT_EQ(d->windowTitle(), QString("Distribution designer") + QString::fromUtf8(row.title));
        EXPECT_EQ(d->tipParametra, std::vector<int>{row.code});
        // Compares pointers: the designer must hold the tree's own curve, not an equal copy. The
        // const_cast only undoes the const that curveG adds; pd itself is not const.
        EXPECT_EQ(d->porazdelitevG, std::vector<Krivulja*>{const_cast<Krivulja*>(&curveG(pd, row.code))});
        EXPECT_EQ(d->porazdelitevW, std::vector<Krivulja*>{const_cast<Krivulja*>(&curveW(pd, row.code))});
        EXPECT_EQ(text(d, "g_0"), QString::fromUtf8(row.bottom)) << row.action;
        EXPECT_EQ(text(d, "g_2"), QString::fromUtf8(row.middle)) << row.action;
        EXPECT_EQ(text(d, "g_4"), QString::fromUtf8(row.top)) << row.action;
        // The W scale runs from 0% to 200% in all six designers, so it is not part of the table.
        EXPECT_EQ(text(d, "w_0"), "0%");
        EXPECT_EQ(text(d, "w_4"), "200%");
        // Loaded at its shown size: the G curve's ends span the pane.
        const QPolygonF points = pane(d, "graphG")->points();
        // One pane point for each control point of the curve.
        ASSERT_EQ(points.size(), int(curveG(pd, row.code).kontrolneTocke.size()));
        EXPECT_EQ(points.last().x(), pane(d, "graphG")->width());
    }
    // No designer is closed in the loop, so all six exist side by side and none replaces another.
    EXPECT_EQ(window->findChildren<DistributionDesigner*>().size(), 6);
}

// Follows one drag all the way: from the pane to the tree's curves, from them to the table, and
// from there to the exported geometry, while the other five pairs and tables stay as they were.
TEST_F(DesignTest, CtrlDOpensTheStrandDesignerAndADragChangesOnlyTheStrandCurvesAndTable)
{
    action(*window, "actionShow_ecosystem")->trigger(); // tree edit mode
    ASSERT_TRUE(model->isSingleRender());
    QTemporaryDir dir;
    // The baseline is exported before the designer opens. The empty check matters, since two
    // failed exports would otherwise be compared as equal strings.
    const std::string geometryBefore = exportFrame(dir.filePath("before.crs"));
    ASSERT_FALSE(geometryBefore.empty());

    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    DistributionDesigner* d = newestDesigner();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Distribution designer for strand distribution");
    // Five labels at even steps: 50 + 12.5 * i for G, written with a decimal comma, and 50 * i for
    // W.
    const char* gLabels[] = {"50%", "62,5%", "75%", "87,5%", "100%"};
    const char* wLabels[] = {"0%", "50%", "100%", "150%", "200%"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(d, ("g_" + std::to_string(i)).c_str()), gLabels[i]);
        EXPECT_EQ(text(d, ("w_" + std::to_string(i)).c_str()), wLabels[i]);
    }

    // A deep snapshot is needed, because the drag changes the selected tree in place.
    const ParametriVilgesa before = selected()->pdPrepared;
    RenderCounter frames(model);
    // The left end of the G curve up to near the top: a larger split share
    // for the trunk.
    WidgetGraph* g = pane(d, "graphG");
    // The height is read from the pane, so the press lands on the existing end point whatever
    // value the curve starts with.
    const int y = int(g->points().first().y());
    drag(g, QPoint(1, y), QPoint(40, 10));
    // A drag may ask for more than one repaint, so only a lower bound is checked.
    EXPECT_GE(frames.frames, 1);

    const ParametriVilgesa& after = selected()->pdPrepared;
    EXPECT_EQ(pairs(after.verjetnostiVejitveG), pairs(d->createKrivuljeG().at(0)));
    EXPECT_EQ(pairs(after.verjetnostiVejitveW), pairs(d->createKrivuljeW().at(0)));
    EXPECT_NE(pairs(after.verjetnostiVejitveG), pairs(before.verjetnostiVejitveG));
    EXPECT_FALSE(sameTable(after, before, 0));
    // Recomputes table 0 on a copy from the changed curves. If the copy's table still equals the
    // tree's, the designer had already brought the table up to date with the curves.
    ParametriVilgesa recomputed = after;
    recomputed.preracunajParametra(0);
    EXPECT_TRUE(sameTable(after, recomputed, 0));
    // Starts at 1, since code 0 is the strand pair that was dragged.
    for (int code = 1; code < 6; ++code) {
        EXPECT_EQ(pairs(curveG(after, code)), pairs(curveG(before, code))) << code;
        EXPECT_EQ(pairs(curveW(after, code)), pairs(curveW(before, code))) << code;
        EXPECT_TRUE(sameTable(after, before, code)) << code;
    }

    const std::string geometryAfter = exportFrame(dir.filePath("after.crs"));
    ASSERT_FALSE(geometryAfter.empty());
    EXPECT_NE(geometryAfter, geometryBefore);
}

// Sweeps the mouse over the W pane and then the G pane, and reads the range of highlighted levels
// from the tree's view. A report on one axis resets the other to -1.
TEST_F(DesignTest, LevelReportsHighlightOneAxisAtATime)
{
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
    DistributionDesigner* d = newestDesigner();
    ASSERT_NE(d, nullptr);
    d->findChild<QCheckBox*>("colorLevels")->setChecked(true);
    // A reference to the live view, so the later checks see each change without fetching it again.
    const vilgo::Pogled& view = selected()->pogled;
    RenderCounter frames(model);

    // The right button holds no point: the level under the mouse.
    WidgetGraph* w = pane(d, "graphW");
    QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 5));
    // Half the pane's width is level 25 on the W axis. Minimum and maximum are both 25, so a
    // single level is highlighted.
    QTest::mouseMove(w, QPoint(w->width() / 2, 5));
    QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(w->width() / 2, 5));
    EXPECT_EQ(view.barvajWMin, 25);
    EXPECT_EQ(view.barvajWMax, 25);
    EXPECT_EQ(view.barvajGMin, -1);
    EXPECT_EQ(view.barvajGMax, -1);
    // Press, move and release together ask for exactly one frame.
    EXPECT_EQ(frames.frames, 1);

    WidgetGraph* g = pane(d, "graphG");
    QTest::mousePress(g, Qt::RightButton, {}, QPoint(5, 5));
    // The last pixel column, width - 1, is level 14 on the G axis.
    QTest::mouseMove(g, QPoint(g->width() - 1, 5));
    QTest::mouseRelease(g, Qt::RightButton, {}, QPoint(g->width() - 1, 5));
    EXPECT_EQ(view.barvajGMin, 14);
    EXPECT_EQ(view.barvajGMax, 14);
    EXPECT_EQ(view.barvajWMin, -1);
    EXPECT_EQ(view.barvajWMax, -1);
    EXPECT_EQ(frames.frames, 2);

    // It stays after the designer is closed.
    d->accept();
    EXPECT_EQ(view.barvajGMin, 14);
}

// Opens a designer on one tree, selects another and keeps editing. Curve, table and level colours
// must all go to the first tree, and Escape must restore that one.
TEST_F(DesignTest, ADesignerStaysWithTheTreeItWasOpenedOn)
{
    vilgo::Vilgo* opened = selected();
    // Both trees get a snapshot before the drag, this one before the designer even opens, so that
    // each can be checked on its own afterwards.
    const ParametriVilgesa openedBefore = opened->pdPrepared;
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    DistributionDesigner* d = newestDesigner();
    ASSERT_NE(d, nullptr);
    d->findChild<QCheckBox*>("colorLevels")->setChecked(true);

    action(*window, "actionSelect_next_tree_parameters_tree_edit_mode")->trigger();
    vilgo::Vilgo* other = selected();
    ASSERT_NE(other, opened);
    const ParametriVilgesa otherBefore = other->pdPrepared;

    WidgetGraph* g = pane(d, "graphG");
    // The press is at mid-width, away from the curve's ends, and adds a point: the curve then has
    // 3 control points.
    drag(g, QPoint(g->width() / 2, g->height() - 10), QPoint(g->width() / 2, g->height() - 20));
    EXPECT_EQ(opened->pdPrepared.verjetnostiVejitveG.kontrolneTocke.size(), 3u);
    EXPECT_FALSE(sameTable(opened->pdPrepared, openedBefore, 0));
    EXPECT_EQ(pairs(other->pdPrepared.verjetnostiVejitveG), pairs(otherBefore.verjetnostiVejitveG));
    EXPECT_TRUE(sameTable(other->pdPrepared, otherBefore, 0));
    // The exact level depends on the pane's width, so the check is only that one is set. On the
    // other tree -1 shows that none is.
    EXPECT_NE(opened->pogled.barvajGMin, -1);
    EXPECT_EQ(other->pogled.barvajGMin, -1);

    pressEscape(d);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(pairs(opened->pdPrepared.verjetnostiVejitveG), pairs(openedBefore.verjetnostiVejitveG));
    // Cancelling must bring back the table along with the curve, bit for bit.
    EXPECT_TRUE(sameTable(opened->pdPrepared, openedBefore, 0));
    EXPECT_EQ(pairs(other->pdPrepared.verjetnostiVejitveG), pairs(otherBefore.verjetnostiVejitveG));
}

// Each designer remembers the curve as it was when that designer opened, including changes made by
// an earlier one. The pane of an open designer is not refreshed when another changes the tree.
TEST_F(DesignTest, TwoDesignersOnOnePairCancelToWhatEachWasOpenedOn)
{
    const auto opened = pairs(selected()->pdPrepared.verjetnostiVejitveG);
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    DistributionDesigner* first = newestDesigner();
    WidgetGraph* g = pane(first, "graphG");
    // A press at a third of the width adds a point; the second drag uses two thirds, so it adds
    // another and does not grab this one.
    drag(g, QPoint(g->width() / 3, 20), QPoint(g->width() / 3, 30));
    const auto afterFirst = pairs(selected()->pdPrepared.verjetnostiVejitveG);
    ASSERT_NE(afterFirst, opened);

    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    DistributionDesigner* second = newestDesigner();
    ASSERT_NE(second, first);
    EXPECT_EQ(pane(second, "graphG")->points().size(), 3); // it shows the first one's change
    g = pane(second, "graphG");
    drag(g, QPoint(g->width() * 2 / 3, 150), QPoint(g->width() * 2 / 3, 160));
    EXPECT_EQ(selected()->pdPrepared.verjetnostiVejitveG.kontrolneTocke.size(), 4u);
    EXPECT_EQ(pane(first, "graphG")->points().size(), 3); // panes do not follow each other

    // Closed in reverse order, the cancels unwind step by step: from 4 points to the 3 of
    // afterFirst, then to the opening curve. In the other order the second designer's cancel would
    // come last and put afterFirst back.
    pressEscape(second);
    EXPECT_EQ(pairs(selected()->pdPrepared.verjetnostiVejitveG), afterFirst);
    pressEscape(first);
    EXPECT_EQ(pairs(selected()->pdPrepared.verjetnostiVejitveG), opened);
}

// Two property dialogs may be open on one tree. Opening them writes nothing, and each edit
// repaints once and touches only its own field.
TEST_F(DesignTest, CtrlAOpensPropertiesThatChangeNothingUntilEditedAndRepaint)
{
    // Both values lie beyond their sliders' ends, 5000 strands and a height of 10, so a dialog
    // that wrote its slider positions back on opening would change them.
    selected()->pdPrepared.stVsehZil = 8000;
    selected()->pdPrepared.dolzinaDebla = 12.5;
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QList<gui::AdvancedTreeProperties*> dialogs = window->findChildren<gui::AdvancedTreeProperties*>();
    ASSERT_EQ(dialogs.size(), 1);
    gui::AdvancedTreeProperties* first = dialogs[0];
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "Advanced tree properties");
    EXPECT_EQ(first->vilgo, selected());
    EXPECT_EQ(selected()->pdPrepared.stVsehZil, 8000);
    EXPECT_EQ(selected()->pdPrepared.dolzinaDebla, 12.5);

    action(*window, "actionAdvanced_tree_properties")->trigger();
    dialogs = window->findChildren<gui::AdvancedTreeProperties*>();
    ASSERT_EQ(dialogs.size(), 2);
    // Created after both dialogs are open, so only the two edits are counted.
    RenderCounter frames(model);
    first->findChild<QSpinBox*>("editLeafDensity")->setValue(12);
    EXPECT_EQ(frames.frames, 1);
    dialogs[1]->findChild<QSpinBox*>("editLeafDensity")->setValue(13);
    EXPECT_EQ(frames.frames, 2);
    // Both dialogs write to the same field, so the later edit wins: 12 is followed by 13.
    EXPECT_EQ(selected()->pdPrepared.gostotaListov, 13);
    EXPECT_EQ(selected()->pdPrepared.stVsehZil, 8000);
}

// Builds both dialogs while the Slovenian translator is installed, then checks window titles, a
// label and a combo box item, and that the axis labels keep their form.
TEST_F(DesignTest, DesignersAndPropertiesAreTranslatedButTheirAxisLabelsAreNot)
{
    QTranslator slovenian;
    ASSERT_TRUE(slovenian.load(":/gui/translations/lunask_sl_SI"));
    // Must come before the two actions, because the dialogs take their texts when they are built.
    // For the same reason the checks still find Slovenian after the translator is removed.
    QCoreApplication::installTranslator(&slovenian);
    action(*window, "actionDesign_branching_angles")->trigger();
    action(*window, "actionAdvanced_tree_properties")->trigger();
    QCoreApplication::removeTranslator(&slovenian);

    DistributionDesigner* d = newestDesigner();
    EXPECT_EQ(d->windowTitle(), "Oblikovalnik porazdelitev za porazdelitev kotov vejitve");
    EXPECT_EQ(text(d, "label_3"), "Izbrani red:");
    EXPECT_EQ(text(d, "g_1"), QString::fromUtf8("45°"));
    EXPECT_EQ(text(d, "w_3"), "150%");
    auto* properties = window->findChildren<gui::AdvancedTreeProperties*>().last();
    EXPECT_EQ(properties->windowTitle(), "Napredne lastnosti drevesa");
    // Item 4 is "Coniferous" in English. The tree stores the index, so translating the text does
    // not change which leaf type is chosen.
    EXPECT_EQ(properties->findChild<QComboBox*>("editLeafType")->itemText(4), "Iglasta");
}

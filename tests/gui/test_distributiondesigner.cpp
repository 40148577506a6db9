// The distribution curve designer on a tree's own curves: the mappings
// between curves and pane pixels, the level read-out, auto proof and Cancel.
#include "gui/distributiondesigner.h"
#include "gui/hoverpoints.h"
#include "gui/widgetgraph.h"
#include "test_oglwidget_support.h"

#include "vilgo/parametrivilgesa.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using gui::DistributionDesigner;
using gui::HoverPoints;
using gui::WidgetGraph;
using vilgo::Krivulja;

namespace {

// Drives the curve designer with simulated mouse and key events and compares the pane's points and
// the curves sent by pointsUpdated with values worked out by hand. A test first puts its curves
// into pd, then calls open(), which builds the designer on pointers to them, shows it, loads the
// curves and empties the list of received signals. Signals sent later gather in sent. In panes of
// 300 by 200 pixels a curve point (x, y) lies at (300 x, 200 (1 - y)), so (1, 0.8) is at (300,
// 40).
Krivulja curve(std::initializer_list<vilgo::Tocka2D> points)
{
    Krivulja k;
    k.kontrolneTocke.assign(points.begin(), points.end());
    return k;
}

// Pairs bring an exact == with them, so one EXPECT_EQ on two lists checks the number, the order
// and the coordinates of the points.
std::vector<std::pair<double, double>> pairs(const Krivulja& k)
{
    std::vector<std::pair<double, double>> result;
    for (const vilgo::Tocka2D& t : k.kontrolneTocke)
        result.emplace_back(t.x, t.y);
    return result;
}

// What the designer sends, copied out of its signal.
struct Sent
{
    std::vector<int> types;
    std::vector<Krivulja> g;
    std::vector<Krivulja> w;
};

// A designer on the strand curves of a default parameter set, shown with
// both panes 300 by 200 pixels and loaded, as the design handler does it.
class DesignerTest : public ::testing::Test
{
protected:
    // Call this after pd holds the curves of the test, because they are loaded here. A failed
    // ASSERT leaves just this function, and the test body then goes on.
    void open()
    {
        const QString labelsG[5] = {"50%", "62,5%", "75%", "87,5%", "100%"};
        const QString labelsW[5] = {"0%", "50%", "100%", "150%", "200%"};
        designer = std::make_unique<DistributionDesigner>(nullptr, std::vector<int>{0},
                                                          std::vector<Krivulja*>{&pd.verjetnostiVejitveG},
                                                          std::vector<Krivulja*>{&pd.verjetnostiVejitveW}, labelsG,
                                                          labelsW, " for strand distribution");
        paneG = designer->findChild<WidgetGraph*>("graphG");
        paneW = designer->findChild<WidgetGraph*>("graphW");
        ASSERT_TRUE(paneG && paneW);
        // The pixel values in the tests hold for this size alone, so it is fixed before the
        // showing and checked again after it, when the layout has had its say.
        paneG->setFixedSize(300, 200);
        paneW->setFixedSize(300, 200);
        QObject::connect(designer.get(), &DistributionDesigner::pointsUpdated,
                         [this](const std::vector<int>& t, const std::vector<Krivulja>& g,
                                const std::vector<Krivulja>& w) { sent.push_back({t, g, w}); });
        ASSERT_TRUE(showAndWait(designer.get(), [] { return true; }));
        ASSERT_EQ(paneG->size(), QSize(300, 200));
        // Loading comes after the showing, when the panes have their final size to map the points
        // to. The signals sent so far, the empty curves of the first showing among them, are then
        // dropped, so that tests count from zero.
        designer->setKrivulje();
        sent.clear();
    }

    QCheckBox* check(const char* name) { return designer->findChild<QCheckBox*>(name); }
    QString hoverText() { return designer->findChild<QLabel*>("hoverIndex")->text(); }

    // Declared before designer and so destroyed after it: the designer is given the addresses of
    // two curves in here, and Cancel writes through them.
    vilgo::ParametriVilgesa pd;
    std::unique_ptr<DistributionDesigner> designer;
    WidgetGraph* paneG = nullptr;
    WidgetGraph* paneW = nullptr;
    std::vector<Sent> sent;
};

} // namespace

TEST_F(DesignerTest, ShowsTheCurvesInPanePixelsAndSendsThemBackUnchanged)
{
    open();
    EXPECT_EQ(designer->windowTitle(), "Distribution designer for strand distribution");
    EXPECT_EQ(designer->findChild<QLabel*>("g_0")->text(), "50%");
    EXPECT_EQ(designer->findChild<QLabel*>("g_4")->text(), "100%");
    EXPECT_EQ(designer->findChild<QLabel*>("w_4")->text(), "200%");
    // The level 0.5 lies at 200 (1 - 0.5) = 100 and 0.8 at 200 (1 - 0.8) = 40, as y grows
    // downwards in the pane.
    EXPECT_EQ(paneG->points(), QPolygonF({QPointF(0, 100), QPointF(300, 40)}));
    EXPECT_EQ(paneW->points(), QPolygonF({QPointF(0, 100), QPointF(300, 100)}));

    // Reports a change without moving a point, so what is sent is the pure round trip from curve
    // to pixels and back. The 0.8 returns as 1 - 40 / 200, hence the comparison that leaves room
    // for rounding.
    paneG->hoverPoints()->firePointChange();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].types, std::vector<int>{0});
    ASSERT_EQ(sent[0].g.size(), 1u);
    ASSERT_EQ(sent[0].w.size(), 1u);
    const auto g = pairs(sent[0].g[0]);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_DOUBLE_EQ(g[0].first, 0);
    EXPECT_DOUBLE_EQ(g[0].second, 0.5);
    EXPECT_DOUBLE_EQ(g[1].first, 1);
    EXPECT_DOUBLE_EQ(g[1].second, 0.8);
    EXPECT_EQ(pairs(sent[0].w[0]), pairs(pd.verjetnostiVejitveW));
    // The designer itself never writes the tree's curves while open.
    EXPECT_EQ(pairs(pd.verjetnostiVejitveG), (std::vector<std::pair<double, double>>{{0, 0.5}, {1, 0.8}}));
}

TEST_F(DesignerTest, EndsAreLockedToTheirEdgesAndPointsOutsideLandOnTheEdges)
{
    // Each point leaves the unit square on at least one side. The ends get x = 0 and x = 1
    // whatever they held, and y is limited: 1.3 goes to the top edge (pixel 0), -0.1 to the bottom
    // edge (pixel 200).
    pd.verjetnostiVejitveW = curve({{-0.2, 1.3}, {0.5, -0.1}, {1.4, 0.5}});
    open();
    EXPECT_EQ(paneW->points(), QPolygonF({QPointF(0, 0), QPointF(150, 200), QPointF(300, 100)}));

    // Dragging the first G point sideways moves it only up and down; it
    // cannot be removed.
    QTest::mousePress(paneG, Qt::LeftButton, {}, QPoint(1, 100));
    // The press was one pixel beside the point and still takes hold of it. Of the target (80, 50)
    // just the 50 counts, as x stays locked to the left edge.
    QTest::mouseMove(paneG, QPoint(80, 50));
    QTest::mouseRelease(paneG, Qt::LeftButton, {}, QPoint(80, 50));
    QTest::mouseClick(paneG, Qt::RightButton, {}, QPoint(0, 50));
    QTest::mouseClick(paneG, Qt::RightButton, {}, QPoint(299, 40));
    EXPECT_EQ(paneG->points(), QPolygonF({QPointF(0, 50), QPointF(300, 40)}));

    // Every change sends both curves, the W curve with its edge values.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(pairs(sent.back().w[0]), (std::vector<std::pair<double, double>>{{0, 1}, {0.5, 0}, {1, 0.5}}));
    // The dragged end is now at 1 - 50 / 200 = 0.75.
    EXPECT_EQ(pairs(sent.back().g[0]), (std::vector<std::pair<double, double>>{{0, 0.75}, {1, 0.8}}));
}

TEST_F(DesignerTest, ReadsOutTheLevelsBetweenTheDraggedPointsNeighbours)
{
    // In pixels the points stand at x = 0, 75, 120, 150 and 300, all at y = 100. The third is the
    // one dragged first, between neighbours at 75 and 150.
    pd.verjetnostiVejitveG = curve({{0, 0.5}, {0.25, 0.5}, {0.4, 0.5}, {0.5, 0.5}, {1, 0.5}});
    open();
    QSignalSpy hoverG(designer.get(), &DistributionDesigner::hoverGChanged);
    QSignalSpy hoverW(designer.get(), &DistributionDesigner::hoverWChanged);

    // With "color levels" off nothing is read out.
    QTest::mousePress(paneG, Qt::LeftButton, {}, QPoint(120, 100));
    // The point stays at (121, 90) after this drag, which is where the first case below has to
    // press to hit it.
    QTest::mouseMove(paneG, QPoint(121, 90));
    QTest::mouseRelease(paneG, Qt::LeftButton, {}, QPoint(121, 90));
    EXPECT_EQ(hoverText(), "no hover");
    EXPECT_EQ(hoverG.count(), 0);

    check("colorLevels")->setChecked(true);
    // A G level is the x of the curve times 15 with the fraction cut off: 0.25 gives 3.75 and so
    // 3, 0.5 gives 7, and 1 gives 15. An end point has one neighbour and supplies the other level
    // itself.
    struct Case
    {
        QPoint press;
        const char* text;
        int lo, hi;
    } cases[] = {
        {QPoint(121, 90), "G=3-7", 3, 7}, // neighbours at 0.25 and 0.5
        {QPoint(0, 100), "G=0-3", 0, 3},  // the first point: its own level at the left edge
        {QPoint(300, 100), "G=7-15", 7, 15},
    };
    for (const Case& c : cases) {
        hoverG.clear();
        QTest::mousePress(paneG, Qt::LeftButton, {}, c.press);
        // The move goes straight down, so no x changes and the next case finds the neighbours
        // where it expects them. It is a single move because one hover signal is expected for it.
        QTest::mouseMove(paneG, c.press + QPoint(0, 5));
        QTest::mouseRelease(paneG, Qt::LeftButton, {}, c.press + QPoint(0, 5));
        EXPECT_EQ(hoverText(), c.text);
        ASSERT_EQ(hoverG.count(), 1) << c.text;
        EXPECT_EQ(hoverG.at(0).at(0).toInt(), c.lo);
        EXPECT_EQ(hoverG.at(0).at(1).toInt(), c.hi);
    }

    // The right button holds no point: the single level under the mouse,
    // also outside the pane.
    QTest::mousePress(paneW, Qt::RightButton, {}, QPoint(100, 150));
    // W has 50 levels across the pane: 150 / 300 * 50 = 25. The value is not limited to the pane,
    // so x = -30 gives -5.
    QTest::mouseMove(paneW, QPoint(150, 150));
    EXPECT_EQ(hoverText(), "W=25");
    QTest::mouseMove(paneW, QPoint(-30, 150));
    EXPECT_EQ(hoverText(), "W=-5");
    QTest::mouseRelease(paneW, Qt::RightButton, {}, QPoint(-30, 150));
    ASSERT_EQ(hoverW.count(), 2);
    EXPECT_EQ(hoverW.at(0).at(0).toInt(), 25);
    EXPECT_EQ(hoverW.at(0).at(1).toInt(), 25);
    // The right button can also remove a point, but here it was pressed away from both ends, so
    // both are still there.
    EXPECT_EQ(paneW->points().size(), 2);
}

TEST_F(DesignerTest, AutoProofOffSendsNothingAndOkSendsNothing)
{
    open();
    check("autoProof")->setChecked(false);
    // A press on free space adds a point and holds it at once, so the same drag both makes the
    // third point and moves it.
    QTest::mousePress(paneG, Qt::LeftButton, {}, QPoint(150, 150));
    QTest::mouseMove(paneG, QPoint(160, 20));
    QTest::mouseRelease(paneG, Qt::LeftButton, {}, QPoint(160, 20));
    EXPECT_EQ(paneG->points().size(), 3);
    EXPECT_TRUE(sent.empty());

    // Turned on again: the next change sends both curves, with the point.
    check("autoProof")->setChecked(true);
    EXPECT_TRUE(sent.empty());
    // The change is reported by the W pane, yet the G curve sent with it has the point added while
    // auto proof was off: what is sent is read from both panes at that time.
    paneW->hoverPoints()->firePointChange();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].g[0].kontrolneTocke.size(), 3u);

    sent.clear();
    designer->accept();
    EXPECT_FALSE(designer->isVisible());
    EXPECT_TRUE(sent.empty());
}

TEST_F(DesignerTest, CancelRestoresTheCurvesAsOpenedAndSendsThemEvenWithoutAutoProof)
{
    pd.verjetnostiVejitveW = curve({{0, 0.1}, {0.3, 0.7}, {1, 0.2}});
    // Copies taken before the designer opens, since the curves in pd are overwritten below and
    // could not serve as the expected values.
    const auto openedG = pairs(pd.verjetnostiVejitveG);
    const auto openedW = pairs(pd.verjetnostiVejitveW);
    open();
    check("autoProof")->setChecked(false);
    // As the receiver of earlier updates would have left them.
    pd.verjetnostiVejitveG = curve({{0, 0.9}, {0.5, 0.1}, {1, 0.3}});
    // An empty curve in place of three points: Cancel has to put back the whole curve, not just
    // the values of points that are still there.
    pd.verjetnostiVejitveW = curve({});

    QTest::keyClick(designer.get(), Qt::Key_Escape);
    EXPECT_FALSE(designer->isVisible());
    EXPECT_EQ(pairs(pd.verjetnostiVejitveG), openedG);
    EXPECT_EQ(pairs(pd.verjetnostiVejitveW), openedW);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].types, std::vector<int>{0});
    EXPECT_EQ(pairs(sent[0].g[0]), openedG);
    EXPECT_EQ(pairs(sent[0].w[0]), openedW);
}

TEST_F(DesignerTest, ResizingAPaneStretchesThePointsAndSendsTheSameCurves)
{
    pd.verjetnostiVejitveG = curve({{0, 0.25}, {0.4, 0.75}, {1, 0.5}});
    open();
    // The middle point goes from (120, 50) to (0.4 * 450, 0.25 * 100) = (180, 25), keeping its
    // place in the curve while its pixels change.
    paneG->setFixedSize(450, 100);
    ASSERT_TRUE(runUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(paneG->points(), QPolygonF({QPointF(0, 75), QPointF(180, 25), QPointF(450, 50)}));
    const auto g = pairs(sent.back().g[0]);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_DOUBLE_EQ(g[1].first, 0.4);
    EXPECT_DOUBLE_EQ(g[1].second, 0.75);
}

TEST_F(DesignerTest, FirstShowingSendsEmptyCurvesBeforeAnythingIsLoaded)
{
    const QString labels[5];
    // A designer of its own instead of open(), which would load the curves and drop the early
    // signals. It is connected before show() and setKrivulje() is never called.
    DistributionDesigner fresh(nullptr, {3}, {&pd.maxCharacteristicLengthG}, {&pd.maxCharacteristicLengthW}, labels,
                               labels, "");
    std::vector<Sent> first;
    QObject::connect(&fresh, &DistributionDesigner::pointsUpdated,
                     [&](const std::vector<int>& t, const std::vector<Krivulja>& g, const std::vector<Krivulja>& w) {
                         first.push_back({t, g, w});
                     });
    fresh.show();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].types, std::vector<int>{3});
    EXPECT_TRUE(first[0].g.at(0).kontrolneTocke.empty());
    EXPECT_TRUE(first[0].w.at(0).kontrolneTocke.empty());
    EXPECT_EQ(fresh.windowTitle(), "Distribution designer");
}

// Clicks make no curve longer than a tree file takes, however its points
// are piled up, and the longest curve they make saves and loads back.
TEST_F(DesignerTest, ClicksStopAtTheMostPointsATreeFileTakes)
{
    const int most = vilgo::MAX_CURVE_POINTS;
    Krivulja along; // on the bottom edge of the pane
    // Fills the curve to one point below the limit, with x evenly spaced from 0 to exactly 1 at i
    // = most - 2. With y = 0 the rest of the pane stays free for the clicks.
    for (int i = 0; i < most - 1; ++i)
        along.kontrolneTocke.push_back(vilgo::Tocka2D(double(i) / (most - 2), 0));
    pd.verjetnostiVejitveG = along;
    open();

    QTest::mouseClick(paneG, Qt::LeftButton, {}, QPoint(150, 40));
    ASSERT_EQ(paneG->points().size(), most);
    ASSERT_EQ(sent.size(), 1u);
    // Neither space left free by a point dragged onto the others, nor any
    // other, takes one more.
    QTest::mousePress(paneG, Qt::LeftButton, {}, QPoint(150, 40));
    // Piles the new point onto the bottom row. The place at (150, 40) is free again but the count
    // is unchanged, so the clicks below are refused by the count and not by a point in the way.
    QTest::mouseMove(paneG, QPoint(150, 200));
    QTest::mouseRelease(paneG, Qt::LeftButton, {}, QPoint(150, 200));
    sent.clear();
    QTest::mouseClick(paneG, Qt::LeftButton, {}, QPoint(150, 40));
    QTest::mouseClick(paneG, Qt::LeftButton, {}, QPoint(60, 100));
    EXPECT_EQ(paneG->points().size(), most);
    EXPECT_TRUE(sent.empty());
    // Removing one makes room for one again.
    QTest::mouseClick(paneG, Qt::RightButton, {}, QPoint(150, 200));
    QTest::mouseClick(paneG, Qt::LeftButton, {}, QPoint(60, 100));
    ASSERT_EQ(paneG->points().size(), most);
    ASSERT_FALSE(sent.empty());

    pd.verjetnostiVejitveG = sent.back().g[0];
    pd.preracunajParametra(0);
    QTemporaryDir dir;
    const std::string file = dir.filePath("most.tree.xml").toStdString();
    ASSERT_TRUE(pd.saveParameters(file));
    vilgo::ParametriVilgesa loaded;
    // Starts as true so that the check after loading shows that loadParameters() itself cleared
    // it.
    bool refused = true;
    ASSERT_TRUE(loaded.loadParameters(file, &refused));
    EXPECT_FALSE(refused);
    EXPECT_EQ(loaded.verjetnostiVejitveG.kontrolneTocke.size(), size_t(most));
}

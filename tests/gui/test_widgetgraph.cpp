// The graph pane and its point editor, driven with real mouse events on a
// pane shown on the screen.
#include "gui/hoverpoints.h"
#include "gui/widgetgraph.h"
#include "test_oglwidget_support.h"

#include <QPolygonF>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using gui::HoverPoints;
using gui::WidgetGraph;

namespace {

// A pane of 300 by 200 pixels on the screen with two points.
class PaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pane.resize(300, 200);
        ASSERT_TRUE(showAndWait(&pane, [] { return true; }));
        ASSERT_EQ(pane.size(), QSize(300, 200));
        editor()->setPoints(QPolygonF({QPointF(100, 100), QPointF(200, 50)}));
    }

    HoverPoints* editor() { return pane.hoverPoints(); }

    WidgetGraph pane{nullptr};
};

std::string str(const QPolygonF& points)
{
    std::string s;
    for (const QPointF& p : points)
        s += "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
    return s;
}

} // namespace

TEST_F(PaneTest, PressOnAPointSelectsItWithoutChangingAnything)
{
    QSignalSpy changed(editor(), &HoverPoints::pointsChanged);
    // Within 5.5 pixels of the centre of (100, 100) or (200, 50).
    for (QPoint p : {QPoint(100, 100), QPoint(104, 103), QPoint(95, 101), QPoint(200, 45), QPoint(197, 54)}) {
        const int expected = p.x() < 150 ? 0 : 1;
        QTest::mousePress(&pane, Qt::LeftButton, {}, p);
        EXPECT_EQ(editor()->getCurrentIndex(), expected) << p.x() << "," << p.y();
        QTest::mouseRelease(&pane, Qt::LeftButton, {}, p);
        EXPECT_EQ(editor()->getCurrentIndex(), -1);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(editor()->points(), QPolygonF({QPointF(100, 100), QPointF(200, 50)}));
}

TEST_F(PaneTest, PressElsewhereAddsAPointAndDragsIt)
{
    QSignalSpy changed(editor(), &HoverPoints::pointsChanged);
    // Just outside the marker of (100, 100): a new point.
    QTest::mousePress(&pane, Qt::LeftButton, {}, QPoint(106, 100));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(editor()->points(), QPolygonF({QPointF(100, 100), QPointF(106, 100), QPointF(200, 50)}));
    EXPECT_EQ(editor()->getCurrentIndex(), 1);

    // Dragged past its right neighbour: the points are sorted at once and
    // the dragged point stays current.
    QTest::mouseMove(&pane, QPoint(250, 150));
    EXPECT_EQ(editor()->points(), QPolygonF({QPointF(100, 100), QPointF(200, 50), QPointF(250, 150)}));
    EXPECT_EQ(editor()->getCurrentIndex(), 2);
    EXPECT_EQ(changed.count(), 2);

    // Beyond the pane: on its edges, one past the last pixel.
    QTest::mouseMove(&pane, QPoint(400, -30));
    EXPECT_EQ(editor()->points().last(), QPointF(300, 0));
    QTest::mouseMove(&pane, QPoint(-20, 900));
    EXPECT_EQ(editor()->points().first(), QPointF(0, 200));
    EXPECT_EQ(editor()->getCurrentIndex(), 0);
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, QPoint(-20, 900));
    EXPECT_EQ(editor()->getCurrentIndex(), -1);

    // A point to the right of every other goes in first, is sorted to the
    // end and stays the dragged one.
    editor()->setPoints(QPolygonF({QPointF(100, 100), QPointF(200, 50)}));
    QTest::mousePress(&pane, Qt::LeftButton, {}, QPoint(280, 20));
    EXPECT_EQ(editor()->points(), QPolygonF({QPointF(100, 100), QPointF(200, 50), QPointF(280, 20)}));
    EXPECT_EQ(editor()->getCurrentIndex(), 2);
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, QPoint(280, 20));
}

TEST_F(PaneTest, LockedEndsMoveOnlyAlongTheirEdgeAndCannotBeRemoved)
{
    editor()->setPoints(QPolygonF({QPointF(0, 100), QPointF(150, 150), QPointF(300, 40)}));
    editor()->setPointLock(0, HoverPoints::LockToLeft);
    editor()->setPointLock(2, HoverPoints::LockToRight);
    QSignalSpy changed(editor(), &HoverPoints::pointsChanged);

    QTest::mousePress(&pane, Qt::LeftButton, {}, QPoint(2, 100));
    QTest::mouseMove(&pane, QPoint(120, 30));
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, QPoint(120, 30));
    EXPECT_EQ(editor()->points().first(), QPointF(0, 30));

    QTest::mousePress(&pane, Qt::LeftButton, {}, QPoint(298, 40));
    QTest::mouseMove(&pane, QPoint(10, 190));
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, QPoint(10, 190));
    EXPECT_EQ(editor()->points().last(), QPointF(300, 190));
    changed.clear();

    // A right click on a locked end removes nothing but still announces.
    QTest::mouseClick(&pane, Qt::RightButton, {}, QPoint(1, 30));
    QTest::mouseClick(&pane, Qt::RightButton, {}, QPoint(299, 190));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(editor()->points().size(), 3);

    // The inner point goes; its lock word (0) with it.
    QTest::mouseClick(&pane, Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(editor()->points(), QPolygonF({QPointF(0, 30), QPointF(300, 190)}));

    // A right click on empty space does nothing.
    QTest::mouseClick(&pane, Qt::RightButton, {}, QPoint(150, 100));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(editor()->points().size(), 2);
}

// Removing a point while another is held by the left button (the right
// button pressed while the left is down): the held point keeps following the
// mouse, whether it comes after or before the one removed, and a held point
// that is itself removed is let go. Any release lets go, as always.
TEST_F(PaneTest, RemovingAPointWhileAnotherIsHeldKeepsTheHeldOne)
{
    const QPolygonF three({QPointF(0, 100), QPointF(150, 150), QPointF(300, 40)});
    const struct
    {
        QPoint held;
        QPoint movedTo;
        QPolygonF after;
    } cases[] = {
        {QPoint(298, 40), QPoint(200, 120), QPolygonF({QPointF(0, 100), QPointF(300, 120)})},
        {QPoint(2, 100), QPoint(80, 20), QPolygonF({QPointF(0, 20), QPointF(300, 40)})},
        {QPoint(150, 150), QPoint(60, 60), QPolygonF({QPointF(0, 100), QPointF(300, 40)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.x());
        editor()->setPoints(three);
        editor()->setPointLock(0, HoverPoints::LockToLeft);
        editor()->setPointLock(2, HoverPoints::LockToRight);
        QTest::mousePress(&pane, Qt::LeftButton, {}, c.held);
        QTest::mousePress(&pane, Qt::RightButton, {}, QPoint(150, 150));
        QTest::mouseMove(&pane, c.movedTo);
        EXPECT_EQ(editor()->points(), c.after);
        QTest::mouseRelease(&pane, Qt::RightButton, {}, c.movedTo);
        QTest::mouseRelease(&pane, Qt::LeftButton, {}, c.movedTo);
    }
}

TEST_F(PaneTest, ReadOnlyEditorOnlyReportsTheMouseWhileAButtonIsHeld)
{
    editor()->setPointSize(QSizeF(0, 0));
    editor()->setEditable(false);
    QSignalSpy changed(editor(), &HoverPoints::pointsChanged);
    QSignalSpy hover(editor(), &HoverPoints::hoverChanged);

    QTest::mouseMove(&pane, QPoint(20, 20)); // no button: the pane does not track
    EXPECT_EQ(hover.count(), 0);

    QTest::mousePress(&pane, Qt::LeftButton, {}, QPoint(100, 100)); // on a point: no marker to hit
    QTest::mouseMove(&pane, QPoint(120, 110));
    QTest::mouseMove(&pane, QPoint(130, 154));
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, QPoint(130, 154));
    ASSERT_EQ(hover.count(), 2);
    EXPECT_EQ(hover.at(1).at(0).toPointF(), QPointF(130, 154));
    QTest::mouseClick(&pane, Qt::RightButton, {}, QPoint(200, 50));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(editor()->points(), QPolygonF({QPointF(100, 100), QPointF(200, 50)}));
}

TEST_F(PaneTest, SetPointsLimitsEveryPointAndClearsTheLocks)
{
    editor()->setPoints(QPolygonF({QPointF(-3, 50), QPointF(400, -1), QPointF(120, 250)}));
    EXPECT_EQ(editor()->points(), QPolygonF({QPointF(0, 50), QPointF(300, 0), QPointF(120, 200)}));
    // Unlocked: a right click removes the first point.
    QTest::mouseClick(&pane, Qt::RightButton, {}, QPoint(1, 50));
    EXPECT_EQ(editor()->points().size(), 2);

    editor()->setPoints(QPolygonF());
    EXPECT_TRUE(editor()->points().isEmpty());
    QSignalSpy changed(editor(), &HoverPoints::pointsChanged);
    QTest::mousePress(&pane, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(editor()->points(), QPolygonF({QPointF(10, 10)}));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PaneTest, PointsOfEqualXKeepTheirOrder)
{
    editor()->setPoints(QPolygonF({QPointF(100, 10), QPointF(50, 80), QPointF(100, 190), QPointF(100, 5)}));
    editor()->firePointChange();
    EXPECT_EQ(editor()->points(),
              QPolygonF({QPointF(50, 80), QPointF(100, 10), QPointF(100, 190), QPointF(100, 5)}));
}

TEST_F(PaneTest, ResizeStretchesThePoints)
{
    pane.resize(200, 200);
    ASSERT_TRUE(runUntil([&] { return pane.size() == QSize(200, 200); }));
    editor()->setPoints(QPolygonF({QPointF(0, 100), QPointF(50, 20), QPointF(200, 200)}));
    QSignalSpy changed(editor(), &HoverPoints::pointsChanged);
    pane.resize(400, 100);
    ASSERT_TRUE(runUntil([&] { return changed.count() > 0; }));
    EXPECT_EQ(editor()->points(), QPolygonF({QPointF(0, 50), QPointF(100, 10), QPointF(400, 100)}));
}

TEST_F(PaneTest, ResizeFromASizeWithoutAreaDoesNotStretch)
{
    // As the toolkit reports a first resize, and a pane laid out to nothing.
    for (QSize old : {QSize(-1, -1), QSize(0, 200), QSize(300, 0)}) {
        editor()->setPoints(QPolygonF({QPointF(100, 100), QPointF(200, 50)}));
        QSignalSpy changed(editor(), &HoverPoints::pointsChanged);
        QResizeEvent resize(QSize(300, 200), old);
        QApplication::sendEvent(&pane, &resize);
        EXPECT_EQ(changed.count(), 1);
        const QPolygonF points = editor()->points();
        EXPECT_EQ(points, QPolygonF({QPointF(100, 100), QPointF(200, 50)})) << str(points);
        for (const QPointF& p : points)
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
    }
}

TEST(Pane, SqueezedToNothingKeepsThePointsAndStretchesFromTheLastSizeWithArea)
{
    // A pane inside a window, as a dialog's layout squeezes it.
    QWidget window;
    window.resize(700, 300);
    auto* pane = new WidgetGraph(&window);
    pane->setGeometry(0, 0, 300, 200);
    ASSERT_TRUE(showAndWait(&window, [] { return true; }));
    HoverPoints* editor = pane->hoverPoints();
    const QPolygonF points({QPointF(100, 100), QPointF(200, 50)});
    editor->setPoints(points);

    for (QSize squeezed : {QSize(0, 0), QSize(300, 0), QSize(0, 200)}) {
        SCOPED_TRACE(std::to_string(squeezed.width()) + " x " + std::to_string(squeezed.height()));
        QSignalSpy changed(editor, &HoverPoints::pointsChanged);
        pane->resize(squeezed);
        ASSERT_EQ(pane->size(), squeezed);
        EXPECT_EQ(editor->points(), points) << str(editor->points());
        EXPECT_EQ(changed.count(), 0);

        pane->resize(600, 100);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(editor->points(), QPolygonF({QPointF(200, 50), QPointF(400, 25)})) << str(editor->points());
        pane->resize(300, 200);
        EXPECT_EQ(editor->points(), points) << str(editor->points());
    }
}

TEST_F(PaneTest, PaintsGreyBackgroundBorderGridAndTheRedPolylineWhileEnabled)
{
    pane.resize(400, 200);
    ASSERT_TRUE(runUntil([&] { return pane.size() == QSize(400, 200); }));
    editor()->setPoints(QPolygonF({QPointF(0, 150), QPointF(400, 150)}));
    QImage image = pane.grab().toImage();
    ASSERT_EQ(image.size(), QSize(400, 200));

    const QColor background(189, 189, 189), border(146, 146, 146), grid(170, 170, 170);
    // The first grid lines are drawn over the left and top edges.
    EXPECT_EQ(image.pixelColor(0, 55), grid);
    EXPECT_EQ(image.pixelColor(55, 0), grid);
    EXPECT_EQ(image.pixelColor(399, 55), border);
    EXPECT_EQ(image.pixelColor(201, 199), border);
    for (int x = 40; x < 400; x += 40)
        EXPECT_EQ(image.pixelColor(x, 55), grid) << x;
    EXPECT_EQ(image.pixelColor(41, 55), background);
    EXPECT_EQ(image.pixelColor(55, 20), grid); // the horizontal line at y = 20
    EXPECT_EQ(image.pixelColor(55, 25), background);
    // The polyline (red, 2 pixels wide) and the marker at its end.
    const QColor line = image.pixelColor(115, 150);
    EXPECT_GT(line.red(), 200);
    EXPECT_LT(line.green(), 100);
    EXPECT_EQ(pane.valueAt(115), QColor(189, 189, 189).rgb());

    // Disabled: background and grid only, and the pane repaints at once.
    editor()->setDisabled(true);
    image = pane.grab().toImage();
    EXPECT_EQ(image.pixelColor(115, 150), background);
    EXPECT_EQ(image.pixelColor(3, 150), background);
    editor()->setEnabled(true);
    image = pane.grab().toImage();
    EXPECT_EQ(image.pixelColor(115, 150), line);
}

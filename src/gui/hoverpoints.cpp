#include "gui/hoverpoints.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace gui {

namespace {

// Limits a point to the bounds; a lock keeps it on its edge. Left wins over
// right and top over bottom. The right and bottom limits are one pixel past
// the last column and row of a pane.
QPointF boundPoint(const QPointF& point, const QRectF& bounds, unsigned int lock)
{
    QPointF p = point;
    const qreal left = bounds.left();
    const qreal right = bounds.left() + bounds.width();
    const qreal top = bounds.top();
    const qreal bottom = bounds.top() + bounds.height();

    // The lock to the left is tested before the right limit: with bounds from 0 to 200, x = 230
    // becomes 200 unlocked, but 0 under LockToLeft.
    if (p.x() < left || (lock & HoverPoints::LockToLeft))
        p.setX(left);
    else if (p.x() > right || (lock & HoverPoints::LockToRight))
        p.setX(right);

    if (p.y() < top || (lock & HoverPoints::LockToTop))
        p.setY(top);
    else if (p.y() > bottom || (lock & HoverPoints::LockToBottom))
        p.setY(bottom);

    return p;
}

QPen editorPen(const QColor& color, qreal width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

HoverPoints::HoverPoints(QWidget* widget, PointShape shape)
    : QObject(widget),
      m_widget(widget),
      m_shape(shape),
      m_sortType(NoSort),
      m_connectionType(CurveConnection),
      m_pointSize(11, 11),
      m_currentIndex(-1),
      m_editable(true),
      m_maxPoints(std::numeric_limits<int>::max()),
      m_enabled(true),
      m_pointPen(editorPen(QColor(255, 255, 255, 191), 1)),
      m_pointBrush(QColor(191, 191, 191, 127)),
      m_connectionPen(editorPen(QColor(255, 255, 255, 127), 1))
{
    widget->installEventFilter(this);
    connect(this, &HoverPoints::pointsChanged, m_widget, qOverload<>(&QWidget::update));
}

QRectF HoverPoints::boundingRect() const
{
    if (m_bounds.width() > 0 && m_bounds.height() > 0)
        return m_bounds;
    return QRectF(0, 0, m_widget->width(), m_widget->height());
}

QRectF HoverPoints::pointBoundingRect(int i) const
{
    const QPointF p = m_points.at(i);
    const qreal w = m_pointSize.width();
    const qreal h = m_pointSize.height();
    // Centred on the point: the default 11 by 11 marker of a point at (50, 50) covers 44.5 to 55.5
    // in both directions.
    return QRectF(p.x() - w / 2, p.y() - h / 2, w, h);
}

// Whether p lies on the marker of point i: the ellipse inscribed in its
// rectangle for circles, the rectangle itself otherwise. A marker without
// area is never hit.
bool HoverPoints::hits(int i, const QPointF& p) const
{
    const QRectF r = pointBoundingRect(i);
    if (!(r.width() > 0 && r.height() > 0))
        return false;
    if (m_shape == RectangleShape)
        return r.contains(p);
    // Offsets in units of the half axes. For a marker of 11 by 11 at (50, 50), a click at (54, 53)
    // gives 0.53 + 0.30 = 0.83, a hit; (54, 54) gives 1.06, a miss that a rectangle would still
    // count as a hit.
    const qreal dx = (p.x() - r.center().x()) / (r.width() / 2);
    const qreal dy = (p.y() - r.center().y()) / (r.height() / 2);
    return dx * dx + dy * dy <= 1.0;
}

bool HoverPoints::eventFilter(QObject* object, QEvent* event)
{
    if (object != m_widget || !m_enabled)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPointF clickPos(me->position().toPoint());
        int index = -1;
        for (int i = 0; i < m_points.size(); ++i) {
            if (hits(i, clickPos)) {
                index = i;
                break;
            }
        }

        if (me->button() == Qt::LeftButton) {
            if (index >= 0) {
                m_currentIndex = index;
                return true;
            }
            if (!m_editable || m_points.size() >= m_maxPoints)
                return false;
            int pos = 0;
            if (m_sortType == XSort) {
                for (int i = 0; i < m_points.size(); ++i)
                    if (m_points.at(i).x() > clickPos.x()) {
                        pos = i;
                        break;
                    }
            } else if (m_sortType == YSort) {
                for (int i = 0; i < m_points.size(); ++i)
                    if (m_points.at(i).y() > clickPos.y()) {
                        pos = i;
                        break;
                    }
            }
            m_points.insert(pos, clickPos);
            m_locks.insert(pos, 0);
            m_currentIndex = pos;
            firePointChange();
            return true;
        }
        if (me->button() == Qt::RightButton && index >= 0 && m_editable) {
            if (m_locks.at(index) == 0) {
                m_locks.remove(index);
                m_points.remove(index);
                // A point still held by the left button keeps following the
                // mouse: its index moves down with the points after the one
                // removed, and the removed point itself is let go.
                if (m_currentIndex == index)
                    m_currentIndex = -1;
                else if (m_currentIndex > index)
                    --m_currentIndex;
            }
            firePointChange();
            return true;
        }
        return false;
    }

    case QEvent::MouseButtonRelease:
        m_currentIndex = -1;
        return false;

    case QEvent::MouseMove: {
        const QPointF pos(static_cast<QMouseEvent*>(event)->position().toPoint());
        emit hoverChanged(pos);
        if (m_currentIndex >= 0)
            movePoint(m_currentIndex, pos);
        return false;
    }

    case QEvent::Paint: {
        // Let the pane paint itself first, then draw the points over it.
        QWidget* widget = m_widget;
        m_widget = nullptr;
        QApplication::sendEvent(object, event);
        m_widget = widget;
        paintPoints();
        return true;
    }

    case QEvent::Resize: {
        // The points are stretched only from a size with area to another
        // one: a pane squeezed to nothing (a window system may make the
        // dialog smaller than it can be laid out) keeps its points as they
        // are and announces nothing, and when it gets its area back they are
        // stretched from the last size that had one. Before the pane has had
        // an area (its first resize) they are only limited to the new bounds.
        const QSize newSize = static_cast<QResizeEvent*>(event)->size();
        if (newSize.isEmpty())
            return false;
        qreal stretchX = 1;
        qreal stretchY = 1;
        if (!m_lastSize.isEmpty()) {
            stretchX = newSize.width() / qreal(m_lastSize.width());
            stretchY = newSize.height() / qreal(m_lastSize.height());
        }
        m_lastSize = newSize;
        for (int i = 0; i < m_points.size(); ++i) {
            const QPointF p = m_points.at(i);
            movePoint(i, QPointF(p.x() * stretchX, p.y() * stretchY), false);
        }
        firePointChange();
        return false;
    }

    default:
        return false;
    }
}

void HoverPoints::paintPoints()
{
    if (m_points.isEmpty())
        return;

    QPainter p(m_widget);
    p.setRenderHint(QPainter::Antialiasing);

    if (m_connectionPen.style() != Qt::NoPen && m_connectionType != NoConnection) {
        p.setPen(m_connectionPen);
        if (m_connectionType == CurveConnection) {
            QPainterPath path;
            path.moveTo(m_points.at(0));
            for (int i = 1; i < m_points.size(); ++i) {
                const QPointF p1 = m_points.at(i - 1);
                const QPointF p2 = m_points.at(i);
                // Both control points sit halfway in x, each at the height of its own end, so the
                // curve leaves and enters points horizontally. From (0, 100) to (40, 20) they are
                // (20, 100) and (20, 20).
                const qreal midX = p1.x() + (p2.x() - p1.x()) / 2;
                path.cubicTo(midX, p1.y(), midX, p2.y(), p2.x(), p2.y());
            }
            p.drawPath(path);
        } else {
            p.drawPolyline(m_points);
        }
    }

    p.setPen(m_pointPen);
    // Set only after the connection is drawn: with a brush already in place, drawPath would fill
    // the curve.
    p.setBrush(m_pointBrush);
    for (int i = 0; i < m_points.size(); ++i) {
        const QRectF bounds = pointBoundingRect(i);
        if (m_shape == CircleShape)
            p.drawEllipse(bounds);
        else
            p.drawRect(bounds);
    }
}

void HoverPoints::setPoints(const QPolygonF& points)
{
    m_points.clear();
    const QRectF bounds = boundingRect();
    for (const QPointF& point : points)
        m_points << boundPoint(point, bounds, 0);
    m_locks.clear();
    m_locks.fill(0, m_points.size());
}

void HoverPoints::movePoint(int index, const QPointF& point, bool emitUpdate)
{
    // The lock is applied anew at each move, so a point locked to the left can only slide up and
    // down its edge.
    m_points[index] = boundPoint(point, boundingRect(), m_locks.at(index));
    if (emitUpdate)
        firePointChange();
}

void HoverPoints::firePointChange()
{
    if (m_sortType == NoSort) {
        emit pointsChanged(m_points);
        return;
    }

    QPointF oldCurrent;
    if (m_currentIndex != -1)
        oldCurrent = m_points.at(m_currentIndex);

    // Stable, so that points of equal keys keep their order; the lock words
    // stay with their indices.
    if (m_sortType == XSort)
        std::stable_sort(m_points.begin(), m_points.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    else
        std::stable_sort(m_points.begin(), m_points.end(),
                         [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });

    // The sort may have moved the held point, so it is found again by its coordinates. If a point
    // held at index 0 is dragged to x = 60, past a neighbour at 50, the index becomes 1 and the
    // drag stays with it.
    if (m_currentIndex != -1) {
        for (int i = 0; i < m_points.size(); ++i) {
            if (std::fabs(m_points.at(i).x() - oldCurrent.x()) < 1e-11
                && std::fabs(m_points.at(i).y() - oldCurrent.y()) < 1e-11) {
                m_currentIndex = i;
                break;
            }
        }
    }

    emit pointsChanged(m_points);
}

void HoverPoints::setEnabled(bool enabled)
{
    if (m_enabled != enabled) {
        m_enabled = enabled;
        // The filter paints points only while enabled, so a repaint is needed to show or remove
        // them.
        m_widget->update();
    }
}

void HoverPoints::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

} // namespace gui

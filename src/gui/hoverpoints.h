#ifndef GUI_HOVERPOINTS_H
#define GUI_HOVERPOINTS_H

#include <QBrush>
#include <QObject>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QVector>

class QWidget;

namespace gui {

// The point editor of a graph pane: it installs itself as the pane's event
// filter, keeps a polyline of points in the pane's pixel coordinates (x to
// the right, y downwards), paints it over the pane after the pane has
// painted itself, and turns mouse presses, drags and releases into adding,
// moving and removing points. Every point that enters it is limited to the
// bounding rectangle; a lock word per index keeps a point on an edge.
class HoverPoints : public QObject
{
    Q_OBJECT

public:
    enum PointShape { CircleShape, RectangleShape };
    enum LockType { LockToLeft = 0x01, LockToRight = 0x02, LockToTop = 0x04, LockToBottom = 0x08 };
    enum SortType { NoSort, XSort, YSort };
    enum ConnectionType { NoConnection, LineConnection, CurveConnection };

    HoverPoints(QWidget* widget, PointShape shape);

    bool eventFilter(QObject* object, QEvent* event) override;

    void paintPoints();

    // The explicit bounds when they have an area, else the whole pane.
    QRectF boundingRect() const;
    void setBoundingRect(const QRectF& boundingRect) { m_bounds = boundingRect; }

    QPolygonF points() const { return m_points; }
    // Replaces the points, each limited to the bounding rectangle, and
    // clears every lock. Neither emits nor repaints nor sorts.
    void setPoints(const QPolygonF& points);

    QSizeF pointSize() const { return m_pointSize; }
    void setPointSize(const QSizeF& size) { m_pointSize = size; }

    SortType sortType() const { return m_sortType; }
    void setSortType(SortType sortType) { m_sortType = sortType; }

    ConnectionType connectionType() const { return m_connectionType; }
    void setConnectionType(ConnectionType connectionType) { m_connectionType = connectionType; }

    void setConnectionPen(const QPen& pen) { m_connectionPen = pen; }
    void setShapePen(const QPen& pen) { m_pointPen = pen; }
    void setShapeBrush(const QBrush& brush) { m_pointBrush = brush; }

    // Sets the lock word of the point at pos; there is none past the points.
    void setPointLock(int pos, LockType lock)
    {
        if (pos >= 0 && pos < m_locks.size())
            m_locks[pos] = lock;
    }

    void setEditable(bool editable) { m_editable = editable; }
    bool editable() const { return m_editable; }

    // The most points that clicks make: once the editor holds this many, a
    // click on empty space adds none. No limit unless one is set.
    void setMaximumPoints(int maximum) { m_maxPoints = maximum; }

    // Sorts the points (keeping the dragged one current) and emits
    // pointsChanged.
    void firePointChange();

    // The index of the point held by the mouse, -1 when none.
    int getCurrentIndex() const { return m_currentIndex; }

public slots:
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);

signals:
    void pointsChanged(const QPolygonF& points);
    // The mouse position at every mouse move that reaches the pane (only
    // while a button is held: the pane does not track the mouse).
    void hoverChanged(const QPointF& point);

private:
    QRectF pointBoundingRect(int i) const;
    bool hits(int i, const QPointF& p) const;
    void movePoint(int index, const QPointF& point, bool emitUpdate = true);

    QWidget* m_widget;
    QPolygonF m_points;
    QRectF m_bounds;
    PointShape m_shape;
    SortType m_sortType;
    ConnectionType m_connectionType;
    QVector<unsigned int> m_locks;
    QSizeF m_pointSize;
    int m_currentIndex;
    bool m_editable;
    int m_maxPoints;
    bool m_enabled;
    QPen m_pointPen;
    QBrush m_pointBrush;
    QPen m_connectionPen;
    QSize m_lastSize; // the pane's last size with area; invalid before it had one
};

} // namespace gui

#endif

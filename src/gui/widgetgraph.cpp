/*
 * Paints a grey pane with a grid and looks up background pixels along the polyline held by the
 * point editor. generateImage() keeps the background at the widget's current size, and both
 * painting and valueAt() call it first, so a lookup works before the first paint or right after a
 * resize. Edits travel from the editor's pointsChanged to valuesChanged.
 */
#include "gui/widgetgraph.h"

#include "gui/hoverpoints.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

namespace gui {

WidgetGraph::WidgetGraph(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    // The background image covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_hoverPoints = new HoverPoints(this, HoverPoints::CircleShape);
    m_hoverPoints->setConnectionType(HoverPoints::LineConnection);
    // valueAt() walks neighbouring points from left to right and relies on this order by x.
    m_hoverPoints->setSortType(HoverPoints::XSort);
    m_hoverPoints->setConnectionPen(QPen(QBrush(QColor(255, 0, 0)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Connected last, so changes made during the setup above are not relayed.
    connect(m_hoverPoints, &HoverPoints::pointsChanged, this, &WidgetGraph::valuesChanged);
}

WidgetGraph::~WidgetGraph() = default;

QPolygonF WidgetGraph::points() const
{
    return m_hoverPoints->points();
}

void WidgetGraph::setGradientStops(const QGradientStops&) {}

QSize WidgetGraph::sizeHint() const
{
    // With the fixed vertical policy a layout holds the height at 40; the width is only a
    // preference.
    return QSize(150, 40);
}

void WidgetGraph::generateImage()
{
    if (!m_image.isNull() && m_image.size() == size())
        return;
    m_image = QImage(size(), QImage::Format_RGB32);
    m_image.fill(QColor(189, 189, 189));
}

void WidgetGraph::paintEvent(QPaintEvent*)
{
    generateImage();
    const int w = width();
    const int h = height();

    QPainter p(this);
    p.drawImage(0, 0, m_image);

    p.setPen(QColor(146, 146, 146));
    p.drawRect(0, 0, w - 1, h - 1);

    p.setPen(QColor(170, 170, 170));
    for (int i = 0; i < 10; ++i) {
        // Multiplied before dividing to keep the rounding small: at w = 155 and i = 3 this gives
        // 46, while 155 / 10 * 3 gives 45.
        p.drawLine(w * i / 10, 0, w * i / 10, h - 1);
        p.drawLine(0, h * i / 10, w - 1, h * i / 10);
    }
}

uint WidgetGraph::valueAt(int x)
{
    generateImage();
    const QPolygonF pts = m_hoverPoints->points();
    if (pts.size() < 2)
        return 0;

    for (int i = 1; i < pts.size(); ++i) {
        // Both ends count, so an x lying exactly on a shared point is answered by the left
        // segment.
        if (pts.at(i - 1).x() <= x && pts.at(i).x() >= x) {
            QLineF segment(pts.at(i - 1), pts.at(i));
            const qreal dx = pts.at(i).x() - pts.at(i - 1).x();
            // A vertical segment ends at its second point, like one of no length.
            if (segment.length() > 0 && dx > 0)
                segment.setLength(segment.length() * (x - pts.at(i - 1).x()) / dx);
            // setLength() keeps the first point and the direction, so p2 is now the curve at x:
            // from (0, 40) to (100, 0), x = 25 gives (25, 30).
            const QPointF end = segment.p2();
            // A point on the right edge, such as x = 150 in a pane 150 wide, reads the last pixel,
            // 149.
            const double px = std::min<double>(end.x(), m_image.width() - 1);
            const double py = std::min<double>(end.y(), m_image.height() - 1);
            const int ix = int(std::floor(px + 0.5));
            const int iy = int(std::floor(py + 0.5));
            // A pane without area has no pixel to read.
            if (!m_image.valid(ix, iy))
                return 0;
            return m_image.pixel(ix, iy);
        }
    }
    return 0;
}

} // namespace gui

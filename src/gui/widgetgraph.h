#ifndef GUI_WIDGETGRAPH_H
#define GUI_WIDGETGRAPH_H

#include "ui_widgetgraph.h"

#include <QGradientStops>
#include <QImage>
#include <QPolygonF>
#include <QWidget>

namespace gui {

class HoverPoints;

// A graph pane: a flat grey background with a border and a ten-by-ten grid,
// over which its point editor (a Qt child) shows and edits a polyline.
class WidgetGraph : public QWidget, private Ui::WidgetGraph
{
    Q_OBJECT

public:
    explicit WidgetGraph(QWidget* parent);
    ~WidgetGraph() override;

    HoverPoints* hoverPoints() const { return m_hoverPoints; }
    QPolygonF points() const;

    // The background colour under the curve at abscissa x, 0 where the
    // curve does not reach.
    uint valueAt(int x);

    // The background is always flat grey; gradients are not drawn.
    void setGradientStops(const QGradientStops& stops);

    QSize sizeHint() const override;

signals:
    // Relays every change of the editor's points.
    void valuesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void generateImage();

    QImage m_image;
    HoverPoints* m_hoverPoints;
};

} // namespace gui

#endif

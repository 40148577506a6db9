#include "gui/ecosystemstatistics.h"

#include "ecosystem/simulation/statistics/entitiesstatistics.h"
#include "gui/hoverpoints.h"
#include "gui/widgetgraph.h"
#include "vilgo/krivulja.h"

#include <QLayout>
#include <QPolygonF>

#include <cmath>

namespace gui {

namespace {

// Pixels per factor e of the plant count.
const double PIKSLOV_NA_E = 20.0;

// The colour of each species, by its index.
const QColor barveVrst[] = {
    QColor(255, 0, 0, 200),   // bush
    QColor(0, 255, 0, 200),   // weeping willow
    QColor(0, 0, 255, 200),   // maple
    QColor(255, 0, 255, 200), // pine
    QColor(255, 255, 0, 200), // beech
};
const int stVrst = int(sizeof(barveVrst) / sizeof(barveVrst[0]));

QString pointText(double x, double count)
{
    return QStringLiteral("(%1, %2)").arg(x, 0, 'g', 6).arg(count, 0, 'g', 6);
}

} // namespace

EcosystemStatistics::EcosystemStatistics(QWidget* parent,
                                         ecosystem::statistics::CEntitiesStatistics* entitiesStatistics)
    : QDialog(parent), izbranaVrstaIndex(0), entitiesStatistics(entitiesStatistics)
{
    setupUi(this);
    connect(izbranaVrsta, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EcosystemStatistics::izberiVrsto);
    connect(graf1->hoverPoints(), &HoverPoints::hoverChanged, this, &EcosystemStatistics::hoverLivingSpeciesChanged);
    graf1->hoverPoints()->setPointSize(QSizeF(0, 0));
    graf1->hoverPoints()->setEditable(false);
    // Laid out now, so that the first plot has the height the pane is shown
    // with (a pane's first resize has no earlier size to stretch from).
    layout()->activate();
    nrPlantsLivingChanged();
}

EcosystemStatistics::~EcosystemStatistics() = default;

void EcosystemStatistics::plot(const std::vector<vilgo::Krivulja*>* series)
{
    // Only a series that exists: the drawn counts, for one, have none
    // until the first ecosystem frame is drawn.
    const vilgo::Krivulja* krivulja = nullptr;
    if (series && izbranaVrstaIndex >= 0 && izbranaVrstaIndex < int(series->size()))
        krivulja = (*series)[izbranaVrstaIndex];

    const double h = graf1->hoverPoints()->boundingRect().height();
    QPolygonF points;
    double lastX = 0;
    double lastCount = 0;
    if (krivulja) {
        for (const vilgo::Tocka2D& t : krivulja->kontrolneTocke) {
            // A count of 0 lies below the pane and so on its bottom edge.
            const double y = t.y > 0 ? h - PIKSLOV_NA_E * std::log(t.y) : h;
            // Both in single precision; the index is a whole number, which
            // a float holds exactly. (Rounding both in one expression is
            // lost to GCC 12's vectoriser at -O2.)
            points << QPointF(t.x, float(y));
            lastX = t.x;
            lastCount = t.y;
        }
    }
    graf1->hoverPoints()->setPoints(points);
    currentValue->setText(pointText(lastX, lastCount));
    refreshStatistics();
}

void EcosystemStatistics::nrPlantsLivingChanged()
{
    if (showOnlyRenderedOnes->isChecked())
        return;
    plot(entitiesStatistics->getGrafiStevilaRastlin());
}

void EcosystemStatistics::nrPlantsRenderedChanged()
{
    if (!showOnlyRenderedOnes->isChecked())
        return;
    plot(entitiesStatistics->getGrafiStevilaUpodobljenihRastlin());
}

void EcosystemStatistics::izberiVrsto(int index)
{
    izbranaVrstaIndex = index;
    nrPlantsLivingChanged();
    nrPlantsRenderedChanged();
}

void EcosystemStatistics::hoverLivingSpeciesChanged(QPointF point)
{
    const float count = float(std::exp((graf1->height() - point.y()) / PIKSLOV_NA_E));
    currentValue->setText(pointText(float(point.x()), count));
}

void EcosystemStatistics::refreshStatistics()
{
    const QColor colour = izbranaVrstaIndex >= 0 && izbranaVrstaIndex < stVrst ? barveVrst[izbranaVrstaIndex]
                                                                                : barveVrst[0];
    graf1->hoverPoints()->setConnectionPen(QPen(QBrush(colour), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    graf1->update();
}

} // namespace gui

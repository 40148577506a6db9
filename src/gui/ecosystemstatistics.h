#ifndef GUI_ECOSYSTEMSTATISTICS_H
#define GUI_ECOSYSTEMSTATISTICS_H

#include "ui_ecosystemstatistics.h"

#include <QDialog>
#include <QPointF>

namespace ecosystem {
namespace statistics {
class CEntitiesStatistics;
}
}

namespace vilgo {
class Krivulja;
}

namespace gui {

// The modeless plot of one species' plant counts against the series index,
// on a logarithmic scale of 20 pixels per factor e measured up from the
// bottom edge: the living counts (one point per simulation step) or, with
// "rendered only", the drawn counts (one point per drawn ecosystem frame).
// The curve is drawn in the species' colour on a read-only graph pane; the
// label shows the last point, or, while a button is held over the pane, the
// index and count under the pointer. A species without a series yet shows
// an empty pane and (0, 0).
class EcosystemStatistics : public QDialog, private Ui::EcosystemStatistics
{
    Q_OBJECT

public:
    EcosystemStatistics(QWidget* parent, ecosystem::statistics::CEntitiesStatistics* entitiesStatistics);
    ~EcosystemStatistics() override;

    int izbranaVrstaIndex; // the species shown, 0 to 4
    ecosystem::statistics::CEntitiesStatistics* entitiesStatistics; // not owned

public slots:
    void refreshStatistics();
    void izberiVrsto(int index);
    void hoverLivingSpeciesChanged(QPointF point);
    void nrPlantsLivingChanged();
    void nrPlantsRenderedChanged();

private:
    // Plots the chosen species' series of one of the two vectors.
    void plot(const std::vector<vilgo::Krivulja*>* series);
};

} // namespace gui

#endif

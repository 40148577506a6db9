#ifndef GUI_DISTRIBUTIONDESIGNER_H
#define GUI_DISTRIBUTIONDESIGNER_H

#include "ui_distributiondesigner.h"

#include "vilgo/krivulja.h"

#include <QDialog>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace gui {

// The modeless dialog in which the user draws the two design curves of one
// order-dependent tree quantity: the G curve over the Gravelius order (15
// levels) on the left pane and the W curve over the Weibull order (50
// levels) on the right one. Curve points lie in 0..1 on both axes, y
// upwards; pane points are pixels, y downwards.
//
// The designer never writes the tree's curves while it is open: with "auto
// proof" on, every change of either pane is sent as copies of both curves
// through pointsUpdated, and the receiver applies them. Only Cancel writes
// the tree's curves, from the copies taken when the designer was made, and
// sends them too. With "color levels" on, it reports the orders that the
// mouse or the dragged point covers.
class DistributionDesigner : public QDialog, private Ui::DistributionDesigner
{
    Q_OBJECT

public:
    // porazdelitevG and porazdelitevW point to the tree's own curves of the
    // codes in tipParametra (entry i to entry i). labeleG and labeleW each
    // point to five vertical-axis labels, index 0 the bottom one; title is
    // appended to the dialog's title. The panes stay empty until
    // setKrivulje() runs, once the dialog is shown.
    DistributionDesigner(QWidget* parent, std::vector<int> tipParametra, std::vector<vilgo::Krivulja*> porazdelitevG,
                         std::vector<vilgo::Krivulja*> porazdelitevW, const QString* labeleG,
                         const QString* labeleW, const QString& title);
    ~DistributionDesigner() override;

    QRectF boundingRectG() const;
    QRectF boundingRectW() const;
    // One curve made from the points of the G or W pane.
    std::vector<vilgo::Krivulja> createKrivuljeG() const;
    std::vector<vilgo::Krivulja> createKrivuljeW() const;

    std::vector<int> tipParametra;
    std::vector<vilgo::Krivulja*> porazdelitevG; // the tree's; not owned
    std::vector<vilgo::Krivulja*> porazdelitevW; // the tree's; not owned
    std::vector<vilgo::Krivulja> porazdelitevGUndo; // as they were when opened
    std::vector<vilgo::Krivulja> porazdelitevWUndo;

signals:
    // The curves travel by value: entry i of each curve vector belongs to
    // entry i of tipParametra.
    void pointsUpdated(const std::vector<int>& tipParametra, const std::vector<vilgo::Krivulja>& krivuljeG,
                       const std::vector<vilgo::Krivulja>& krivuljeW);
    // Inclusive ranges of Gravelius and Weibull orders.
    void hoverGChanged(int indexMin, int indexMax);
    void hoverWChanged(int indexMin, int indexMax);

public slots:
    void setKrivulje();
    void applyHoverGChanged(const QPointF& point);
    void applyHoverWChanged(const QPointF& point);
    void ponastaviParametreVilgesa();

protected slots:
    void fireKrivuljeChanged();

private:
    // The level read-out of one pane; levels is 15 (G) or 50 (W).
    void showHoverLevel(WidgetGraph* pane, const QPointF& point, int levels, const char* prefix,
                        void (DistributionDesigner::*report)(int, int));
};

} // namespace gui

#endif

/*
 * Turns two editable graph panes into order-dependent curves and back. setKrivulje() scales the
 * tree's curves to pane pixels and loads them into the editors. From then on an edit of either
 * pane runs through fireKrivuljeChanged(), which scales both panes back and emits them together.
 * Both directions use the pane size of the moment, so the panes must be laid out before points are
 * loaded or read. Undo copies taken in the constructor let a rejected dialog put the tree's curves
 * back.
 */
#include "gui/distributiondesigner.h"

#include "gui/hoverpoints.h"
#include "gui/widgetgraph.h"
#include "vilgo/parametrivilgesa.h"

#include <QPolygonF>

namespace gui {

namespace {

// Curve points (0..1, y up) to pane pixels (y down), without rounding.
QPolygonF toPane(const vilgo::Krivulja& krivulja, const QRectF& bounds)
{
    // A curve point (0.25, 0.75) in a pane of 200 by 100 pixels becomes (50, 25): the height is
    // flipped because pixel rows count downwards.
    QPolygonF points;
    for (const vilgo::Tocka2D& t : krivulja.kontrolneTocke)
        points << QPointF(t.x * bounds.width(), (1 - t.y) * bounds.height());
    return points;
}

// Pane pixels back to one curve, without clamping or rounding.
std::vector<vilgo::Krivulja> fromPane(const QPolygonF& points, const QRectF& bounds)
{
    // The inverse of toPane: (50, 25) in a 200 by 100 pane gives (0.25, 0.75) again. It divides by
    // both pane sides, so neither may be zero.
    vilgo::Krivulja krivulja;
    for (const QPointF& p : points)
        krivulja.kontrolneTocke.push_back(vilgo::Tocka2D(p.x() / bounds.width(), 1 - p.y() / bounds.height()));
    return {krivulja};
}

// Guards the divisions in fromPane.
bool hasArea(const QRectF& bounds)
{
    return bounds.width() > 0 && bounds.height() > 0;
}

} // namespace

DistributionDesigner::DistributionDesigner(QWidget* parent, std::vector<int> tipParametra,
                                           std::vector<vilgo::Krivulja*> porazdelitevG,
                                           std::vector<vilgo::Krivulja*> porazdelitevW, const QString* labeleG,
                                           const QString* labeleW, const QString& title)
    : QDialog(parent),
      tipParametra(std::move(tipParametra)),
      porazdelitevG(std::move(porazdelitevG)),
      porazdelitevW(std::move(porazdelitevW))
{
    setupUi(this);

    // The members need this-> here: the parameters of the same name hide them and have already
    // been moved from. Each pointer is dereferenced now and written again on Cancel, so the curves
    // must outlive the dialog.
    for (const vilgo::Krivulja* k : this->porazdelitevG)
        porazdelitevGUndo.push_back(*k);
    for (const vilgo::Krivulja* k : this->porazdelitevW)
        porazdelitevWUndo.push_back(*k);

    // The tree file takes curves of up to so many points.
    graphG->hoverPoints()->setMaximumPoints(vilgo::MAX_CURVE_POINTS);
    graphW->hoverPoints()->setMaximumPoints(vilgo::MAX_CURVE_POINTS);

    // QDialog emits rejected for the Cancel button, for Escape and for closing the window, so one
    // connection covers all three ways out.
    connect(this, &QDialog::rejected, this, &DistributionDesigner::ponastaviParametreVilgesa);
    connect(graphG->hoverPoints(), &HoverPoints::pointsChanged, this, &DistributionDesigner::fireKrivuljeChanged);
    connect(graphW->hoverPoints(), &HoverPoints::pointsChanged, this, &DistributionDesigner::fireKrivuljeChanged);
    connect(graphG->hoverPoints(), &HoverPoints::hoverChanged, this, &DistributionDesigner::applyHoverGChanged);
    connect(graphW->hoverPoints(), &HoverPoints::hoverChanged, this, &DistributionDesigner::applyHoverWChanged);

    QLabel* const gLabels[5] = {g_0, g_1, g_2, g_3, g_4};
    QLabel* const wLabels[5] = {w_0, w_1, w_2, w_3, w_4};
    for (int i = 0; i < 5; ++i) {
        gLabels[i]->setText(labeleG[i]);
        wLabels[i]->setText(labeleW[i]);
    }

    setWindowTitle(windowTitle() + title);
}

DistributionDesigner::~DistributionDesigner() = default;

QRectF DistributionDesigner::boundingRectG() const
{
    return graphG->hoverPoints()->boundingRect();
}

QRectF DistributionDesigner::boundingRectW() const
{
    return graphW->hoverPoints()->boundingRect();
}

// Unchecked against an empty pane: a caller has to make sure first that the pane has area, as
// fireKrivuljeChanged does.
std::vector<vilgo::Krivulja> DistributionDesigner::createKrivuljeG() const
{
    return fromPane(graphG->points(), boundingRectG());
}

std::vector<vilgo::Krivulja> DistributionDesigner::createKrivuljeW() const
{
    return fromPane(graphW->points(), boundingRectW());
}

void DistributionDesigner::setKrivulje()
{
    const struct
    {
        WidgetGraph* pane;
        const std::vector<vilgo::Krivulja*>& curves;
    } panes[] = {{graphG, porazdelitevG}, {graphW, porazdelitevW}};

    // Each pass replaces the points of both panes, so with several codes the panes end up showing
    // the curves of the last one.
    for (size_t i = 0; i < tipParametra.size(); ++i) {
        for (const auto& entry : panes) {
            HoverPoints* editor = entry.pane->hoverPoints();
            const QPolygonF points = toPane(*entry.curves[i], editor->boundingRect());
            editor->setPoints(points);
            // An empty curve has no end points to lock; without this test the second lock would go
            // to index -1.
            if (!points.isEmpty()) {
                editor->setPointLock(0, HoverPoints::LockToLeft);
                editor->setPointLock(points.size() - 1, HoverPoints::LockToRight);
            }
            entry.pane->update();
        }
    }
}

void DistributionDesigner::fireKrivuljeChanged()
{
    if (!autoProof->isChecked())
        return;
    // A pane without area (not laid out yet, or squeezed to nothing by the
    // window system) has no curve to send; its points wait for its area.
    if (!hasArea(boundingRectG()) || !hasArea(boundingRectW()))
        return;
    emit pointsUpdated(tipParametra, createKrivuljeG(), createKrivuljeW());
}

void DistributionDesigner::showHoverLevel(WidgetGraph* pane, const QPointF& point, int levels, const char* prefix,
                                          void (DistributionDesigner::*report)(int, int))
{
    if (!colorLevels->isChecked())
        return;
    HoverPoints* editor = pane->hoverPoints();
    const double w = editor->boundingRect().width();
    if (!(w > 0))
        return;

    int lo;
    int hi;
    const int k = editor->getCurrentIndex();
    if (k == -1) {
        // With no point held, the pointer alone picks the order: x = 110 in a 300 pixel pane with
        // 15 levels gives 5.5, cut to 5.
        const float q = float(point.x() / w);
        lo = hi = int(q * levels);
    } else {
        // The orders between the held point's neighbours: where moving it
        // changes the curve.
        const QPolygonF points = editor->points();
        // An end point has one neighbour only, so it stands in for the missing one itself.
        // Neighbours at x = 70 and x = 190 of 300 pixels with 15 levels give 3 and 9, shown as
        // "G=3-9".
        const int n = points.size();
        lo = int(points.at(k > 0 ? k - 1 : 0).x() / w * levels);
        hi = int(points.at(k < n - 1 ? k + 1 : n - 1).x() / w * levels);
    }

    const QString text = lo == hi ? QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(lo)
                                  : QStringLiteral("%1%2-%3").arg(QLatin1String(prefix)).arg(lo).arg(hi);
    hoverIndex->setText(text);
    // report points to one of the two hover signals; calling it through the pointer emits that
    // signal.
    emit(this->*report)(lo, hi);
}

void DistributionDesigner::applyHoverGChanged(const QPointF& point)
{
    showHoverLevel(graphG, point, vilgo::ST_G_REDOV, "G=", &DistributionDesigner::hoverGChanged);
}

void DistributionDesigner::applyHoverWChanged(const QPointF& point)
{
    showHoverLevel(graphW, point, vilgo::ST_W_REDOV, "W=", &DistributionDesigner::hoverWChanged);
}

void DistributionDesigner::ponastaviParametreVilgesa()
{
    // The tree's curves are restored first, then the same values are sent as copies, so that a
    // receiver which applied earlier edits elsewhere goes back as well. This is done whatever
    // "auto proof" says, since it may have been on for some of the edits.
    std::vector<vilgo::Krivulja> copiesG;
    std::vector<vilgo::Krivulja> copiesW;
    for (size_t i = 0; i < porazdelitevG.size(); ++i) {
        *porazdelitevG[i] = porazdelitevGUndo[i];
        copiesG.push_back(*porazdelitevG[i]);
    }
    for (size_t i = 0; i < porazdelitevW.size(); ++i) {
        *porazdelitevW[i] = porazdelitevWUndo[i];
        copiesW.push_back(*porazdelitevW[i]);
    }
    emit pointsUpdated(tipParametra, copiesG, copiesW);
}

} // namespace gui

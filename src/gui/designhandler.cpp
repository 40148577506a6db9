/*
 * Opens the curve designers and the parameter dialog for the selected tree and carries their
 * results back. A type code picks one G and one W curve from two parallel tables of member
 * pointers, and design hands pointers to those live curves to a new designer. The designer's
 * signals return through lambdas that hold the tree: updateKrivulja stores new points, highlight
 * stores a level range, and both end in forceRepaint. The tree must therefore outlive the windows
 * opened on it.
 */
#include "gui/designhandler.h"

#include "ecosystem/render/ecosystemrender.h"
#include "gui/advancedtreeproperties.h"
#include "gui/distributiondesigner.h"
#include "vilgo/parametrivilgesa.h"
#include "vilgo/vilgo.h"

using ecosystem::render::EcosystemRender;
using vilgo::Krivulja;
using vilgo::ParametriVilgesa;

namespace gui {
namespace actionhandling {

namespace {

// The curve pair of each parameter type code.
Krivulja ParametriVilgesa::* const krivuljeG[] = {
    &ParametriVilgesa::verjetnostiVejitveG,       &ParametriVilgesa::kotVejitveG,
    &ParametriVilgesa::minCharacteristicLengthG, &ParametriVilgesa::maxCharacteristicLengthG,
    &ParametriVilgesa::lengthScalingG,            &ParametriVilgesa::gravimorphismImpactG,
};
// Keeps the order of the G table: code 1 must pick kotVejitveG there and kotVejitveW here. The
// same code also goes to preracunajParametra.
Krivulja ParametriVilgesa::* const krivuljeW[] = {
    &ParametriVilgesa::verjetnostiVejitveW,       &ParametriVilgesa::kotVejitveW,
    &ParametriVilgesa::minCharacteristicLengthW, &ParametriVilgesa::maxCharacteristicLengthW,
    &ParametriVilgesa::lengthScalingW,            &ParametriVilgesa::gravimorphismImpactW,
};
// Six, counted from the G table only but used as the bound for both, so the tables must have the
// same length.
const int stTipov = int(sizeof(krivuljeG) / sizeof(krivuljeG[0]));

// The W axis is the same for every quantity, bottom to top.
const char* const labeleW[5] = {"0%", "50%", "100%", "150%", "200%"};

} // namespace

DesignHandler::DesignHandler(QObject* parent, QWidget* parentWindow, EcosystemRender* model)
    : QObject(parent), parentWindow(parentWindow), model(model)
{
}

DesignHandler::~DesignHandler() = default;

void DesignHandler::design(int tipParametra, const char* const (&labeleG)[5], const QString& title)
{
    // Used without a null check, so a tree has to be selected before a design command runs.
    vilgo::Vilgo* tree = model->getIzbranoVilgo();
    QString gLabels[5];
    QString wLabels[5];
    for (int i = 0; i < 5; ++i) {
        // Some labels hold a degree sign, which is not ASCII, so the encoding is named.
        gLabels[i] = QString::fromUtf8(labeleG[i]);
        wLabels[i] = QString::fromUtf8(labeleW[i]);
    }
    // tipParametra indexes the tables unchecked and must be 0 to 5. The designer receives the
    // addresses of the curves inside pdPrepared, not copies, and writes through them when it is
    // cancelled.
    createDesigner(tree, {tipParametra}, {&(tree->pdPrepared.*krivuljeG[tipParametra])},
                   {&(tree->pdPrepared.*krivuljeW[tipParametra])}, gLabels, wLabels, title);
}

void DesignHandler::createDesigner(vilgo::Vilgo* tree, const std::vector<int>& tipParametra,
                                   const std::vector<Krivulja*>& porazdelitevG,
                                   const std::vector<Krivulja*>& porazdelitevW, const QString* labeleG,
                                   const QString* labeleW, const QString& title)
{
    // Owned by the parent window through Qt's parent and child rule; no pointer is kept here.
    auto* designer =
        new DistributionDesigner(parentWindow, tipParametra, porazdelitevG, porazdelitevW, labeleG, labeleW, title);
    // Shown before the curves are set, because setKrivulje scales the points by the panes' bounds
    // and those are settled by the first layout.
    designer->show();
    designer->setKrivulje();

    // Connected only now: while it was shown the first time, the designer
    // reported its empty panes.
    connect(designer, &DistributionDesigner::pointsUpdated, this,
            [this, tree](const std::vector<int>& tipi, const std::vector<Krivulja>& g, const std::vector<Krivulja>& w) {
                updateKrivulja(tree, tipi, g, w);
            });
    // The -1 pairs stand for the axis that is not hovered. Having this handler as context object
    // ends the connection when the handler is destroyed.
    connect(designer, &DistributionDesigner::hoverGChanged, this,
            [this, tree](int indexMin, int indexMax) { highlight(tree, indexMin, indexMax, -1, -1); });
    connect(designer, &DistributionDesigner::hoverWChanged, this,
            [this, tree](int indexMin, int indexMax) { highlight(tree, -1, -1, indexMin, indexMax); });
}

void DesignHandler::actionDesign_strand_distribution()
{
    static const char* const labels[5] = {"50%", "62,5%", "75%", "87,5%", "100%"};
    // This axis starts at 50%, so a curve at half height means 75%, not 50%.
    design(0, labels, tr(" for strand distribution"));
}

void DesignHandler::actionDesign_branching_angles()
{
    static const char* const labels[5] = {"0°", "45°", "90°", "135°", "180°"};
    // A curve point at y = 0.25 reads as 45° on this axis.
    design(1, labels, tr(" for branching angles distribution"));
}

void DesignHandler::actionDesign_branch_absolute_minimal_length()
{
    static const char* const labels[5] = {"0%", "250%", "500%", "750%", "1000%"};
    design(2, labels, tr(" for minimal absolute branch lengths distribution"));
}

void DesignHandler::actionDesign_branch_absolute_maximal_length()
{
    static const char* const labels[5] = {"0%", "250%", "500%", "750%", "1000%"};
    design(3, labels, tr(" for maximal absolute branch lengths distribution"));
}

void DesignHandler::actionDesign_branch_lenght_scaling()
{
    static const char* const labels[5] = {"0%", "250%", "500%", "750%", "1000%"};
    design(4, labels, tr(" for branch lengths scaling distribution"));
}

void DesignHandler::actionDesign_gravimorphism_impact_distribution()
{
    static const char* const labels[5] = {"-180°", "-90°", "0°", "90°", "180°"};
    // Zero lies in the middle of this axis: y = 0.5 means 0°, and lower points are negative.
    design(5, labels, tr(" for gravimorphism impact distribution"));
}

void DesignHandler::actionAdvanced_tree_properties()
{
    // Bound to the tree selected now; a later selection does not redirect the open dialog.
    auto* dialog = new AdvancedTreeProperties(parentWindow, model->getIzbranoVilgo());
    connect(dialog, &AdvancedTreeProperties::forceRefresh, this, &DesignHandler::forceRepaint);
    dialog->show();
}

void DesignHandler::updateKrivulja(vilgo::Vilgo* tree, const std::vector<int>& tipParametra,
                                   const std::vector<Krivulja>& novaKrivuljaG,
                                   const std::vector<Krivulja>& novaKrivuljaW)
{
    ParametriVilgesa& pd = tree->pdPrepared;
    // Stops at the shortest of the three lists, so lists of unequal length are not read past their
    // end.
    for (size_t i = 0; i < tipParametra.size() && i < novaKrivuljaG.size() && i < novaKrivuljaW.size(); ++i) {
        const int tip = tipParametra[i];
        // A code outside the tables is skipped and the remaining entries are still applied.
        if (tip < 0 || tip >= stTipov)
            continue;
        (pd.*krivuljeG[tip]).kontrolneTocke = novaKrivuljaG[i].kontrolneTocke;
        (pd.*krivuljeW[tip]).kontrolneTocke = novaKrivuljaW[i].kontrolneTocke;
        // Has to follow both assignments, since the table is worked out from the points just
        // stored.
        pd.preracunajParametra(tip);
    }
    // Once after the loop, so several curves cost one repaint request.
    emit forceRepaint();
}

void DesignHandler::updateKrivulja(const std::vector<int>& tipParametra, const std::vector<Krivulja>& novaKrivuljaG,
                                   const std::vector<Krivulja>& novaKrivuljaW)
{
    updateKrivulja(model->getIzbranoVilgo(), tipParametra, novaKrivuljaG, novaKrivuljaW);
}

void DesignHandler::highlight(vilgo::Vilgo* tree, int gMin, int gMax, int wMin, int wMax)
{
    vilgo::Pogled& pogled = tree->pogled;
    // The four limits are always set together, so hovering over one axis drops the range left from
    // the other.
    pogled.barvajGMin = gMin;
    pogled.barvajGMax = gMax;
    pogled.barvajWMin = wMin;
    pogled.barvajWMax = wMax;
    emit forceRepaint();
}

void DesignHandler::applyHoverGChanged(int indexMin, int indexMax)
{
    highlight(model->getIzbranoVilgo(), indexMin, indexMax, -1, -1);
}

void DesignHandler::applyHoverWChanged(int indexMin, int indexMax)
{
    highlight(model->getIzbranoVilgo(), -1, -1, indexMin, indexMax);
}

} // namespace actionhandling
} // namespace gui

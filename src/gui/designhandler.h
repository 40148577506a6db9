#ifndef GUI_DESIGNHANDLER_H
#define GUI_DESIGNHANDLER_H

#include "vilgo/krivulja.h"

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

namespace ecosystem {
namespace render {
class EcosystemRender;
}
}

namespace vilgo {
class Vilgo;
}

namespace gui {
namespace actionhandling {

// Serves the tree-design commands: each of the six design commands opens a
// distribution curve designer on one curve pair of the selected tree, and
// the seventh opens the advanced tree properties dialog on it. What a
// designer sends back goes into the prepared parameter set of the tree it
// was opened on, whose order table of that code is recomputed; its level
// reports become that tree's highlight. Every change asks for a repaint.
// The dialogs are modeless children of the parent window; the handler keeps
// no pointer to them.
class DesignHandler : public QObject
{
    Q_OBJECT

public:
    DesignHandler(QObject* parent, QWidget* parentWindow, ecosystem::render::EcosystemRender* model);
    ~DesignHandler() override;

    QWidget* parentWindow;                    // parent of every dialog opened
    ecosystem::render::EcosystemRender* model; // not owned

    // Opens a designer on the given curves of vilgo, with five labels per
    // vertical axis (index 0 at the bottom) and a title suffix.
    void createDesigner(vilgo::Vilgo* vilgo, const std::vector<int>& tipParametra,
                        const std::vector<vilgo::Krivulja*>& porazdelitevG,
                        const std::vector<vilgo::Krivulja*>& porazdelitevW, const QString* labeleG,
                        const QString* labeleW, const QString& title);

    // The same on a given tree: the designers are bound to the tree they
    // were opened on, whatever is selected when they report.
    void updateKrivulja(vilgo::Vilgo* vilgo, const std::vector<int>& tipParametra,
                        const std::vector<vilgo::Krivulja>& novaKrivuljaG,
                        const std::vector<vilgo::Krivulja>& novaKrivuljaW);
    void highlight(vilgo::Vilgo* vilgo, int gMin, int gMax, int wMin, int wMax);

signals:
    void forceRepaint();

public slots:
    void actionDesign_strand_distribution();
    void actionDesign_branching_angles();
    void actionDesign_branch_absolute_minimal_length();
    void actionDesign_branch_absolute_maximal_length();
    void actionDesign_branch_lenght_scaling();
    void actionDesign_gravimorphism_impact_distribution();
    void actionAdvanced_tree_properties();
    // Apply to the selected tree.
    void updateKrivulja(const std::vector<int>& tipParametra, const std::vector<vilgo::Krivulja>& novaKrivuljaG,
                        const std::vector<vilgo::Krivulja>& novaKrivuljaW);
    void applyHoverGChanged(int indexMin, int indexMax);
    void applyHoverWChanged(int indexMin, int indexMax);

private:
    // Opens a designer on the curve pair of one type code of the selected
    // tree, with its G-axis labels (bottom to top) and title suffix.
    void design(int tipParametra, const char* const (&labeleG)[5], const QString& title);
};

} // namespace actionhandling
} // namespace gui

#endif

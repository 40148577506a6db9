/*
 * Builds the form's widgets at construction, with the dialog as their parent.
 */
#include "gui/navigationpanel.h"

namespace gui {

NavigationPanel::NavigationPanel(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}

NavigationPanel::~NavigationPanel() = default;

} // namespace gui

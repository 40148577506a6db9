/*
 * Builds the dialog from its Designer form and adds no behaviour.
 */
#include "gui/about.h"

namespace gui {

About::About(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
}

About::~About() = default;

} // namespace gui

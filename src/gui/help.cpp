/*
 * Builds the Help dialog's widgets from its form, under the given parent.
 */
#include "gui/help.h"

namespace gui {

Help::Help(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
}

Help::~Help() = default;

} // namespace gui

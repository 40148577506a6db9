/*
 * Builds the form's widgets at construction, before a caller fills them.
 */
#include "gui/plantarea.h"

namespace gui {

PlantArea::PlantArea(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
}

PlantArea::~PlantArea() = default;

} // namespace gui

/*
 * Builds the form's widgets at construction, before a caller reads them.
 */
#include "gui/pixmapexportdialog.h"

namespace gui {

PixmapExportDialog::PixmapExportDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}

PixmapExportDialog::~PixmapExportDialog() = default;

} // namespace gui

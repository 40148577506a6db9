#ifndef GUI_PIXMAPEXPORTDIALOG_H
#define GUI_PIXMAPEXPORTDIALOG_H

#include "ui_pixmapexportdialog.h"

#include <QDialog>

namespace gui {

// Asks for the width and height in pixels (1 to 10000, 2048 at first) and
// the quality (0 to 99, 0 at first) of the custom-resolution image. The
// caller reads sbWidth, sbHeight and sliderQuality once it is accepted.
class PixmapExportDialog : public QDialog, public Ui::PixmapExportDialog
{
    Q_OBJECT

public:
    explicit PixmapExportDialog(QWidget* parent = nullptr);
    ~PixmapExportDialog() override;
};

} // namespace gui

#endif

#ifndef GUI_PLANTAREA_H
#define GUI_PLANTAREA_H

#include "ui_plantarea.h"

#include <QDialog>

namespace gui {

// The plant area dialog: a spin box and a slider for the first and last
// column (x) and row (y) of the plant area. The form links each slider to
// its spin box; the caller fills the spin boxes and links them to the model,
// so that every change takes effect at once. OK and Cancel only close it.
class PlantArea : public QDialog, public Ui::PlantArea
{
    Q_OBJECT

public:
    explicit PlantArea(QWidget* parent = nullptr);
    ~PlantArea() override;
};

} // namespace gui

#endif

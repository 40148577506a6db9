#ifndef GUI_NAVIGATIONPANEL_H
#define GUI_NAVIGATIONPANEL_H

#include "ui_navigationpanel.h"

#include <QDialog>

namespace gui {

// A modeless dialog that shows the camera's position and angles as sliders,
// dials and spin boxes. The form couples each spin box with its slider or
// dial and each step button with its spin box; everything else (filling it
// from the camera, passing the user's changes to the camera, the two travel
// buttons) is linked by the navigation handler, which reaches the widgets
// as public members. "OK" and "Cancel" only hide it: every change has
// reached the camera already.
class NavigationPanel : public QDialog, public Ui::NavigationPanel
{
    Q_OBJECT

public:
    explicit NavigationPanel(QWidget* parent = nullptr);
    ~NavigationPanel() override;
};

} // namespace gui

#endif

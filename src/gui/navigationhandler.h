#ifndef GUI_NAVIGATIONHANDLER_H
#define GUI_NAVIGATIONHANDLER_H

#include "vilgo/tocka.h"

#include <QObject>

class QWidget;

namespace ecosystem {
namespace render {
class Camera;
class EcosystemRender;
}
}

namespace gui {

class NavigationPanel;

namespace actionhandling {

// Turns the Navigation menu's commands into changes of the model's camera.
// Tree edit mode: a move shifts the single tree at once and repaints.
// Ecosystem mode: a move or rotation adds an impulse to a velocity and asks
// the time keeper for the camera animation, whose 10 ms ticks (animateCamera)
// damp the velocity, move the camera by it and repaint until the motion has
// died out. The camera and the mode are read from the model at every
// command. The handler also opens navigation panels and keeps the newest
// one filled from the camera.
class NavigationHandler : public QObject
{
    Q_OBJECT

public:
    NavigationHandler(QObject* parent, QWidget* parentWindow, ecosystem::render::EcosystemRender* model);
    ~NavigationHandler() override;

    QWidget* parentWindow;                      // parent of the panels; not owned
    ecosystem::render::EcosystemRender* model;  // not owned
    NavigationPanel* navigationPanel;           // the panel opened last, or null
    float fineMoveStep;                         // the moves ending in _less
    float ordinalMoveStep;                      // the plain moves
    float hugeMoveStep;                         // the moves ending in _more, ecosystem mode
    float normalRotateStep;                     // degrees, ecosystem mode
    float treeMoveHugeStep;                     // forward and backward more, tree edit mode
    vilgo::Tocka hitrostiPremikaRelative;       // world velocity (x, y up, z), metres per tick
    vilgo::Tocka hitrostiZasuka;                // degrees per tick for alfa (x), beta (y), gama (z)

signals:
    // Repaint; also refills the newest panel once a panel was opened.
    void forceRefresh();
    // A motion was added.
    void startCameraAnimation();
    // The motion has died out.
    void stopCameraAnimation();

public slots:
    void actionMove_forward();
    void actionMove_backward();
    void actionMove_forward_more();
    void actionMove_backward_more();
    void actionMove_forward_less();
    void actionMove_backward_less();
    void actionMove_up();
    void actionMove_down();
    void actionMove_up_more();
    void actionMove_down_more();
    void actionMove_up_less();
    void actionMove_down_less();
    void actionMove_right();
    void actionMove_left();
    void actionMove_right_more();
    void actionMove_left_more();
    void actionMove_right_less();
    void actionMove_left_less();
    void actionRotate_left();
    void actionRotate_right();
    void actionRotate_up();
    void actionRotate_down();
    void actionRotate_in();
    void actionRotate_out();

    void actionReset_camera_view();
    void actionSwitch_to_next_predefined_camera();
    void actionSave_camera_as_predefined();
    void actionForce_camera_position_at_terrain_surface_ecosystem_mode();
    void actionKeep_camera_position_above_terrain_surface_ecosystem_mode();

    // The user's changes in a panel: the camera's coordinate or angle is set
    // to the value at once. Ignored while the handler fills the panel itself.
    void absoluteMoveX(int value);
    void absoluteMoveY(int value);
    void absoluteMoveZ(int value);
    void absoluteMoveTurn(int value);
    void absoluteMoveRoll(int value);
    void absoluteMoveYow(int value);

    // One tick of the camera animation.
    void animateCamera();

    // Opens a new navigation panel, modeless; earlier panels stay as they are
    // and keep moving the camera, but only the newest one is filled.
    void action_Navigation_panel();
    // Fills the newest panel from the camera. Nothing of it reaches the
    // camera: the widgets' ranges and whole numbers never snap the camera.
    void updateNavigationPanelValues();

private:
    ecosystem::render::Camera* camera() const;
    // Tree edit mode: shifts the tree (down along y, left along x) and
    // repaints. Ecosystem mode: adds the impulses to the two velocities and
    // asks for the animation.
    void move(float treeDown, float treeLeft, const vilgo::Tocka& impulse, const vilgo::Tocka& turn);
    // Along the look direction; sideways to its right; up.
    void moveForward(float treeStep, float step);
    void moveRight(float step);
    void moveUp(float step);
    void rotate(float treeLeft, const vilgo::Tocka& turn);
    void setCameraValue(float ecosystem::render::Camera::*field, int value);

    bool fillingPanel; // the handler is setting the panel's widgets
};

} // namespace actionhandling
} // namespace gui

#endif

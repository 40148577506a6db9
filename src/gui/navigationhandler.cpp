#include "gui/navigationhandler.h"

#include "ecosystem/render/camera.h"
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "gui/navigationpanel.h"

#include <QString>

#include <cmath>

using ecosystem::render::Camera;
using ecosystem::render::EcosystemRender;
using vilgo::Tocka;

namespace gui {
namespace actionhandling {

namespace {

const Tocka NONE(0.0f, 0.0f, 0.0f);

// The value a slider, dial or spin box shows for a camera value: truncated
// toward zero (the widget clamps it to its range). Values beyond any range
// and NaN are kept clear of the integer limits.
int widgetValue(double value)
{
    if (std::isnan(value))
        return 0;
    const double limit = 1.0e9;
    return int(std::trunc(std::fmax(-limit, std::fmin(limit, value))));
}

// An angle in degrees as the dials show it, in (-180, 180]: 270 shows as -90.
double wrappedDegrees(float angle)
{
    double a = std::fmod(double(angle), 360.0);
    if (a > 180.0)
        a -= 360.0;
    else if (a <= -180.0)
        a += 360.0;
    return a;
}

} // namespace

NavigationHandler::NavigationHandler(QObject* parent, QWidget* parentWindow_, EcosystemRender* model_)
    : QObject(parent),
      parentWindow(parentWindow_),
      model(model_),
      navigationPanel(nullptr),
      fineMoveStep(0.1f),
      ordinalMoveStep(1.0f),
      hugeMoveStep(30.0f),
      normalRotateStep(1.0f),
      treeMoveHugeStep(10.0f),
      hitrostiPremikaRelative(NONE),
      hitrostiZasuka(NONE),
      fillingPanel(false)
{
}

NavigationHandler::~NavigationHandler() = default;

Camera* NavigationHandler::camera() const
{
    return model->getCurrentCamera();
}

void NavigationHandler::move(float treeDown, float treeLeft, const Tocka& impulse, const Tocka& turn)
{
    if (model->isSingleRender()) {
        Camera* cam = camera();
        cam->dol_pomik += treeDown;
        cam->levo_pomik += treeLeft;
        emit forceRefresh();
        return;
    }
    hitrostiPremikaRelative = hitrostiPremikaRelative + impulse;
    hitrostiZasuka = hitrostiZasuka + turn;
    emit startCameraAnimation();
}

void NavigationHandler::moveForward(float treeStep, float step)
{
    // The look direction the camera holds now (set at its last ecosystem
    // frame); the velocity keeps it if the camera turns while it glides.
    const Camera* cam = camera();
    move(treeStep, 0.0f, Tocka(cam->lx * step, 0.0f, cam->lz * step), NONE);
}

void NavigationHandler::moveRight(float step)
{
    // The horizontal part of look x up: the camera's right-hand side.
    const Camera* cam = camera();
    const Tocka right = Tocka::vektorskiProd(Tocka(cam->lx, cam->ly, cam->lz), Tocka(0.0f, 1.0f, 0.0f));
    move(0.0f, 0.0f, Tocka(right.x * step, 0.0f, right.z * step), NONE);
}

void NavigationHandler::moveUp(float step)
{
    move(0.0f, 0.0f, Tocka(0.0f, step, 0.0f), NONE);
}

void NavigationHandler::rotate(float treeLeft, const Tocka& turn)
{
    move(0.0f, treeLeft, NONE, turn);
}

void NavigationHandler::actionMove_forward() { moveForward(ordinalMoveStep, ordinalMoveStep); }
void NavigationHandler::actionMove_backward() { moveForward(-ordinalMoveStep, -ordinalMoveStep); }
void NavigationHandler::actionMove_forward_more() { moveForward(treeMoveHugeStep, hugeMoveStep); }
void NavigationHandler::actionMove_backward_more() { moveForward(-treeMoveHugeStep, -hugeMoveStep); }
void NavigationHandler::actionMove_forward_less() { moveForward(fineMoveStep, fineMoveStep); }
void NavigationHandler::actionMove_backward_less() { moveForward(-fineMoveStep, -fineMoveStep); }

void NavigationHandler::actionMove_up() { moveUp(ordinalMoveStep); }
void NavigationHandler::actionMove_down() { moveUp(-ordinalMoveStep); }
void NavigationHandler::actionMove_up_more() { moveUp(hugeMoveStep); }
void NavigationHandler::actionMove_down_more() { moveUp(-hugeMoveStep); }
void NavigationHandler::actionMove_up_less() { moveUp(fineMoveStep); }
void NavigationHandler::actionMove_down_less() { moveUp(-fineMoveStep); }

void NavigationHandler::actionMove_right() { moveRight(ordinalMoveStep); }
void NavigationHandler::actionMove_left() { moveRight(-ordinalMoveStep); }
void NavigationHandler::actionMove_right_more() { moveRight(hugeMoveStep); }
void NavigationHandler::actionMove_left_more() { moveRight(-hugeMoveStep); }
void NavigationHandler::actionMove_right_less() { moveRight(fineMoveStep); }
void NavigationHandler::actionMove_left_less() { moveRight(-fineMoveStep); }

// Tree edit mode: the horizontal rotations move the tree sideways (left
// raises levo_pomik); the others only repaint.
void NavigationHandler::actionRotate_left() { rotate(ordinalMoveStep, Tocka(-normalRotateStep, 0.0f, 0.0f)); }
void NavigationHandler::actionRotate_right() { rotate(-ordinalMoveStep, Tocka(normalRotateStep, 0.0f, 0.0f)); }
void NavigationHandler::actionRotate_up() { rotate(0.0f, Tocka(0.0f, -normalRotateStep, 0.0f)); }
void NavigationHandler::actionRotate_down() { rotate(0.0f, Tocka(0.0f, normalRotateStep, 0.0f)); }
void NavigationHandler::actionRotate_in() { rotate(0.0f, Tocka(0.0f, 0.0f, -normalRotateStep)); }
void NavigationHandler::actionRotate_out() { rotate(0.0f, Tocka(0.0f, 0.0f, normalRotateStep)); }

void NavigationHandler::actionReset_camera_view()
{
    // A glide goes on from the reset view.
    camera()->reset();
    emit forceRefresh();
}

void NavigationHandler::actionSwitch_to_next_predefined_camera()
{
    if (model->isSingleRender())
        return;
    camera()->switchEcosystemCamera();
    // The running camera timer stops at its next tick.
    hitrostiPremikaRelative = NONE;
    hitrostiZasuka = NONE;
    emit forceRefresh();
}

void NavigationHandler::actionSave_camera_as_predefined()
{
    camera()->saveCamera();
}

void NavigationHandler::actionForce_camera_position_at_terrain_surface_ecosystem_mode()
{
    Camera* cam = camera();
    cam->atSurface = !cam->atSurface;
    emit forceRefresh();
}

void NavigationHandler::actionKeep_camera_position_above_terrain_surface_ecosystem_mode()
{
    Camera* cam = camera();
    cam->aboveSurface = !cam->aboveSurface;
    emit forceRefresh();
}

void NavigationHandler::setCameraValue(float Camera::*field, int value)
{
    if (fillingPanel)
        return;
    camera()->*field = float(value);
    emit forceRefresh();
}

void NavigationHandler::absoluteMoveX(int value) { setCameraValue(&Camera::x, value); }
void NavigationHandler::absoluteMoveY(int value) { setCameraValue(&Camera::y, value); }
void NavigationHandler::absoluteMoveZ(int value) { setCameraValue(&Camera::z, value); }
void NavigationHandler::absoluteMoveTurn(int value) { setCameraValue(&Camera::alfa, value); }
void NavigationHandler::absoluteMoveRoll(int value) { setCameraValue(&Camera::beta, value); }
void NavigationHandler::absoluteMoveYow(int value) { setCameraValue(&Camera::gama, value); }

void NavigationHandler::animateCamera()
{
    const float k = 0.9f;
    Camera* cam = camera();
    Tocka& v = hitrostiPremikaRelative;
    Tocka& r = hitrostiZasuka;
    v.x = k * v.x;
    cam->x += v.x;
    v.z = k * v.z;
    cam->z += v.z;
    v.y = k * v.y;
    cam->y += v.y;
    r.x = k * r.x;
    cam->alfa += r.x;
    r.y = k * r.y;
    cam->beta += r.y;
    r.z = k * r.z;
    cam->gama += r.z;

    // What is left below half a unit is dropped.
    const float rest = 0.5f;
    if (std::fabs(v.x) < rest && std::fabs(v.y) < rest && std::fabs(v.z) < rest && std::fabs(r.x) < rest
        && std::fabs(r.y) < rest && std::fabs(r.z) < rest) {
        v = NONE;
        r = NONE;
        emit stopCameraAnimation();
    }
    emit forceRefresh();
}

void NavigationHandler::action_Navigation_panel()
{
    navigationPanel = new NavigationPanel(parentWindow);
    updateNavigationPanelValues();

    NavigationPanel* panel = navigationPanel;
    connect(panel->X, &QSlider::valueChanged, this, &NavigationHandler::absoluteMoveX);
    connect(panel->Y, &QSlider::valueChanged, this, &NavigationHandler::absoluteMoveY);
    connect(panel->Z, &QSlider::valueChanged, this, &NavigationHandler::absoluteMoveZ);
    connect(panel->Turn, &QDial::valueChanged, this, &NavigationHandler::absoluteMoveTurn);
    connect(panel->Roll, &QDial::valueChanged, this, &NavigationHandler::absoluteMoveRoll);
    connect(panel->Yow, &QDial::valueChanged, this, &NavigationHandler::absoluteMoveYow);
    connect(panel->TravelForward, &QPushButton::pressed, this, &NavigationHandler::actionMove_forward);
    connect(panel->TravelBackward, &QPushButton::pressed, this, &NavigationHandler::actionMove_backward);
    // One link fills whichever panel is the newest.
    connect(this, &NavigationHandler::forceRefresh, this, &NavigationHandler::updateNavigationPanelValues,
            Qt::UniqueConnection);

    panel->show();
}

void NavigationHandler::updateNavigationPanelValues()
{
    NavigationPanel* panel = navigationPanel;
    if (!panel)
        return;
    const Camera* cam = camera();

    // The widgets' value changes (and the panel's own couplings between its
    // spin boxes and its sliders and dials) run as usual, but the absolute
    // moves they reach leave the camera alone meanwhile.
    fillingPanel = true;
    panel->X->setValue(widgetValue(cam->x));
    panel->Y->setValue(widgetValue(cam->y));
    panel->Z->setValue(widgetValue(cam->z));
    panel->Turn->setValue(widgetValue(wrappedDegrees(cam->alfa)));
    panel->Roll->setValue(widgetValue(wrappedDegrees(cam->beta)));
    panel->Yow->setValue(widgetValue(wrappedDegrees(cam->gama)));
    fillingPanel = false;

    // The eye in the elevation model's easting, northing and elevation.
    const ecosystem::data::CTerrainData* terrain = model->getTerrainData();
    panel->dmr->setText(QString("(%1, %2, %3)")
                            .arg(double(cam->x) + double(terrain->dmrMinX))
                            .arg(double(cam->z) + double(terrain->dmrMinY))
                            .arg(double(cam->y) + double(terrain->dmrMinZ)));
}

} // namespace actionhandling
} // namespace gui

// The navigation handler on a model in an offscreen context: what each
// command changes in the camera and in the motion, the damped glide run by
// the time keeper's camera timer on a real event loop, and the navigation
// panels it opens and fills.
#include "ecosystem/render/camera.h"
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/sporocilo.h"
#include "gui/navigationhandler.h"
#include "gui/navigationpanel.h"
#include "gui/timekeeper.h"
#include "navigation_state.h"
#include "support/gltest.h"
#include "test_oglwidget_support.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using ecosystem::render::Camera;
using ecosystem::render::EcosystemRender;
using gui::NavigationPanel;
using gui::actionhandling::NavigationHandler;
using gui::actionhandling::TimeKeeper;

namespace {

// A model in an offscreen context and a navigation handler on it, with a
// window to parent the panels; the handler's signals are recorded in order.
class NavigationTest : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        ecosystem::nastaviPrikazSporocil([](const QString&, const QString&) {});
        model = std::make_unique<EcosystemRender>(nullptr, nullptr);
        window = std::make_unique<QWidget>();
        handler = std::make_unique<NavigationHandler>(nullptr, window.get(), model.get());
        QObject::connect(handler.get(), &NavigationHandler::forceRefresh, [this] { emitted.push_back("refresh"); });
        QObject::connect(handler.get(), &NavigationHandler::startCameraAnimation,
                         [this] { emitted.push_back("animate"); });
        QObject::connect(handler.get(), &NavigationHandler::stopCameraAnimation, [this] { emitted.push_back("stop"); });
    }
    void TearDown() override
    {
        keeper.reset();
        handler.reset();
        window.reset();
        model.reset();
        ecosystem::nastaviPrikazSporocil({});
        GlTest::TearDown();
    }

    Camera& camera() { return *model->getCurrentCamera(); }
    std::map<std::string, float> now() { return navigationState(camera(), *handler, *window); }

    // The time keeper wired to the handler as the main window does; counts
    // the camera ticks and the tick at which the motion stopped, and runs
    // afterTick (when set) at the end of every tick's animation.
    void useTimeKeeper()
    {
        keeper = std::make_unique<TimeKeeper>(nullptr, model.get());
        QObject::connect(handler.get(), &NavigationHandler::startCameraAnimation, keeper.get(),
                         &TimeKeeper::startCameraAnimation);
        QObject::connect(handler.get(), &NavigationHandler::stopCameraAnimation, keeper.get(),
                         &TimeKeeper::stopCameraAnimation);
        QObject::connect(keeper.get(), &TimeKeeper::animateCamera, [this] { ++ticks; });
        QObject::connect(keeper.get(), &TimeKeeper::animateCamera, handler.get(), &NavigationHandler::animateCamera);
        QObject::connect(keeper.get(), &TimeKeeper::animateCamera, [this] {
            if (afterTick)
                afterTick();
        });
        QObject::connect(handler.get(), &NavigationHandler::stopCameraAnimation, [this] { stoppedAtTick = ticks; });
    }
    // Runs the event loop until the camera timer has stopped.
    bool glide() { return runUntil([this] { return keeper->cameraTimer == nullptr; }, 20000); }

    NavigationPanel* openPanel()
    {
        handler->action_Navigation_panel();
        return handler->navigationPanel;
    }

    std::unique_ptr<EcosystemRender> model;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<NavigationHandler> handler;
    std::unique_ptr<TimeKeeper> keeper;
    std::vector<std::string> emitted;
    int ticks = 0;
    int stoppedAtTick = -1;
    std::function<void()> afterTick;
};

} // namespace

TEST_F(NavigationTest, EveryCommandInBothModesChangesItsValuesAndRefreshesAnimatesOrDoesNothing)
{
    using Slot = void (NavigationHandler::*)();
    using Changes = std::map<std::string, float>;
    const std::vector<std::string> refresh{"refresh"}, animate{"animate"}, nothing{};
    // From the start below: the eye at (1000, 300, 500) looking along -z, so
    // forward is -z and right is +x; a motion of 0.25 on every component;
    // the camera put on the surface and not kept above it.
    // The camera's reset and the next predefined view (view 0 of the two
    // that the camera has) change these values:
    const Changes reset{{"dol_pomik", -10}, {"levo_pomik", -2}, {"x", 300}, {"y", -50}, {"z", 290},
                        {"alfa", 270}, {"views", 2}, {"currCamera", 2}, {"atSurface", -1}, {"aboveSurface", 1}};
    const Changes nextView{{"x", 243}, {"y", 700}, {"z", -308}, {"alfa", 180}, {"beta", 59}, {"currCamera", -1},
                           {"V.x", -0.25f}, {"V.y", -0.25f}, {"V.z", -0.25f},
                           {"R.x", -0.25f}, {"R.y", -0.25f}, {"R.z", -0.25f}};
    struct Case
    {
        const char* name;
        Slot slot;
        Changes ecosystem;
        std::vector<std::string> ecosystemSignals;
        Changes treeEdit;
        std::vector<std::string> treeEditSignals;
    } cases[] = {
        {"Move forward", &NavigationHandler::actionMove_forward, {{"V.z", -1}}, animate, {{"dol_pomik", 1}}, refresh},
        {"Move backward", &NavigationHandler::actionMove_backward, {{"V.z", 1}}, animate, {{"dol_pomik", -1}}, refresh},
        {"Move forward more", &NavigationHandler::actionMove_forward_more, {{"V.z", -30}}, animate,
         {{"dol_pomik", 10}}, refresh},
        {"Move backward more", &NavigationHandler::actionMove_backward_more, {{"V.z", 30}}, animate,
         {{"dol_pomik", -10}}, refresh},
        {"Move forward less", &NavigationHandler::actionMove_forward_less, {{"V.z", -0.1f}}, animate,
         {{"dol_pomik", 0.1f}}, refresh},
        {"Move backward less", &NavigationHandler::actionMove_backward_less, {{"V.z", 0.1f}}, animate,
         {{"dol_pomik", -0.1f}}, refresh},
        {"Move up", &NavigationHandler::actionMove_up, {{"V.y", 1}}, animate, {}, refresh},
        {"Move down", &NavigationHandler::actionMove_down, {{"V.y", -1}}, animate, {}, refresh},
        {"Move up more", &NavigationHandler::actionMove_up_more, {{"V.y", 30}}, animate, {}, refresh},
        {"Move down more", &NavigationHandler::actionMove_down_more, {{"V.y", -30}}, animate, {}, refresh},
        {"Move up less", &NavigationHandler::actionMove_up_less, {{"V.y", 0.1f}}, animate, {}, refresh},
        {"Move down less", &NavigationHandler::actionMove_down_less, {{"V.y", -0.1f}}, animate, {}, refresh},
        {"Move right", &NavigationHandler::actionMove_right, {{"V.x", 1}}, animate, {}, refresh},
        {"Move left", &NavigationHandler::actionMove_left, {{"V.x", -1}}, animate, {}, refresh},
        {"Move right more", &NavigationHandler::actionMove_right_more, {{"V.x", 30}}, animate, {}, refresh},
        {"Move left more", &NavigationHandler::actionMove_left_more, {{"V.x", -30}}, animate, {}, refresh},
        {"Move right less", &NavigationHandler::actionMove_right_less, {{"V.x", 0.1f}}, animate, {}, refresh},
        {"Move left less", &NavigationHandler::actionMove_left_less, {{"V.x", -0.1f}}, animate, {}, refresh},
        {"Rotate left", &NavigationHandler::actionRotate_left, {{"R.x", -1}}, animate, {{"levo_pomik", 1}}, refresh},
        {"Rotate right", &NavigationHandler::actionRotate_right, {{"R.x", 1}}, animate, {{"levo_pomik", -1}},
         refresh},
        {"Rotate up", &NavigationHandler::actionRotate_up, {{"R.y", -1}}, animate, {}, refresh},
        {"Rotate down", &NavigationHandler::actionRotate_down, {{"R.y", 1}}, animate, {}, refresh},
        {"Rotate in", &NavigationHandler::actionRotate_in, {{"R.z", -1}}, animate, {}, refresh},
        {"Rotate out", &NavigationHandler::actionRotate_out, {{"R.z", 1}}, animate, {}, refresh},
        {"Reset camera", &NavigationHandler::actionReset_camera_view, reset, refresh, reset, refresh},
        {"Next predefined camera", &NavigationHandler::actionSwitch_to_next_predefined_camera, nextView, refresh, {},
         nothing},
        {"Save camera", &NavigationHandler::actionSave_camera_as_predefined, {{"views", 1}}, nothing, {{"views", 1}},
         nothing},
        {"Force at surface", &NavigationHandler::actionForce_camera_position_at_terrain_surface_ecosystem_mode,
         {{"atSurface", -1}}, refresh, {{"atSurface", -1}}, refresh},
        {"Keep above surface", &NavigationHandler::actionKeep_camera_position_above_terrain_surface_ecosystem_mode,
         {{"aboveSurface", 1}}, refresh, {{"aboveSurface", 1}}, refresh},
        {"Navigation panel", &NavigationHandler::action_Navigation_panel, {{"panels", 1}}, nothing, {{"panels", 1}},
         nothing},
    };
    for (bool treeEdit : {false, true}) {
        if (treeEdit != model->isSingleRender())
            model->toggleSingleRender();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (treeEdit ? ", tree edit mode" : ", ecosystem mode"));
            Camera& cam = camera();
            cam.x = 1000;
            cam.y = 300;
            cam.z = 500;
            cam.alfa = cam.beta = cam.gama = 0;
            cam.lx = 0;
            cam.ly = 0;
            cam.lz = -1;
            cam.dol_pomik = -3;
            cam.levo_pomik = 2;
            cam.atSurface = true;
            cam.aboveSurface = false;
            handler->hitrostiPremikaRelative = vilgo::Tocka(0.25f, 0.25f, 0.25f);
            handler->hitrostiZasuka = vilgo::Tocka(0.25f, 0.25f, 0.25f);
            // The camera has its two predefined views and stands at the second.
            cam.shranjeneLokacije.resize(2);
            cam.shranjeniZasuki.resize(2);
            cam.currCamera = 1;
            for (NavigationPanel* p : window->findChildren<NavigationPanel*>())
                delete p;
            handler->navigationPanel = nullptr;
            emitted.clear();

            const auto before = now();
            (handler.get()->*c.slot)();
            const Changes got = stateChanges(before, now());
            const Changes& want = treeEdit ? c.treeEdit : c.ecosystem;
            EXPECT_EQ(emitted, treeEdit ? c.treeEditSignals : c.ecosystemSignals);
            std::vector<std::string> gotNames, wantNames;
            for (const auto& [name, d] : got)
                gotNames.push_back(name);
            for (const auto& [name, d] : want)
                wantNames.push_back(name);
            EXPECT_EQ(gotNames, wantNames);
            for (const auto& [name, d] : want)
                if (got.count(name)) {
                    EXPECT_NEAR(got.at(name), d, 1e-5) << name;
                }
        }
    }
}

TEST_F(NavigationTest, ImpulsesDieOutOverTheTicksOfTheCameraTimer)
{
    useTimeKeeper();
    // The camera looks along -z (its look direction after a reset) from
    // an eye near the origin, where single precision is fine enough.
    struct Case
    {
        const char* name;
        void (NavigationHandler::*slot)();
        int presses;
        float dx, dy, dz;
        int ticks;
    } cases[] = {
        // 1 · (0.9 + 0.81 + ... + 0.9^7); the eighth would be below 0.5.
        {"Move forward", &NavigationHandler::actionMove_forward, 1, 0, 0, -4.6953279f, 7},
        {"Move up less", &NavigationHandler::actionMove_up_less, 1, 0, 0.09f, 0, 1},
        {"Move forward more", &NavigationHandler::actionMove_forward_more, 1, 0, 0, -265.566f, 39},
        // Impulses add up: 2 · (0.9 + ... + 0.9^14).
        {"Move forward twice", &NavigationHandler::actionMove_forward, 2, 0, 0, -13.8818f, 14},
        {"Move right", &NavigationHandler::actionMove_right, 1, 4.6953279f, 0, 0, 7},
        {"Move left", &NavigationHandler::actionMove_left, 1, -4.6953279f, 0, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& cam = camera();
        cam.x = 10;
        cam.y = 20;
        cam.z = 30;
        cam.lx = 0;
        cam.lz = -1;
        ticks = 0;
        stoppedAtTick = -1;
        emitted.clear();
        for (int i = 0; i < c.presses; ++i)
            (handler.get()->*c.slot)();
        ASSERT_TRUE(glide());
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(stoppedAtTick, c.ticks);
        EXPECT_NEAR(cam.x, 10 + c.dx, 1e-3);
        EXPECT_NEAR(cam.y, 20 + c.dy, 1e-4);
        EXPECT_NEAR(cam.z, 30 + c.dz, 1e-3);
        // A repaint on every tick, the stop on the last.
        EXPECT_EQ(std::count(emitted.begin(), emitted.end(), "refresh"), c.ticks);
        EXPECT_EQ(std::count(emitted.begin(), emitted.end(), "stop"), 1);
        EXPECT_EQ(emitted[emitted.size() - 2], "stop");
        EXPECT_EQ(handler->hitrostiPremikaRelative.z, 0.0f);
    }
}

TEST_F(NavigationTest, RotationsTurnTheCameraByTheSameDecay)
{
    useTimeKeeper();
    Camera& cam = camera();
    const float alfa = cam.alfa, beta = cam.beta, gama = cam.gama;
    handler->actionRotate_left();
    ASSERT_TRUE(glide());
    EXPECT_NEAR(cam.alfa, alfa - 4.6953f, 1e-3);
    EXPECT_EQ(ticks, 7);

    // Every component goes on until the largest has died out: 14 ticks of
    // 2 · (0.9 + ... + 0.9^14) for gama, and as many of 1 · (...) for beta.
    ticks = 0;
    handler->actionRotate_down();
    handler->actionRotate_out();
    handler->actionRotate_out();
    ASSERT_TRUE(glide());
    EXPECT_EQ(ticks, 14);
    EXPECT_NEAR(cam.beta, beta + 6.9409f, 1e-3);
    EXPECT_NEAR(cam.gama, gama + 13.8818f, 1e-3);
}

TEST_F(NavigationTest, ImpulseDuringAGlideKeepsTheTimerAndAddsToTheMotion)
{
    useTimeKeeper();
    Camera& cam = camera();
    cam.z = 0;
    // Forward again in the third tick: -0.729 - 1 = -1.729 goes on decaying.
    afterTick = [this] {
        if (ticks == 3) {
            QTimer* timer = keeper->cameraTimer;
            handler->actionMove_forward();
            EXPECT_EQ(keeper->cameraTimer, timer);
        }
    };
    handler->actionMove_forward();
    ASSERT_TRUE(glide());
    EXPECT_EQ(ticks, 15);
    EXPECT_NEAR(cam.z, -(2.439f + 1.729f * 9 * (1 - 0.28242954f)), 2e-3);
}

TEST_F(NavigationTest, ResetDuringAGlideKeepsTheMotionAndTheNextPredefinedCameraEndsIt)
{
    useTimeKeeper();
    Camera& cam = camera();
    cam.z = 100;
    // A reset after two ticks: the eye jumps back to z = 790 and glides on
    // for the five remaining ticks.
    afterTick = [this] {
        if (ticks == 2)
            handler->actionReset_camera_view();
    };
    handler->actionMove_forward();
    ASSERT_TRUE(glide());
    EXPECT_EQ(ticks, 7);
    EXPECT_NEAR(cam.z, 790 - (0.729f + 0.6561f + 0.59049f + 0.531441f + 0.4782969f), 1e-3);

    // The next predefined view after two ticks: the motion is gone, the
    // timer stops at its next tick and the eye stays at the view.
    ticks = 0;
    afterTick = [this] {
        if (ticks == 2)
            handler->actionSwitch_to_next_predefined_camera();
    };
    handler->actionMove_forward_more();
    handler->actionRotate_right();
    ASSERT_TRUE(glide());
    EXPECT_EQ(ticks, 3);
    const int view = cam.currCamera;
    EXPECT_FLOAT_EQ(cam.x, cam.shranjeneLokacije[view].x);
    EXPECT_FLOAT_EQ(cam.y, cam.shranjeneLokacije[view].y);
    EXPECT_FLOAT_EQ(cam.z, cam.shranjeneLokacije[view].z);
    EXPECT_FLOAT_EQ(cam.alfa, cam.shranjeniZasuki[view].x);
}

TEST_F(NavigationTest, MotionStartedInEcosystemModeGoesOnInTreeEditMode)
{
    useTimeKeeper();
    Camera& cam = camera();
    cam.z = 0;
    handler->actionMove_forward();
    model->toggleSingleRender();
    ASSERT_TRUE(glide());
    EXPECT_NEAR(cam.z, -4.6953f, 1e-4);
    EXPECT_FLOAT_EQ(cam.dol_pomik, -13.0f);
}

// What a panel shows: the six sliders and dials and the spin boxes coupled
// with them.
std::vector<int> shown(const NavigationPanel& p)
{
    return {p.X->value(), p.Y->value(), p.Z->value(), p.Turn->value(), p.Roll->value(), p.Yow->value(),
            p.spinBox_2->value(), p.spinBox_3->value(), p.spinBox->value(),
            p.spinBox_4->value(), p.spinBox_5->value(), p.spinBox_6->value()};
}

TEST_F(NavigationTest, OpeningAPanelFillsItAndChangesNothingInTheCamera)
{
    // Fractions, values outside the widgets' ranges and angles beyond half
    // a turn: the panel shows them truncated, clamped and wrapped, and the
    // camera keeps them.
    Camera& cam = camera();
    cam.x = 1300.75f;
    cam.y = 1500.5f;
    cam.z = -20.25f;
    cam.alfa = 270;
    cam.beta = 59.5f;
    cam.gama = -200;
    NavigationPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget(), window.get());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isModal());
    EXPECT_EQ(cam.x, 1300.75f);
    EXPECT_EQ(cam.y, 1500.5f);
    EXPECT_EQ(cam.z, -20.25f);
    EXPECT_EQ(cam.alfa, 270.0f);
    EXPECT_EQ(cam.beta, 59.5f);
    EXPECT_EQ(cam.gama, -200.0f);
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(shown(*panel), (std::vector<int>{1300, 1000, 0, -90, 59, 160, 1300, 1000, 0, -90, 59, 160}));
}

TEST_F(NavigationTest, RefreshesFillAHiddenPanelWithoutSnappingTheCamera)
{
    NavigationPanel* panel = openPanel();
    QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());

    // The reset heading 270 stays 270; the dial shows it as -90.
    handler->actionReset_camera_view();
    EXPECT_EQ(camera().alfa, 270.0f);
    EXPECT_EQ(panel->Turn->value(), -90);
    EXPECT_EQ(panel->spinBox_4->value(), -90);

    // A glide keeps its fractions when it crosses a whole metre.
    Camera& cam = camera();
    cam.x = 10.0f;
    handler->hitrostiPremikaRelative = vilgo::Tocka(1, 0, 0);
    handler->animateCamera();
    EXPECT_NEAR(cam.x, 10.9f, 1e-5);
    EXPECT_EQ(panel->X->value(), 10);
    handler->animateCamera();
    EXPECT_NEAR(cam.x, 11.71f, 1e-5);
    EXPECT_EQ(panel->X->value(), 11);
    EXPECT_EQ(panel->spinBox_2->value(), 11);

    // Nor do the widgets' ranges reach the camera.
    cam.y = 1200.5f;
    cam.z = 2600;
    handler->actionForce_camera_position_at_terrain_surface_ecosystem_mode();
    EXPECT_EQ(cam.y, 1200.5f);
    EXPECT_EQ(cam.z, 2600.0f);
    EXPECT_EQ(panel->Y->value(), 1000);
    EXPECT_EQ(panel->Z->value(), 2500);
}

TEST_F(NavigationTest, UsersChangesInThePanelSetTheCameraAtOnce)
{
    Camera& cam = camera(); // at (1300, 250, 790), heading 270
    NavigationPanel* panel = openPanel();
    struct Case
    {
        const char* name;
        std::function<void()> change;
        float Camera::*field;
        float expected;
    } cases[] = {
        {"X slider", [&] { panel->X->setValue(700); }, &Camera::x, 700},
        {"Y spin box", [&] { panel->spinBox_3->setValue(120); }, &Camera::y, 120},
        {"Turn dial", [&] { panel->Turn->setValue(45); }, &Camera::alfa, 45},
        {"Move North", [&] { QTest::mouseClick(panel->pushButton_15, Qt::LeftButton); }, &Camera::z, 791},
        {"Move West", [&] { QTest::mouseClick(panel->pushButton_13, Qt::LeftButton); }, &Camera::x, 699},
        {"Move down", [&] { QTest::mouseClick(panel->pushButton_8, Qt::LeftButton); }, &Camera::y, 119},
        {"Turn left", [&] { QTest::mouseClick(panel->pushButton_3, Qt::LeftButton); }, &Camera::alfa, 44},
        {"Look up", [&] { QTest::mouseClick(panel->pushButton_10, Qt::LeftButton); }, &Camera::beta, 1},
        {"Roll left", [&] { QTest::mouseClick(panel->pushButton_12, Qt::LeftButton); }, &Camera::gama, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emitted.clear();
        c.change();
        EXPECT_EQ(cam.*c.field, c.expected);
        EXPECT_EQ(emitted, std::vector<std::string>{"refresh"});
    }

    // Closing the panel undoes nothing.
    QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
    EXPECT_EQ(cam.x, 699.0f);
    EXPECT_EQ(cam.alfa, 44.0f);
}

TEST_F(NavigationTest, OnlyTheNewestPanelIsFilledButEveryPanelMovesTheCamera)
{
    Camera& cam = camera();
    cam.x = 500;
    NavigationPanel* first = openPanel();
    NavigationPanel* second = openPanel();
    ASSERT_NE(first, second);
    EXPECT_EQ(handler->navigationPanel, second);
    EXPECT_TRUE(first->isVisible());

    handler->actionReset_camera_view(); // back to x = 1300
    EXPECT_EQ(second->X->value(), 1300);
    EXPECT_EQ(first->X->value(), 500);

    // The first panel's slider still moves the camera, and the newest shows it.
    first->Y->setValue(400);
    EXPECT_EQ(cam.y, 400.0f);
    EXPECT_EQ(second->Y->value(), 400);
    EXPECT_EQ(first->X->value(), 500);
    QTest::mouseClick(first->TravelForward, Qt::LeftButton);
    EXPECT_EQ(handler->hitrostiPremikaRelative.z, -1.0f);
}

TEST_F(NavigationTest, ElevationModelReadOutAddsTheModelsSmallestCoordinates)
{
    const ecosystem::data::CTerrainData* terrain = model->getTerrainData();
    ASSERT_EQ(terrain->dmrMinX, 528025.0f);
    ASSERT_EQ(terrain->dmrMinY, 163275.0f);
    ASSERT_NEAR(terrain->dmrMinZ, 596.2f, 1e-4);
    Camera& cam = camera();
    NavigationPanel* panel = openPanel();
    // Easting from x, northing from z, elevation from y.
    EXPECT_EQ(panel->dmr->text().toStdString(), "(529325, 164065, 846.2)");
    struct Case
    {
        float x, y, z;
        const char* text;
    } cases[] = {
        {10.5f, 0.25f, 2475, "(528036, 165750, 596.45)"}, // six significant digits
        {-100, 3.8f, 0, "(527925, 163275, 600)"},
    };
    for (const Case& c : cases) {
        cam.x = c.x;
        cam.y = c.y;
        cam.z = c.z;
        handler->actionReset_camera_view(); // refreshes, and puts the eye back
        EXPECT_EQ(panel->dmr->text().toStdString(), "(529325, 164065, 846.2)");
        cam.x = c.x;
        cam.y = c.y;
        cam.z = c.z;
        emit handler->forceRefresh();
        EXPECT_EQ(panel->dmr->text().toStdString(), c.text);
    }
}

TEST_F(NavigationTest, HoldingTravelForwardAddsAnImpulseAtEveryRepeat)
{
    NavigationPanel* panel = openPanel();
    int presses = 0;
    QObject::connect(panel->TravelForward, &QPushButton::pressed, [&] { ++presses; });
    QTest::mousePress(panel->TravelForward, Qt::LeftButton);
    EXPECT_EQ(handler->hitrostiPremikaRelative.z, -1.0f);
    EXPECT_TRUE(runUntil([&] { return presses >= 3; }));
    QTest::mouseRelease(panel->TravelForward, Qt::LeftButton);
    EXPECT_EQ(handler->hitrostiPremikaRelative.z, -float(presses));
    EXPECT_EQ(std::count(emitted.begin(), emitted.end(), "animate"), presses);

    QTest::mouseClick(panel->TravelBackward, Qt::LeftButton);
    EXPECT_EQ(handler->hitrostiPremikaRelative.z, -float(presses) + 1);
}

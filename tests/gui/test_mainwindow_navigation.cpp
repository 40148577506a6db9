// The Navigation menu in the running main window: its keys move the camera
// and every view shows it; and a view added later shows its picture.
#include "ecosystem/render/camera.h"
#include "gui/navigationhandler.h"
#include "gui/navigationpanel.h"
#include "gui/timekeeper.h"
#include "gui/viewhandler.h"
#include "mainwindow_fixture.h"
#include "navigation_state.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using ecosystem::render::Camera;
using gui::OglWidget;

namespace {

double shareOfColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).rgb() == colour.rgb();
    return double(n) / (image.width() * image.height());
}

// The lowest row of a tree edit frame that holds anything but the uniform
// background (the colour of the top left corner); -1 for none.
int lowestDrawnRow(const QImage& frame)
{
    const QColor bg = frame.pixelColor(0, 0);
    for (int y = frame.height() - 1; y >= 0; --y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            if (std::abs(c.red() - bg.red()) + std::abs(c.green() - bg.green()) + std::abs(c.blue() - bg.blue()) > 30)
                return y;
        }
    return -1;
}

class NavigationWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        activate();
    }
    // Keys reach the menu's shortcuts only in the active window.
    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(runUntil([this] { return window->isActiveWindow(); }));
    }
    Camera* camera() { return window->currentModel->getCurrentCamera(); }
    // Presses a key in a view and lets the glide it starts die out.
    void pressAndGlide(QWidget* view, Qt::Key key)
    {
        QTest::keyClick(view, key);
        ASSERT_NE(window->timeKeeper->cameraTimer, nullptr);
        ASSERT_TRUE(runUntil([this] { return window->timeKeeper->cameraTimer == nullptr; }, 60000));
    }
    OglWidget* addView()
    {
        action(*window, "actionAdd_view")->trigger();
        for (OglWidget* v : window->findChildren<OglWidget*>())
            if (v != window->oglWidget) {
                EXPECT_TRUE(runUntil([v] { return v->isValid() && v->isVisible(); }));
                runFor(100);
                return v;
            }
        ADD_FAILURE() << "no view was added";
        return nullptr;
    }
};

} // namespace

TEST_F(NavigationWindowTest, AddedViewShowsItsPictureOnTheScreenAtOnceAndAfterEveryRepaint)
{
    // Read from the screen: the view's own framebuffer holds the picture
    // even while the screen shows the window's background over it.
    for (bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst ? "first view closed" : "first view kept");
        openWindow();
        if (closeFirst) {
            window->findChild<QDockWidget*>("dockWidget")->close();
            runFor(100);
        }
        OglWidget* added = addView();
        ASSERT_NE(added, nullptr);
        // The screen is given time to catch up; with the fault it shows the
        // background for good.
        const QColor background = window->palette().color(QPalette::Window);
        auto showsPicture = [&] { return shareOfColour(onScreen(added), background) < 0.5; };
        EXPECT_TRUE(runUntil(showsPicture, 3000)) << "just added";
        emit window->viewHandler->forceRepaint();
        runFor(100);
        EXPECT_TRUE(runUntil(showsPicture, 3000)) << "after a repaint";
    }
}

TEST_F(NavigationWindowTest, EcosystemKeysGlideAndTurnTheCameraAndEveryViewShowsIt)
{
    ASSERT_FALSE(window->currentModel->isSingleRender());
    OglWidget* first = window->oglWidget;
    first->updateGL(); // the frame sets the look direction from the heading 270: along -x
    const float x0 = camera()->x, z0 = camera()->z, alfa0 = camera()->alfa;
    QImage before = first->grabFrameBuffer();

    // Up: forward along the look direction, about 4.695 m in all.
    pressAndGlide(first, Qt::Key_Up);
    EXPECT_NEAR(camera()->x, x0 - 4.6953f, 2e-3);
    EXPECT_NEAR(camera()->z, z0, 1e-3);
    QImage after = first->grabFrameBuffer();
    EXPECT_NE(after, before);

    // Left: the heading turns by about 4.695 degrees to the left.
    before = after;
    pressAndGlide(first, Qt::Key_Left);
    EXPECT_NEAR(camera()->alfa, alfa0 - 4.6953f, 1e-3);
    EXPECT_NE(first->grabFrameBuffer(), before);

    // An added view follows the navigation too.
    OglWidget* added = addView();
    ASSERT_NE(added, nullptr);
    activate();
    before = added->grabFrameBuffer();
    pressAndGlide(added, Qt::Key_Up);
    EXPECT_NE(added->grabFrameBuffer(), before);

    // Esc: back to the start view, with the camera's surface switches reset
    // while the menu's check marks stay as they were.
    QTest::keyClick(first, Qt::Key_9, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_8, Qt::ControlModifier);
    EXPECT_TRUE(camera()->atSurface);
    EXPECT_FALSE(camera()->aboveSurface);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FLOAT_EQ(camera()->x, 1300.0f);
    EXPECT_FLOAT_EQ(camera()->y, 250.0f);
    EXPECT_FLOAT_EQ(camera()->z, 790.0f);
    EXPECT_FLOAT_EQ(camera()->alfa, 270.0f);
    EXPECT_FALSE(camera()->atSurface);
    EXPECT_TRUE(camera()->aboveSurface);
    EXPECT_TRUE(action(*window, "actionForce_camera_position_at_terrain_surface_ecosystem_mode")->isChecked());
    EXPECT_FALSE(action(*window, "actionKeep_camera_position_above_terrain_surface_ecosystem_mode")->isChecked());
}

TEST_F(NavigationWindowTest, TreeEditKeysMoveTheTreeAtOnce)
{
    action(*window, "actionShow_ecosystem")->trigger();
    ASSERT_TRUE(window->currentModel->isSingleRender());
    OglWidget* view = window->oglWidget;
    const int bottom = lowestDrawnRow(view->grabFrameBuffer());
    ASSERT_GT(bottom, 0);

    // Up raises the tree by one unit at once: no glide.
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_FLOAT_EQ(camera()->dol_pomik, -12.0f);
    EXPECT_EQ(window->timeKeeper->cameraTimer, nullptr);
    const int raised = lowestDrawnRow(view->grabFrameBuffer());
    EXPECT_LT(raised, bottom - 5);

    // Esc puts it back.
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FLOAT_EQ(camera()->dol_pomik, -13.0f);
    EXPECT_EQ(lowestDrawnRow(view->grabFrameBuffer()), bottom);
}

// Every entry of the Navigation menu reaches the handler's command of its own
// name: from the same start, triggering the entry changes exactly what
// calling that command does (ecosystem mode, where the thirty commands all
// differ), and it changes something.
TEST_F(NavigationWindowTest, EveryEntryReachesTheCommandOfItsName)
{
    ASSERT_FALSE(window->currentModel->isSingleRender());
    gui::actionhandling::NavigationHandler* handler = window->navigationHandler;
    auto now = [&] { return navigationState(*camera(), *handler, *window); };
    // A camera away from the reset one, at rest.
    camera()->x += 7;
    camera()->alfa = 33;
    Camera start(nullptr, nullptr);
    auto copyCamera = [](const Camera& from, Camera& to) {
        for (float Camera::*field : {&Camera::x_zasuk, &Camera::y_zasuk, &Camera::z_pomik, &Camera::dol_pomik,
                                     &Camera::levo_pomik, &Camera::alfa, &Camera::beta, &Camera::gama, &Camera::x,
                                     &Camera::y, &Camera::z, &Camera::lx, &Camera::ly, &Camera::lz})
            to.*field = from.*field;
        to.atSurface = from.atSurface;
        to.aboveSurface = from.aboveSurface;
        to.shranjeneLokacije = from.shranjeneLokacije;
        to.shranjeniZasuki = from.shranjeniZasuki;
        to.currCamera = from.currCamera;
    };
    copyCamera(*camera(), start);
    auto restart = [&] {
        copyCamera(start, *camera());
        handler->hitrostiPremikaRelative = vilgo::Tocka(0, 0, 0);
        handler->hitrostiZasuka = vilgo::Tocka(0, 0, 0);
    };
    QMenu* menu = window->findChild<QMenu*>("menuNavigation");
    ASSERT_NE(menu, nullptr);
    // The entries of the menu and of its submenus.
    std::vector<QAction*> entriesOfMenu;
    std::function<void(QMenu*)> collect = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu())
                collect(a->menu());
            else if (!a->isSeparator())
                entriesOfMenu.push_back(a);
        }
    };
    collect(menu);
    for (QAction* entry : entriesOfMenu) {
        const QByteArray name = entry->objectName().toLatin1();
        SCOPED_TRACE(name.constData());
        restart();
        auto before = now();
        entry->trigger();
        const auto byEntry = stateChanges(before, now());

        restart();
        before = now();
        ASSERT_TRUE(QMetaObject::invokeMethod(handler, name.constData(), Qt::DirectConnection));
        EXPECT_EQ(stateChanges(before, now()), byEntry);
        EXPECT_FALSE(byEntry.empty());
    }
    EXPECT_EQ(entriesOfMenu.size(), 30u);
    restart();
    qDeleteAll(window->findChildren<gui::NavigationPanel*>());
}

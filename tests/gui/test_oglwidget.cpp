/*
 * Runs OpenGL views in real windows and checks how they share a model, when they draw, how the
 * mouse moves the camera, and what they read back or report. Most tests start from a fixture that
 * shows one view, takes the model this view makes and owns it from then on. Frames are counted
 * through a signal the model sends on each render, so a test notes the count, acts, and compares
 * the difference. Mouse events and repaint requests are handled before the call returns, while
 * showing and resizing need the event loop to run. Models are deleted with a view's context
 * current, before the view goes.
 */
#include "ecosystem/render/camera.h"
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/oglwidget.h"
#include "test_oglwidget_support.h"

#include <QApplication>
#include <QMouseEvent>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ecosystem::render::EcosystemRender;
using gui::OglWidget;

namespace {

// A view that counts the toolkit's and its own calls of paintGL.
class CountingView : public OglWidget
{
public:
    CountingView(QWidget* parent, EcosystemRender* model) : OglWidget(parent, model) {}
    int paints = 0;

protected:
    // Counts a call before passing it on. The fixture waits for the first one to know that the
    // view has been painted.
    void paintGL() override
    {
        ++paints;
        OglWidget::paintGL();
    }
};

// Counts the frames a model draws: with no tree animation on, every call of
// render begins by reporting the end of the tree animation.
int* countRenders(EcosystemRender* model)
{
    // The counter lives on the heap and belongs to the model: it is freed when the model is
    // destroyed, so the returned pointer must not be read after that.
    int* n = new int(0);
    QObject::connect(model, &EcosystemRender::stopTreeAnimation, model, [n] { ++*n; });
    QObject::connect(model, &QObject::destroyed, [n] { delete n; });
    return n;
}

// Collects the messages the views show instead of showing boxes.
struct Messages
{
    // Each entry is stored as "title: text", the form in which the expected messages below are
    // written.
    Messages()
    {
        ecosystem::nastaviPrikazSporocil([this](const QString& title, const QString& text) {
            shown.push_back((title + ": " + text).toStdString());
        });
    }
    // The installed function holds a pointer to this object, so it has to be taken out before the
    // object is gone.
    ~Messages() { ecosystem::nastaviPrikazSporocil({}); }
    std::vector<std::string> shown;
};

// As in Qt, button is the one that caused the event and buttons are those down after it: a move
// carries NoButton, and a release no longer lists its own button. sendEvent delivers directly, so
// callers can check the effect on the next line.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A first view on the screen with the model it made; the test owns the model.
class ViewTest : public ::testing::Test
{
protected:
    // The signals are connected before the view is shown, because the model and the context are
    // announced while it comes up. A failed assertion here skips the test body.
    void SetUp() override
    {
        view = std::make_unique<CountingView>(nullptr, nullptr);
        QObject::connect(view.get(), &OglWidget::newModelCreated, [this](EcosystemRender* m) {
            created.push_back(m);
            renders = countRenders(m);
            order.push_back("model");
        });
        QObject::connect(view.get(), &OglWidget::newGlContextInitialized, [this](OglWidget* v) {
            EXPECT_EQ(v, view.get());
            order.push_back("context");
        });
        view->resize(256, 256);
        ASSERT_TRUE(showAndWait(view.get(), [this] { return view->isValid() && view->paints > 0; }));
        // Checked before front(), which needs a vector that isn't empty.
        ASSERT_EQ(created.size(), 1u);
        model = created.front();
    }
    // Also runs after a failed SetUp or when a test has emptied the fixture itself, hence the
    // checks on the view. The context is made current first, so that any GL objects the models
    // release are released in it.
    void TearDown() override
    {
        if (view && view->isValid())
            view->makeCurrent();
        for (EcosystemRender* m : created)
            delete m;
        view.reset();
    }

    // Declared first and so destroyed last: the message function stays installed as long as the
    // view exists.
    Messages messages;
    std::unique_ptr<CountingView> view;
    std::vector<EcosystemRender*> created;
    std::vector<std::string> order;
    // Borrowed from the list of created models, which TearDown deletes; the counter below goes
    // with it.
    EcosystemRender* model = nullptr;
    int* renders = nullptr;
};

} // namespace

TEST_F(ViewTest, FirstViewCreatesOneModelAnnouncesItThenItsContextAndRepaintsOnModelData)
{
    EXPECT_EQ(order, (std::vector<std::string>{"model", "context"}));
    EXPECT_EQ(view->currentModel, model);

    // The model's repaint request paints the view before the emit returns.
    const int before = *renders;
    // Showing the view has already drawn frames, so only the difference counts.
    emit model->modelDataChanged();
    EXPECT_EQ(*renders, before + 1);
    // Put on the screen without being drawn again.
    runFor(50);
    EXPECT_EQ(*renders, before + 1);
}

TEST_F(ViewTest, ViewAddedOnTheModelCreatesNoModelAndRepaintsWithTheFirst)
{
    CountingView second(nullptr, model);
    int announced = 0;
    // A model made here by mistake would be counted by the check below and still be deleted by
    // TearDown.
    QObject::connect(&second, &OglWidget::newModelCreated, [&](EcosystemRender* m) { created.push_back(m); });
    QObject::connect(&second, &OglWidget::newGlContextInitialized, [&] { ++announced; });
    second.resize(128, 128);
    ASSERT_TRUE(showAndWait(&second, [&] { return second.isValid() && second.paints > 0; }));
    EXPECT_EQ(created.size(), 1u);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(second.currentModel, model);

    // One frame for each view.
    const int before = *renders;
    emit model->modelDataChanged();
    EXPECT_EQ(*renders, before + 2);
    // The second view is destroyed at the end of this scope, ahead of the fixture's view and while
    // the model still lives, so its own context is made current for that.
    if (second.isValid())
        second.makeCurrent();
}

TEST_F(ViewTest, MouseDragsMoveAndTurnTheTreeEditCameraAndRepaint)
{
    // The camera belongs to the model. Its starting values are noted because the checks are on
    // changes: a tenth of a unit per pixel.
    ecosystem::render::Camera* camera = model->getCurrentCamera();
    const float z0 = camera->z_pomik, y0 = camera->y_zasuk, x0 = camera->x_zasuk;
    int grabs = 0;
    QObject::connect(view.get(), &OglWidget::grabCamera, [&] { ++grabs; });

    // Left drag of 30 pixels downwards, in two moves.
    sendMouse(view.get(), QEvent::MouseButtonPress, {100, 50}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(view->actionMove);
    int frames = *renders;
    sendMouse(view.get(), QEvent::MouseMove, {100, 70}, Qt::NoButton, Qt::LeftButton);
    sendMouse(view.get(), QEvent::MouseMove, {100, 80}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(*renders, frames + 2);
    sendMouse(view.get(), QEvent::MouseButtonRelease, {100, 80}, Qt::LeftButton, Qt::NoButton);
    // The moves are measured from the previous position: 20 and 10 pixels give 2.0 + 1.0. Measured
    // from the press they would give 2.0 + 3.0 = 5.0.
    EXPECT_FLOAT_EQ(camera->z_pomik, z0 + 3.0f);
    EXPECT_FLOAT_EQ(camera->y_zasuk, y0);

    // Right drag of 20 pixels to the right.
    sendMouse(view.get(), QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(view->actionRotate);
    EXPECT_FALSE(view->actionMove);
    sendMouse(view.get(), QEvent::MouseMove, {30, 10}, Qt::NoButton, Qt::RightButton);
    sendMouse(view.get(), QEvent::MouseButtonRelease, {30, 10}, Qt::RightButton, Qt::NoButton);
    EXPECT_FLOAT_EQ(camera->y_zasuk, y0 + 2.0f);
    EXPECT_FLOAT_EQ(camera->x_zasuk, x0);
    EXPECT_FLOAT_EQ(camera->z_pomik, z0 + 3.0f);
    // Two drags with three moves between them, so the signal comes once for a drag and not for
    // each move.
    EXPECT_EQ(grabs, 2);

    // With the left button held a right press starts another move, and
    // releasing either button ends every drag.
    sendMouse(view.get(), QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(view.get(), QEvent::MouseButtonPress, {0, 0}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_TRUE(view->actionMove);
    EXPECT_FALSE(view->actionRotate);
    sendMouse(view.get(), QEvent::MouseButtonRelease, {0, 0}, Qt::RightButton, Qt::LeftButton);
    EXPECT_FALSE(view->actionMove);
    EXPECT_FALSE(view->actionRotate);
    frames = *renders;
    // The event says that the left button is still down, yet nothing moves or is drawn: the view
    // goes by its own flags, which the release has cleared.
    sendMouse(view.get(), QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(*renders, frames);
    EXPECT_FLOAT_EQ(camera->z_pomik, z0 + 3.0f);
    EXPECT_FLOAT_EQ(camera->y_zasuk, y0 + 2.0f);
}

TEST_F(ViewTest, WideViewKeepsTheAspectOfOneAndCoversTheWholeWidget)
{
    view->resize(800, 400);
    ASSERT_TRUE(runUntil([this] { return view->width() == 800 && view->height() == 400; }));
    // Draws a frame at the new size, so that the viewport and projection read below are the ones
    // in use for it. The queries read the current context, hence makeCurrent.
    view->updateGL();
    view->makeCurrent();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLfloat p[16];
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    const qreal ratio = view->devicePixelRatioF();
    // OpenGL counts device pixels, the widget logical ones: at a ratio of 2 the viewport is 1600
    // by 800.
    EXPECT_EQ(viewport[2], int(800 * ratio));
    EXPECT_EQ(viewport[3], int(400 * ratio));
    // 90 degrees vertically and, with the aspect 1.0, horizontally as well.
    EXPECT_NEAR(p[0], 1.0f, 1e-6);
    // The matrix is stored by columns. This element is the cotangent of half the vertical angle, 1
    // for 45 degrees, and the first one is the same divided by the aspect: the widget's own 800 /
    // 400 would make it 0.5.
    EXPECT_NEAR(p[5], 1.0f, 1e-6);
    // Near plane 1, far plane 30000.
    const float n = p[14] / (p[10] - 1.0f), f = p[14] / (p[10] + 1.0f);
    // In a perspective matrix p[10] = -(f + n) / (f - n) and p[14] = -2fn / (f - n), so dividing
    // by p[10] - 1 leaves n and by p[10] + 1 leaves f.
    EXPECT_NEAR(n, 1.0f, 1e-3);
    // The wide tolerance is for rounding: p[10] + 1 is only about -0.00007, so the last bit of a
    // float near 1 already shifts the result by several units.
    EXPECT_NEAR(f, 30000.0f, 30.0f);
}

TEST_F(ViewTest, FrameBufferIsReadBackWithoutPaintingAgain)
{
    view->updateGL();
    const int frames = *renders;
    const QImage a = view->grabFrameBuffer();
    const QImage b = view->grabFrameBuffer(true);
    EXPECT_EQ(*renders, frames);
    const qreal ratio = view->devicePixelRatioF();
    ASSERT_EQ(a.size(), QSize(int(256 * ratio), int(256 * ratio)));
    EXPECT_FALSE(a.hasAlphaChannel());
    EXPECT_TRUE(b.hasAlphaChannel());
    // Converting drops the alpha channel, so only the colours are compared.
    EXPECT_EQ(a, b.convertToFormat(QImage::Format_RGB32));

    // Reads what was drawn last: paint a known frame by hand, top half red.
    view->makeCurrent();
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // The scissor box is measured from the bottom left, so starting at half the height marks the
    // upper half. In the image row 0 is the top, so red near y = 5 shows that the rows are turned
    // over on reading.
    glScissor(0, int(128 * ratio), int(256 * ratio), int(128 * ratio));
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const QImage c = view->grabFrameBuffer();
    EXPECT_EQ(c.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(c.pixelColor(5, c.height() - 5), QColor(0, 0, 255));
    EXPECT_EQ(*renders, frames);
}

// These views are never shown: the extension list is handed in as a string, so no GL context is
// needed.
TEST(ViewExtensions, MessagesTellOnceAboutMissingCompiledVertexArraysAndAlwaysAboutAMissingList)
{
    Messages messages;
    const std::string failover =
        "OpenGL Extensions: Compiled vertex array is not supported with this driver, using failover.";
    const std::string noList =
        "OpenGL Extensions: Could not query for supported OpenGL extensions, extensions will not be supported.";
    struct Case
    {
        const char* extensions;
        bool first;
        bool multitexture;
        bool compiled;
        std::vector<std::string> shown;
    } cases[] = {
        {"GL_ARB_multitexture GL_EXT_texture", true, true, false, {failover}},
        {"GL_ARB_multitexture GL_EXT_texture", false, true, false, {}},
        {"GL_EXT_compiled_vertex_array GL_EXT_texture", true, false, true, {}},
        {"GL_EXT_compiled_vertex_array  GL_ARB_multitexture", true, true, true, {}},
        // Exact, case-sensitive names; no prefixes.
        {"gl_arb_multitexture GL_EXT_compiled_vertex_array_x GL_ARB_multitextures", true, false, false, {failover}},
        {"", true, false, false, {failover}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extensions);
        OglWidget view(nullptr, nullptr);
        // The flag is shared by all views, so each case sets it, and does so after the constructor
        // has run.
        OglWidget::firstWidget = c.first;
        messages.shown.clear();
        view.checkExtensions(c.extensions);
        EXPECT_EQ(view.supportMultitexture, c.multitexture);
        EXPECT_EQ(view.supportCompiledVertexArrays, c.compiled);
        EXPECT_EQ(messages.shown, c.shown);
        // Cleared by the call even when there was nothing to report, which is why the second case,
        // starting with false, stays silent.
        EXPECT_FALSE(OglWidget::firstWidget);
    }

    // No list: the message, and the flags keep their values.
    OglWidget view(nullptr, nullptr);
    OglWidget::firstWidget = true;
    // Turns both flags on first, so that there is something to keep, and uses up the first-view
    // flag: the message about the missing list comes all the same.
    view.checkExtensions("GL_ARB_multitexture GL_EXT_compiled_vertex_array");
    messages.shown.clear();
    view.checkExtensions(nullptr);
    EXPECT_EQ(messages.shown, std::vector<std::string>{noList});
    EXPECT_TRUE(view.supportMultitexture);
    EXPECT_TRUE(view.supportCompiledVertexArrays);
}

TEST_F(ViewTest, ViewMovedToAnotherWindowBindsAgainButAnnouncesAndRepaintsOnce)
{
    int announced = 0;
    QObject::connect(view.get(), &OglWidget::newGlContextInitialized, [&] { ++announced; });
    // A view that changes its window (a dock widget floated out or docked
    // back) gets a new context from the toolkit and is initialised again.
    QWidget window;
    window.resize(300, 300);
    view->setParent(&window);
    view->resize(256, 256);
    const int paintsBefore = view->paints;
    ASSERT_TRUE(showAndWait(&window, [&] { return view->isValid() && view->paints > paintsBefore; }));
    view->show();
    runFor(50);
    // The counter was connected after SetUp, so it would see only a second announcement.
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(created.size(), 1u);

    const int before = *renders;
    emit model->modelDataChanged();
    // A second connection to the model, made by binding again, would draw two frames here.
    EXPECT_EQ(*renders, before + 1);

    // The fixture's teardown is done by hand, because the view is now a child of the local window,
    // which would delete it at the end of the scope while the fixture still held it. Clearing the
    // list keeps TearDown from deleting the models twice.
    view->makeCurrent();
    for (EcosystemRender* m : created)
        delete m;
    created.clear();
    view.reset(); // before its window
}

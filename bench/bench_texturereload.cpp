// Tree edit frames of the default tree before and after its bark and leaf
// textures are reloaded ("Load tree parameters", "Load bark texture", "Load
// leaf texture"), drawn by the model in an offscreen 800 by 600 context and
// in the program's main window on the screen.
//
// Where the reload binds matters: the view's own context, or another context
// of its share group that lives on. In the main window a menu action runs
// with the window's compositing context current, which shares with the view;
// the offscreen case "inSharingContext" stands for it.
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/mainwindow.h"
#include "gui/oglwidget.h"
#include "quiet.h"
#include "support/offscreengl.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTimer>
#include <QWindow>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <iostream>
#include <memory>

using ecosystem::render::EcosystemRender;

namespace {

void reportMessagesOnStandardError()
{
    ecosystem::nastaviPrikazSporocil([](const QString& t, const QString& b) {
        std::cerr << t.toStdString() << ": " << b.toStdString() << std::endl;
    });
}

// A context on an offscreen surface that shares its objects with another.
struct SharingContext
{
    explicit SharingContext(QOpenGLContext* shareWith)
    {
        surface.setFormat(shareWith->format());
        surface.create();
        context.setFormat(shareWith->format());
        context.setShareContext(shareWith);
        context.create();
    }
    bool makeCurrent() { return context.makeCurrent(&surface); }

    QOffscreenSurface surface;
    QOpenGLContext context;
};

enum class Reload { none, inDrawingContext, inSharingContext };

// A fresh model for each run, in tree edit mode with the default tree.
void BM_DefaultTreeEditFrame(benchmark::State& state, Reload reload)
{
    reportMessagesOnStandardError();
    OffscreenGl gl(800, 600);
    gui::OglWidget::setupGlState();
    gui::OglWidget::setupProjection();
    std::unique_ptr<EcosystemRender> model;
    {
        Quiet quiet;
        model = std::make_unique<EcosystemRender>(gl.context(), nullptr);
    }
    model->showFPS = false;
    model->toggleSingleRender();
    model->render();
    std::unique_ptr<SharingContext> other;
    if (reload == Reload::inSharingContext) {
        other = std::make_unique<SharingContext>(gl.context());
        if (!other->makeCurrent()) {
            state.SkipWithError("no sharing context");
            return;
        }
    }
    if (reload != Reload::none)
        model->reloadCurrentTreeTextures();
    gl.makeCurrent();
    for (auto _ : state) {
        model->render();
        glFinish();
    }
}

bool runUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The main window on the screen, in tree edit mode; the reload runs from the
// event loop, where the menu actions run. A frame is the view's immediate
// repaint, finished, and its composition into the window.
void BM_WindowTreeEditFrame(benchmark::State& state, bool reload)
{
    reportMessagesOnStandardError();
    Quiet quiet;
    gui::MainWindow window;
    window.show();
    if (!runUntil([&] { return window.windowHandle()->isExposed() && window.oglWidget->isValid(); })) {
        state.SkipWithError("the window was not shown");
        return;
    }
    gui::OglWidget* view = window.oglWidget;
    EcosystemRender* model = window.currentModel;
    model->showFPS = false;
    model->toggleSingleRender();
    view->updateGL();
    runFor(100);
    if (reload) {
        QTimer::singleShot(0, model, &EcosystemRender::reloadCurrentTreeTextures);
        runFor(100);
    }
    for (auto _ : state) {
        view->updateGL();
        view->makeCurrent();
        glFinish();
        runFor(1);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_DefaultTreeEditFrame, atStart, Reload::none)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DefaultTreeEditFrame, afterReload_inDrawingContext, Reload::inDrawingContext)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DefaultTreeEditFrame, afterReload_inSharingContext, Reload::inSharingContext)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowTreeEditFrame, atStart, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowTreeEditFrame, afterReload, true)->Unit(benchmark::kMillisecond);

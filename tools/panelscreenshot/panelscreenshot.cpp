// Takes the screenshot of the navigation panel for the documentation: starts
// the main window, opens the panel through its "Navigation panel" entry on
// the start-up camera and writes the panel's picture as a PNG.
//
// Usage: gorvani_panelscreenshot [<output .png>]
//
// Run it in the repository root under an X display (xvfb-run), since the
// model reads the species tree files relative to the working directory. The
// default output is docs/navigationpanel.png.

#include "ecosystem/sporocilo.h"
#include "gui/mainwindow.h"
#include "gui/navigationpanel.h"
#include "gui/oglwidget.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// Runs the event loop until the condition holds or ten seconds have passed.
bool processUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

void processFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    processUntil([&] { return clock.elapsed() >= ms; });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("docs/navigationpanel.png");
    // Messages (a missing GL extension) go to standard error, not to a box.
    ecosystem::nastaviPrikazSporocil([](const QString& title, const QString& text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    });

    gui::MainWindow window;
    window.show();
    if (!processUntil([&] { return window.oglWidget->isValid() && window.currentModel; })) {
        std::fprintf(stderr, "the main window's view did not start\n");
        return 1;
    }
    QAction* open = window.findChild<QAction*>("action_Navigation_panel");
    if (!open) {
        std::fprintf(stderr, "no navigation panel entry\n");
        return 1;
    }
    open->trigger();
    gui::NavigationPanel* panel = window.findChild<gui::NavigationPanel*>();
    if (!panel || !processUntil([&] { return panel->windowHandle() && panel->windowHandle()->isExposed(); })) {
        std::fprintf(stderr, "the navigation panel did not show\n");
        return 1;
    }
    processFor(200);

    const QImage image = panel->grab().toImage();
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %d x %d, DEM %s\n", qPrintable(output), image.width(), image.height(),
                qPrintable(panel->dmr->text()));
    return 0;
}

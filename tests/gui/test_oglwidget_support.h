#ifndef GORVANI_TESTS_GUI_VIEWSUPPORT_H
#define GORVANI_TESTS_GUI_VIEWSUPPORT_H

// Helpers of the window tests: a real event loop run until something holds.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

// Runs an event loop until the condition holds or the time is up; deferred
// deletions are carried out by it, as in the program. Returns the condition.
inline bool runUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    poll.start(1);
    if (!done())
        loop.exec();
    return done();
}

// Lets the event loop run for a while.
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows a widget and waits until its window is on the screen and the view
// has painted (a repaint before that is dropped by the toolkit).
inline bool showAndWait(QWidget* window, const std::function<bool()>& painted)
{
    window->show();
    return runUntil([&] {
        return window->windowHandle() && window->windowHandle()->isExposed() && painted();
    });
}

#endif

// Pictures of the program's dialogs for docs/: the real main window is
// started, the dialogs are opened through its menu actions, and each one is
// drawn into a PNG as it shows on the screen (without window decorations).
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/advancedtreeproperties.h"
#include "gui/distributiondesigner.h"
#include "gui/ecosystemstatistics.h"
#include "gui/mainwindow.h"
#include "gui/oglwidget.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// Runs the event loop until the condition holds or ten seconds have passed.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

// Triggers the action and saves the dialog of that class that it opened.
template <class Dialog>
bool shoot(gui::MainWindow& window, const char* actionName, const QString& file)
{
    QAction* action = window.findChild<QAction*>(actionName);
    if (!action)
        return false;
    action->trigger();
    const QList<Dialog*> dialogs = window.findChildren<Dialog*>();
    if (dialogs.isEmpty())
        return false;
    Dialog* dialog = dialogs.last();
    if (!waitFor([&] { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); }))
        return false;
    settle();
    const bool saved = dialog->grab().save(file, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
    dialog->accept();
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    ecosystem::nastaviPrikazSporocil([](const QString& title, const QString& text) {
        std::printf("%s: %s\n", qPrintable(title), qPrintable(text));
    });

    gui::MainWindow window;
    window.show();
    if (!waitFor([&] { return window.oglWidget->isValid() && window.currentModel; })) {
        std::fprintf(stderr, "the main window's view did not start\n");
        return 1;
    }

    bool ok = true;
    ok &= shoot<gui::DistributionDesigner>(window, "actionDesign_strand_distribution", dir + "/distributiondesigner.png");
    ok &= shoot<gui::AdvancedTreeProperties>(window, "actionAdvanced_tree_properties", dir + "/advancedtreeproperties.png");

    // The statistics plot after sixty steps from the defaults, run without
    // drawing the ecosystem (as with "Do not refresh display").
    QAction* noRefresh = window.findChild<QAction*>("actionDo_not_refresh_display_only_run_simulation_ecosystem_mode");
    if (noRefresh)
        noRefresh->trigger();
    for (int step = 0; step < 60; ++step)
        window.currentModel->simulateNextStepAndUpdateGL();
    ok &= shoot<gui::EcosystemStatistics>(window, "actionShow_statistics", dir + "/ecosystemstatistics.png");
    return ok ? 0 : 1;
}

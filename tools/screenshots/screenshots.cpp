// Pictures of the program's windows for docs/, as the user meets them: the
// real main window is started, each window is opened from its menu entry,
// and the window on the screen (without decorations) is saved as a PNG.
// Modal dialogs are closed again without changing anything (a file chooser
// before one is answered with a name that is never written); the statistics
// plot is opened after sixty simulation steps from the defaults, run
// without drawing the ecosystem.
//
// Usage: gorvani_screenshots [<output folder>]
//
// Run it in the repository root under an X server (xvfb-run): the main
// window's model reads the species tree files relative to the working
// directory. The default output folder is docs/.

#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/advancedtreeproperties.h"
#include "gui/distributiondesigner.h"
#include "gui/ecosystemstatistics.h"
#include "gui/mainwindow.h"
#include "gui/navigationpanel.h"
#include "gui/oglwidget.h"
#include "gui/userprompts.h"
#include "test_oglwidget_support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>

#include <cstdio>

namespace {

// Waits until the window is on the screen and painted, then saves it.
bool save(QWidget& window, const QString& path)
{
    if (!runUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }))
        return false;
    runFor(200);
    const bool saved = window.grab().toImage().save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

bool trigger(gui::MainWindow& window, const char* actionName)
{
    QAction* entry = window.findChild<QAction*>(actionName);
    if (!entry) {
        std::fprintf(stderr, "no entry %s\n", actionName);
        return false;
    }
    entry->trigger();
    return true;
}

// A modal dialog that the entry runs: shown, saved and rejected. A file the
// entry asks for first is given a name in the output folder; since the dialog
// is rejected, nothing is written under it.
bool shootModal(gui::MainWindow& window, const char* actionName, const QString& path)
{
    bool saved = false;
    gui::setFileAnswerer([&](const gui::FileQuestion&) { return path + ".unused"; });
    gui::setDialogAnswerer([&](QDialog& dialog) {
        dialog.show();
        saved = save(dialog, path);
        return int(QDialog::Rejected);
    });
    const bool triggered = trigger(window, actionName);
    gui::setDialogAnswerer({});
    gui::setFileAnswerer({});
    if (triggered && !saved)
        std::fprintf(stderr, "no picture of %s\n", actionName);
    return saved;
}

// A modeless editor of that class that the entry opens; it is closed again.
template <class Editor>
bool shootEditor(gui::MainWindow& window, const char* actionName, const QString& path)
{
    if (!trigger(window, actionName))
        return false;
    const QList<Editor*> editors = window.findChildren<Editor*>();
    if (editors.isEmpty()) {
        std::fprintf(stderr, "%s opened nothing\n", actionName);
        return false;
    }
    Editor* editor = editors.last();
    const bool saved = save(*editor, path);
    editor->hide();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    // Messages (a missing GL extension) go to standard error, not to a box.
    ecosystem::nastaviPrikazSporocil([](const QString& title, const QString& text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    });

    gui::MainWindow window;
    if (!showAndWait(&window, [&] { return window.oglWidget->isValid() && window.currentModel; })) {
        std::fprintf(stderr, "the main window did not come up\n");
        return 1;
    }
    const QDir dir(folder);
    bool ok = true;

    const struct
    {
        const char* action;
        const char* file;
    } modals[] = {
        {"actionSet_plant_area", "plantarea.png"},
        {"actionEdit_random_generator_seeds", "seeds.png"},
        {"actionAbout", "about.png"},
        {"actionUsage", "help.png"},
        {"actionSet_sky_textures", "skytextures.png"},
        {"actionExport_custom_resolution_image", "pixmapexportdialog.png"},
    };
    for (const auto& shot : modals)
        ok = shootModal(window, shot.action, dir.filePath(shot.file)) && ok;

    // The navigation panel on the start-up camera, the designer on the
    // default strand curves and the properties of the default tree.
    ok = shootEditor<gui::NavigationPanel>(window, "action_Navigation_panel", dir.filePath("navigationpanel.png"))
        && ok;
    ok = shootEditor<gui::DistributionDesigner>(window, "actionDesign_strand_distribution",
                                                dir.filePath("distributiondesigner.png"))
        && ok;
    ok = shootEditor<gui::AdvancedTreeProperties>(window, "actionAdvanced_tree_properties",
                                                  dir.filePath("advancedtreeproperties.png"))
        && ok;

    // The statistics plot after sixty steps, drawn without the ecosystem
    // (as with "Do not refresh display").
    ok = trigger(window, "actionDo_not_refresh_display_only_run_simulation_ecosystem_mode") && ok;
    for (int step = 0; step < 60; ++step)
        window.currentModel->simulateNextStepAndUpdateGL();
    ok = shootEditor<gui::EcosystemStatistics>(window, "actionShow_statistics", dir.filePath("ecosystemstatistics.png"))
        && ok;
    return ok ? 0 : 1;
}

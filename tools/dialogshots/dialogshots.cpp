// Pictures of the main window's modal dialogs as the user meets them: the
// real main window is started, each dialog is opened from its menu entry,
// and the dialog on the screen is saved as a PNG and closed.
//
// Usage: gorvani_dialogshots [<output folder>]
//
// Run it in the repository root under an X server (xvfb-run): the main
// window's model reads the species tree files relative to the working
// directory. The default output folder is docs/.

#include "gui/mainwindow.h"
#include "gui/oglwidget.h"
#include "gui/userprompts.h"
#include "test_oglwidget_support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }

    gui::MainWindow window;
    if (!showAndWait(&window, [&] { return window.oglWidget->isValid(); })) {
        std::fprintf(stderr, "the main window did not come up\n");
        return 1;
    }

    const struct
    {
        const char* action;
        const char* file;
    } shots[] = {
        {"actionSet_plant_area", "plantarea.png"},
        {"actionEdit_random_generator_seeds", "seeds.png"},
        {"actionAbout", "about.png"},
        {"actionUsage", "help.png"},
    };
    int failures = 0;
    for (const auto& shot : shots) {
        const QString path = QDir(folder).filePath(shot.file);
        bool saved = false;
        gui::setDialogAnswerer([&](QDialog& dialog) {
            dialog.show();
            // Shown and painted before the picture is taken.
            runUntil([&] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); });
            runFor(200);
            saved = dialog.grab().toImage().save(path, "PNG");
            return int(QDialog::Rejected);
        });
        QAction* entry = window.findChild<QAction*>(shot.action);
        if (entry)
            entry->trigger();
        if (saved) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "no picture of %s\n", shot.action);
            ++failures;
        }
    }
    gui::setDialogAnswerer({});
    return failures == 0 ? 0 : 1;
}

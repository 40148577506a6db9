// Draws the dialogs of the program as they open, each into a PNG of its
// own: the sky textures dialog on a model with the start-up sky, and the
// image export size dialog.
//
// Usage: gorvani_screenshots [<output folder>]
//
// Run it in the repository root under an X display; the default output
// folder is docs.

#include "ecosystem/render/ecosystemrender.h"
#include "gui/pixmapexportdialog.h"
#include "gui/skytextures.h"
#include "support/offscreengl.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLayout>
#include <QPixmap>

#include <cstdio>

namespace {

// The dialog at the size it opens with, drawn without being shown.
bool save(QDialog& dialog, const QString& path)
{
    dialog.ensurePolished();
    dialog.layout()->activate();
    dialog.resize(dialog.size().expandedTo(dialog.minimumSizeHint()));
    const QPixmap picture = dialog.grab();
    if (picture.isNull() || !picture.save(path, "PNG")) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %d x %d\n", qPrintable(path), picture.width(), picture.height());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(folder);

    OffscreenGl gl;
    if (!gl.valid()) {
        std::fprintf(stderr, "No OpenGL context with a framebuffer object.\n");
        return 1;
    }
    bool ok = true;
    {
        ecosystem::render::EcosystemRender model(gl.context(), nullptr);
        gui::SkyTextures sky(nullptr, &model);
        ok = save(sky, folder + "/skytextures.png") && ok;
    }
    gui::PixmapExportDialog size;
    ok = save(size, folder + "/pixmapexportdialog.png") && ok;
    return ok ? 0 : 1;
}

#include "gui/mainwindow.h"
#include "gui/translation.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QSplashScreen>
#include <QSurfaceFormat>
#include <QTranslator>

#include <csignal>

int main(int argc, char* argv[])
{
    // A file-size limit makes a write fail (and the save report it) instead
    // of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // Fixed-function drawing needs a compatibility profile; every view gets
    // this format. It must be set before the application object exists.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication app(argc, argv);

    QTranslator translator;
    gui::installTranslation(translator, QLocale::system());

    QSplashScreen* splash = new QSplashScreen(QPixmap(QStringLiteral(":/gui/icons/icons/splash.png")));
    splash->show();

    gui::MainWindow window;
    window.show();
    splash->finish(&window);
    delete splash;

    return app.exec();
}

#ifndef GUI_MAINWINDOW_H
#define GUI_MAINWINDOW_H

#include "ui_mainwindow.h"

#include <QMainWindow>

#include <vector>

namespace ecosystem {
namespace render {
class EcosystemRender;
}
}

namespace gui {

class OglWidget;

namespace actionhandling {
class FileHandler;
class TimeKeeper;
class DesignHandler;
class ViewHandler;
class NavigationHandler;
}

// The main window: its form with the menus, tool bars and the dock widget of
// the first OpenGL view. Nothing of the model exists when the window is
// built; the first view creates the model in its GL initialisation and
// announces it, and only then are the handlers made and the menu actions
// connected (bindNewModel). Every connection between the model, the handlers
// and the views is made here, apart from the one from the model's repaint
// request to each view, which the view makes itself.
class MainWindow : public QMainWindow, private Ui::MainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    ecosystem::render::EcosystemRender* currentModel;     // null until announced
    std::vector<ecosystem::render::EcosystemRender*> models; // owned
    int currentModelNr;
    OglWidget* oglWidget; // the first view, in the form's dock widget
    actionhandling::FileHandler* fileHandler; // no Qt parent
    actionhandling::TimeKeeper* timeKeeper;
    actionhandling::DesignHandler* designHandler;
    actionhandling::ViewHandler* viewHandler;
    actionhandling::NavigationHandler* navigationHandler;

public slots:
    void bindNewModel(ecosystem::render::EcosystemRender* model);

protected slots:
    void on_actionSet_plant_area_triggered();
    void on_actionEdit_random_generator_seeds_triggered();
    void on_actionShow_statistics_triggered();
    void on_actionUsage_triggered();
    void on_actionAbout_triggered();
    void on_actionAdd_view_triggered();
    void cycleView();
    void newGlContextInitialized(OglWidget* oglWidget);
};

} // namespace gui

#endif

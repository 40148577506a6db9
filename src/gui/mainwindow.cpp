/*
 * Builds the main window and links its menu actions to the objects that carry them out.
 * Construction makes only the form and the first view; the handlers need a model, so bindNewModel
 * creates them when that view announces one. From then on a triggered action runs a slot of a
 * handler, of the model or of the window itself, and the handlers' repaint signals go to the views
 * that newGlContextInitialized has linked. The window owns the models and the file handler and
 * deletes them itself. Slots of the window that use the model test currentModel first, because the
 * menu works before a model exists.
 */
#include "gui/mainwindow.h"

#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/about.h"
#include "gui/designhandler.h"
#include "gui/ecosystemstatistics.h"
#include "gui/filehandler.h"
#include "gui/help.h"
#include "gui/navigationhandler.h"
#include "gui/oglwidget.h"
#include "gui/plantarea.h"
#include "gui/randomgeneratorseedseditor.h"
#include "gui/timekeeper.h"
#include "gui/userprompts.h"
#include "gui/viewhandler.h"

#include <QDockWidget>

#include <initializer_list>

using ecosystem::render::EcosystemRender;
using gui::actionhandling::DesignHandler;
using gui::actionhandling::FileHandler;
using gui::actionhandling::NavigationHandler;
using gui::actionhandling::TimeKeeper;
using gui::actionhandling::ViewHandler;

namespace gui {

namespace {

// One action and the slot of the receiver that its trigger runs.
template <class Receiver>
struct ActionSlot
{
    // The slot type below takes no arguments, so Qt drops the checked flag that triggered carries.
    // A slot that depends on the check mark has to ask the action for it, as
    // actionAutosave_simulation does through its sender.
    QAction* action;
    void (Receiver::*slot)();
};

// Connects a whole table of actions to one receiver. The template ties the table to the receiver's
// class, so an entry naming a slot of another class does not compile. The table is read only
// during the call and may be a temporary.
template <class Receiver>
void connectActions(Receiver* receiver, std::initializer_list<ActionSlot<Receiver>> table)
{
    // The receiver is the connection's context, so Qt drops these links when it is destroyed.
    // Connections add up: an action listed twice with the same slot would run it twice per
    // trigger.
    for (const ActionSlot<Receiver>& entry : table)
        QObject::connect(entry.action, &QAction::triggered, receiver, entry.slot);
}

} // namespace

// The model and the handlers stay null until bindNewModel runs; newGlContextInitialized and the
// menu slots rely on that to tell whether they exist.
MainWindow::MainWindow()
    : QMainWindow(nullptr),
      currentModel(nullptr),
      currentModelNr(0),
      oglWidget(nullptr),
      fileHandler(nullptr),
      timeKeeper(nullptr),
      designHandler(nullptr),
      viewHandler(nullptr),
      navigationHandler(nullptr)
{
    // Has to come first: it creates dockWidget, centralwidget, vboxLayout and the actions that the
    // rest of the class uses.
    setupUi(this);

    // The null model makes this first view create one and announce it. Views added later are given
    // the existing model instead.
    oglWidget = new OglWidget(dockWidget, nullptr);
    // This link must be in place before the view announces its model. If the signal came earlier,
    // nothing would receive it and no handler would ever be made.
    connect(oglWidget, &OglWidget::newModelCreated, this, &MainWindow::bindNewModel);
    connect(oglWidget, &OglWidget::newGlContextInitialized, this, &MainWindow::newGlContextInitialized);
    // Being a child of the dock is not enough for the view to be laid out in it; the dock manages
    // only the widget set here.
    dockWidget->setWidget(oglWidget);
}

// This body runs before the base class deletes the child widgets, so the first view and its
// context still exist while the models are being deleted.
MainWindow::~MainWindow()
{
    // The models delete their textures in the current context.
    if (oglWidget && oglWidget->isValid())
        oglWidget->makeCurrent();
    // The loop covers each model that bindNewModel stored. The views only share these pointers, so
    // this is the one place in the window that deletes them.
    for (EcosystemRender* model : models)
        delete model;
    models.clear();
    currentModel = nullptr;
    // The file handler has no Qt parent.
    delete fileHandler;
    fileHandler = nullptr;
}

// Runs when the first view announces its model, and expects to run once: it disconnects nothing,
// so a second run would leave the actions linked to two sets of handlers. The order of creation
// matters, since the time keeper is connected to the file handler and the navigation handler to
// the time keeper.
void MainWindow::bindNewModel(EcosystemRender* model)
{
    // From here on the window owns the model, and the destructor deletes it through this list.
    models.push_back(model);
    currentModel = model;

    fileHandler = new FileHandler(this, currentModel, oglWidget);
    connect(fileHandler, &FileHandler::reloadCurrentTreeTextures,
            currentModel, &EcosystemRender::reloadCurrentTreeTextures);
    // Actions with an on_..._triggered slot in this class are already connected by name in
    // setupUi. Listing one of them in a table too would run both slots on a trigger.
    connectActions<FileHandler>(fileHandler, {
        {actionLoad_parameters, &FileHandler::actionLoad_parameters},
        {actionSave_parameters, &FileHandler::actionSave_parameters},
        {actionImport_tree_2_x_parameters, &FileHandler::actionImport_tree_2_x_parameters},
        {actionLoad_DEM_terrain_model, &FileHandler::actionLoad_DEM_terrain_model},
        {actionLoad_bark_texture, &FileHandler::actionLoad_bark_texture},
        {actionLoadleaf_texture, &FileHandler::actionLoadleaf_texture},
        {actionLoad_simulation, &FileHandler::actionLoad_simulation},
        {actionSave_simulation, &FileHandler::actionSave_simulation},
        {actionAutosave_simulation, &FileHandler::actionAutosave_simulation},
        {actionSet_sky_textures, &FileHandler::actionSet_sky_textures},
        {actionExport_window_image, &FileHandler::actionExport_window_image},
        {actionExport_custom_resolution_image, &FileHandler::actionExport_custom_resolution_image},
        {actionExport_current_tree_geometry_as_vertices,
         &FileHandler::actionExport_current_tree_geometry_as_vertices},
        {actionExport_current_tree_as_Latex_formulas, &FileHandler::actionExport_current_tree_as_Latex_formulas},
    });

    // Made after the file handler, which receives its frame signals, and before the navigation
    // handler, which starts and stops camera animation through it.
    timeKeeper = new TimeKeeper(this, currentModel);
    // This signal goes to the model, which advances the simulation as well as the display. Its
    // counterpart updateOnlyGL goes straight to the views and takes no simulation step.
    connect(timeKeeper, &TimeKeeper::updateSimulationAndGL,
            currentModel, &EcosystemRender::simulateNextStepAndUpdateGL);
    connect(actionRun_simulation, &QAction::triggered, timeKeeper, &TimeKeeper::toggleRunSimulation);
    connect(actionAnimation_rendering_mode_Sequence_export, &QAction::triggered,
            timeKeeper, &TimeKeeper::toggleAnimationExportingMode);
    // The time keeper supplies the frame number as the signal's argument and the file handler
    // supplies the name. With the base "oak", frame 7 becomes oak00007.png for an image and
    // oak00007.crs for geometry.
    connect(timeKeeper, &TimeKeeper::grabFrameBuffer, fileHandler, &FileHandler::grabAnimationFrame);
    connect(timeKeeper, &TimeKeeper::grabGeometry, fileHandler, &FileHandler::grabGeometryFrame);
    connect(timeKeeper, &TimeKeeper::sequenceExportStopped, fileHandler, &FileHandler::resetLastNames);
    // This action and the ones for leaf size, growing, spinning and swaying need no dialog or
    // file, so they run slots of the model directly.
    connect(actionSelect_next_tree_parameters_tree_edit_mode, &QAction::triggered,
            currentModel, &EcosystemRender::selectNextTreeSpecies);
    connect(actionEnlarge_leave_size, &QAction::triggered,
            currentModel, &EcosystemRender::actionEnlarge_leave_size);
    connect(actionReduce_leave_size, &QAction::triggered,
            currentModel, &EcosystemRender::actionReduce_leave_size);
    connect(actionGrow_tree, &QAction::triggered, currentModel, &EcosystemRender::actionGrow_tree);
    connect(actionSpin_tree, &QAction::triggered, currentModel, &EcosystemRender::actionSpin_tree);
    connect(actionSway_tree_in_wind, &QAction::triggered,
            currentModel, &EcosystemRender::actionSway_tree_in_wind);
    // Here the direction is reversed: the model is the sender, and it tells the time keeper when
    // tree animation starts and stops.
    connect(currentModel, &EcosystemRender::startTreeAnimation, timeKeeper, &TimeKeeper::startTreeAnimation);
    connect(currentModel, &EcosystemRender::stopTreeAnimation, timeKeeper, &TimeKeeper::stopTreeAnimation);
    connect(actionCompute_more_simulation_steps_per_one_rendered_frame, &QAction::triggered,
            currentModel, &EcosystemRender::actionRender_more_often_skip_less_frames);
    connect(actionCompute_less_simulation_steps_per_one_rendered_frame, &QAction::triggered,
            currentModel, &EcosystemRender::actionRender_less_often_skip_more_frames);

    designHandler = new DesignHandler(this, this, currentModel);
    connectActions<DesignHandler>(designHandler, {
        {actionDesign_strand_distribution, &DesignHandler::actionDesign_strand_distribution},
        {actionDesign_branching_angles, &DesignHandler::actionDesign_branching_angles},
        {actionDesign_branch_absolute_minimal_length, &DesignHandler::actionDesign_branch_absolute_minimal_length},
        {actionDesign_branch_absolute_maximal_length, &DesignHandler::actionDesign_branch_absolute_maximal_length},
        {actionDesign_branch_lenght_scaling, &DesignHandler::actionDesign_branch_lenght_scaling},
        {actionDesign_gravimorphism_impact_distribution,
         &DesignHandler::actionDesign_gravimorphism_impact_distribution},
        {actionAdvanced_tree_properties, &DesignHandler::actionAdvanced_tree_properties},
    });

    viewHandler = new ViewHandler(this, currentModel);
    connectActions<ViewHandler>(viewHandler, {
        {actionShow_ecosystem, &ViewHandler::actionShow_ecosystem},
        {actionDisplay_leaves, &ViewHandler::actionDisplay_leaves},
        {actionColour_uppon, &ViewHandler::actionColour_uppon},
        {actionRender_wireframe, &ViewHandler::actionRender_wireframe},
        {actionHigh_quality_rendering_more_polygons, &ViewHandler::actionHigh_quality_rendering_more_polygons},
        {actionLighting_enabled, &ViewHandler::actionLighting_enabled},
        {actionDisplay_background_sky, &ViewHandler::actionDisplay_background_sky},
        {actionShow_frame_rate, &ViewHandler::actionShow_frame_rate},
        {actionDo_not_draw_trees_ecosystem_mode, &ViewHandler::actionDo_not_draw_trees_ecosystem_mode},
        {actionDo_not_refresh_display_only_run_simulation_ecosystem_mode,
         &ViewHandler::actionDo_not_refresh_display_only_run_simulation_ecosystem_mode},
        {actionShow_ecologic_neighborhood_ecosystem_mode,
         &ViewHandler::actionShow_ecologic_neighborhood_ecosystem_mode},
        {actionDisplay_terrain_normals, &ViewHandler::actionDisplay_terrain_normals},
        {actionDisplay_terrain_inclination, &ViewHandler::actionDisplay_terrain_inclination},
        {actionDisplay_terrain_moisture, &ViewHandler::actionDisplay_terrain_moisture},
        {actionDisplay_terrain_sunniness, &ViewHandler::actionDisplay_terrain_sunniness},
        {actionDisplay_terrain_windiness, &ViewHandler::actionDisplay_terrain_windiness},
        {actionDisplay_terrain_land_markings_S_N_E_W, &ViewHandler::actionDisplay_terrain_land_markings_S_N_E_W},
        {actionDisplay_sun, &ViewHandler::actionDisplay_sun},
    });

    // Made last because its camera animation links need the time keeper.
    navigationHandler = new NavigationHandler(this, this, currentModel);
    connectActions<NavigationHandler>(navigationHandler, {
        {actionForce_camera_position_at_terrain_surface_ecosystem_mode,
         &NavigationHandler::actionForce_camera_position_at_terrain_surface_ecosystem_mode},
        {actionSwitch_to_next_predefined_camera, &NavigationHandler::actionSwitch_to_next_predefined_camera},
        {actionReset_camera_view, &NavigationHandler::actionReset_camera_view},
        {actionMove_up, &NavigationHandler::actionMove_up},
        {actionMove_down, &NavigationHandler::actionMove_down},
        {actionMove_up_more, &NavigationHandler::actionMove_up_more},
        {actionMove_down_more, &NavigationHandler::actionMove_down_more},
        {actionMove_left, &NavigationHandler::actionMove_left},
        {actionMove_left_more, &NavigationHandler::actionMove_left_more},
        {actionMove_right, &NavigationHandler::actionMove_right},
        {actionMove_right_more, &NavigationHandler::actionMove_right_more},
        {actionMove_forward, &NavigationHandler::actionMove_forward},
        {actionMove_backward, &NavigationHandler::actionMove_backward},
        {actionRotate_left, &NavigationHandler::actionRotate_left},
        {actionRotate_right, &NavigationHandler::actionRotate_right},
        {actionRotate_up, &NavigationHandler::actionRotate_up},
        {actionRotate_down, &NavigationHandler::actionRotate_down},
        {actionRotate_in, &NavigationHandler::actionRotate_in},
        {actionRotate_out, &NavigationHandler::actionRotate_out},
        {actionMove_forward_more, &NavigationHandler::actionMove_forward_more},
        {actionMove_backward_more, &NavigationHandler::actionMove_backward_more},
        {actionKeep_camera_position_above_terrain_surface_ecosystem_mode,
         &NavigationHandler::actionKeep_camera_position_above_terrain_surface_ecosystem_mode},
        {action_Navigation_panel, &NavigationHandler::action_Navigation_panel},
        {actionMove_up_less, &NavigationHandler::actionMove_up_less},
        {actionMove_down_less, &NavigationHandler::actionMove_down_less},
        {actionMove_forward_less, &NavigationHandler::actionMove_forward_less},
        {actionMove_backward_less, &NavigationHandler::actionMove_backward_less},
        {actionMove_left_less, &NavigationHandler::actionMove_left_less},
        {actionMove_right_less, &NavigationHandler::actionMove_right_less},
        {actionSave_camera_as_predefined, &NavigationHandler::actionSave_camera_as_predefined},
    });
    // Camera animation is a loop between two objects: the navigation handler asks the time keeper
    // to start or stop, and the time keeper calls back through animateCamera below for the
    // movement itself.
    connect(navigationHandler, &NavigationHandler::startCameraAnimation,
            timeKeeper, &TimeKeeper::startCameraAnimation);
    connect(navigationHandler, &NavigationHandler::stopCameraAnimation,
            timeKeeper, &TimeKeeper::stopCameraAnimation);
    connect(timeKeeper, &TimeKeeper::animateCamera, navigationHandler, &NavigationHandler::animateCamera);
}

// Links one view to the repaint signals, so with three views a single forceRepaint updates all
// three. A handler that is still null is skipped and not linked afterwards, so the first view has
// to announce its model before its context. Qt removes the links when the view is destroyed.
void MainWindow::newGlContextInitialized(OglWidget* view)
{
    if (fileHandler)
        connect(fileHandler, &FileHandler::forceRepaint, view, &OglWidget::updateGL);
    // Used when only the picture has to be drawn again, without a simulation step.
    if (timeKeeper)
        connect(timeKeeper, &TimeKeeper::updateOnlyGL, view, &OglWidget::updateGL);
    if (designHandler)
        connect(designHandler, &DesignHandler::forceRepaint, view, &OglWidget::updateGL);
    if (viewHandler)
        connect(viewHandler, &ViewHandler::forceRepaint, view, &OglWidget::updateGL);
    if (navigationHandler)
        connect(navigationHandler, &NavigationHandler::forceRefresh, view, &OglWidget::updateGL);
}

void MainWindow::on_actionAdd_view_triggered()
{
    // A view without a model would make a second one.
    if (!currentModel)
        return;
    // The dock belongs to the central widget and the view to the dock, so Qt deletes both together
    // with the window.
    QDockWidget* dock = new QDockWidget(centralwidget);
    // The view shares the current model, so a change made through any handler shows here too. It
    // makes no model of its own, which is why newModelCreated is left unconnected.
    OglWidget* view = new OglWidget(dock, currentModel);
    connect(view, &OglWidget::grabCamera, this, &MainWindow::cycleView);
    connect(view, &OglWidget::newGlContextInitialized, this, &MainWindow::newGlContextInitialized);
    dock->setWidget(view);
    vboxLayout->addWidget(dock);
}

void MainWindow::on_actionShow_statistics_triggered()
{
    // The null test comes first, so the model is asked only when there is one. A missing model and
    // a simulation that has not run lead to the same message.
    if (!currentModel || !currentModel->isSimulationRedyAndRunning()) {
        ecosystem::pokaziSporocilo(tr("Error"), tr("First run simulation please."));
        return;
    }
    // Allocated on the heap because show() returns at once and the plot must outlive this slot.
    // Each trigger opens a further plot.
    auto* plot = new EcosystemStatistics(this, currentModel->getEntitiesStatistics());
    // The plot starts from the statistics handed to its constructor and is then kept up to date by
    // these two signals of the model.
    connect(currentModel, &EcosystemRender::nrPlantsLivingChanged, plot, &EcosystemStatistics::nrPlantsLivingChanged);
    connect(currentModel, &EcosystemRender::nrPlantsRenderedChanged, plot,
            &EcosystemStatistics::nrPlantsRenderedChanged);
    plot->show();
}

// The entries are connected by name when the form is built, so they can be
// triggered before the first view has made the model.
void MainWindow::on_actionSet_plant_area_triggered()
{
    if (!currentModel)
        return;
    // Lives on the stack, so the dialog and its links to the model end when this slot returns.
    PlantArea dialog(this);
    // Filled before they are linked: opening the dialog changes nothing.
    dialog.minX->setValue(currentModel->getLupaMinX());
    // A spin box limits a value to its own range. If the model held 120 and the box allowed at
    // most 100, the box would show 100 while the model kept 120, because no link exists yet.
    dialog.maxX->setValue(currentModel->getLupaMaxX());
    dialog.minY->setValue(currentModel->getLupaMinY());
    dialog.maxY->setValue(currentModel->getLupaMaxY());
    // Each change of a box reaches the model at once, while the dialog is still open. The result
    // of runDialog is not used, so however the dialog is closed, nothing is taken back here.
    connect(dialog.minX, &QSpinBox::valueChanged, currentModel, &EcosystemRender::setLupaMinX);
    connect(dialog.maxX, &QSpinBox::valueChanged, currentModel, &EcosystemRender::setLupaMaxX);
    connect(dialog.minY, &QSpinBox::valueChanged, currentModel, &EcosystemRender::setLupaMinY);
    connect(dialog.maxY, &QSpinBox::valueChanged, currentModel, &EcosystemRender::setLupaMaxY);
    runDialog(dialog);
}

void MainWindow::on_actionEdit_random_generator_seeds_triggered()
{
    if (!currentModel)
        return;
    RandomGeneratorSeedsEditor editor(this);
    // Seeds come back through this signal, not through the result of runDialog, so the link has to
    // exist before the dialog runs.
    connect(&editor, &RandomGeneratorSeedsEditor::updateSeeds,
            currentModel, &EcosystemRender::setRandomGeneratorSeeds);
    // The editor starts from the seeds now in use, so the user edits the current values.
    editor.setSeeds(currentModel->getRandomGeneratorSeeds());
    runDialog(editor);
}

// Needs no model, so it works before the first view has made one; the same holds for the About
// dialog below.
void MainWindow::on_actionUsage_triggered()
{
    Help help(this);
    runDialog(help);
}

void MainWindow::on_actionAbout_triggered()
{
    About about(this);
    runDialog(about);
}

void MainWindow::cycleView() {}

} // namespace gui

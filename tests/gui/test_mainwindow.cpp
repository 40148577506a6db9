/*
 * Drives a real main window through the WindowTest fixture and checks how its model, views and
 * handlers are wired together. The tests trigger window actions or emit handler signals directly,
 * then read the result from public fields, from the frames counted on the shared model, or from
 * the message texts gathered in the fixture's messages. Frame counts are compared right after each
 * emit with no event loop run between, so a repaint that was merely queued would fail them.
 */
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/designhandler.h"
#include "gui/filehandler.h"
#include "gui/mainwindow.h"
#include "gui/navigationhandler.h"
#include "gui/oglwidget.h"
#include "gui/timekeeper.h"
#include "gui/viewhandler.h"
#include "mainwindow_fixture.h"

#include <QAction>
#include <QDockWidget>
#include <QCoreApplication>
#include <QLayout>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ecosystem::render::EcosystemRender;
using gui::MainWindow;
using gui::OglWidget;

TEST_F(WindowTest, FirstViewCreatesTheOnlyModelAndTheHandlersBeforeItsContextIsAnnounced)
{
    EXPECT_EQ(window->models.size(), 1u);
    EXPECT_EQ(window->models.front(), window->currentModel);
    EXPECT_EQ(window->oglWidget->currentModel, window->currentModel);
    EXPECT_EQ(window->currentModelNr, 0);
    EXPECT_EQ(window->oglWidget->parentWidget(), window->findChild<QDockWidget*>("dockWidget"));
    // Fatal checks, because the lines below dereference these three pointers.
    ASSERT_NE(window->timeKeeper, nullptr);
    ASSERT_NE(window->viewHandler, nullptr);
    ASSERT_NE(window->navigationHandler, nullptr);
    // The QObject parent decides ownership, so the window deletes the handler; parentWindow is a
    // separate pointer that has to name the same window.
    EXPECT_EQ(window->navigationHandler->parent(), window.get());
    EXPECT_EQ(window->navigationHandler->parentWindow, window.get());
    EXPECT_EQ(window->navigationHandler->model, window->currentModel);
    EXPECT_EQ(window->timeKeeper->parent(), window.get());
    EXPECT_EQ(window->viewHandler->parent(), window.get());
    EXPECT_EQ(window->timeKeeper->model, window->currentModel);
    EXPECT_EQ(window->viewHandler->model, window->currentModel);

    // The handlers' repaint requests were connected when the view announced
    // its context, so the handlers existed by then; each repaints once.
    RenderCounter count(window->currentModel);
    // Totals accumulate over the test: with one view each signal adds exactly one frame, so a
    // duplicate connection shows up as a jump of two.
    emit window->timeKeeper->updateOnlyGL();
    EXPECT_EQ(count.frames, 1);
    emit window->viewHandler->forceRepaint();
    EXPECT_EQ(count.frames, 2);
    emit window->currentModel->modelDataChanged();
    EXPECT_EQ(count.frames, 3);
    emit window->navigationHandler->forceRefresh();
    EXPECT_EQ(count.frames, 4);
    emit window->fileHandler->forceRepaint();
    EXPECT_EQ(count.frames, 5);
}

TEST_F(WindowTest, AddedViewSharesTheModelAndRepaintsOnEveryRequest)
{
    action(*window, "actionAdd_view")->trigger();
    QList<OglWidget*> views = window->findChildren<OglWidget*>();
    ASSERT_EQ(views.size(), 2u);
    // Picks the view that is not the window's own, so the test does not depend on the order
    // findChildren returns.
    OglWidget* added = views[0] == window->oglWidget ? views[1] : views[0];
    EXPECT_EQ(added->currentModel, window->currentModel);
    auto* dock = qobject_cast<QDockWidget*>(added->parentWidget());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->parentWidget(), window->centralWidget());
    // Index 1 places the new dock directly after the first one, which holds index 0.
    EXPECT_EQ(window->centralWidget()->layout()->indexOf(dock), 1);
    // The new view gets its OpenGL context only once events are processed. The counter is created
    // after both waits, so frames painted during start-up stay out of the totals.
    ASSERT_TRUE(runUntil([&] { return added->isValid(); }));
    runFor(50);
    EXPECT_EQ(window->models.size(), 1u);

    RenderCounter count(window->currentModel);
    emit window->currentModel->modelDataChanged();
    // One model feeds two views, so each signal adds two frames: 2, 4, 6 and so on up to 12. An
    // odd total would mean one view missed a request.
    EXPECT_EQ(count.frames, 2);
    emit window->timeKeeper->updateOnlyGL();
    EXPECT_EQ(count.frames, 4);
    emit window->viewHandler->forceRepaint();
    EXPECT_EQ(count.frames, 6);
    emit window->designHandler->forceRepaint();
    EXPECT_EQ(count.frames, 8);
    emit window->navigationHandler->forceRefresh();
    EXPECT_EQ(count.frames, 10);
    emit window->fileHandler->forceRepaint();
    EXPECT_EQ(count.frames, 12);
}

TEST_F(WindowTest, StatisticsBeforeTheFirstStepAskForTheSimulation)
{
    // Precondition for the message: the fixture's model has not been stepped yet.
    ASSERT_FALSE(window->currentModel->isSimulationRedyAndRunning());
    action(*window, "actionShow_statistics")->trigger();
    EXPECT_EQ(messages, std::vector<std::string>{"Error: First run simulation please."});
}

TEST_F(WindowTest, MessagesOfTheWindowAreTranslated)
{
    QTranslator slovenian;
    // A failed load ends the test before the translator is installed.
    ASSERT_TRUE(slovenian.load(":/gui/translations/lunask_sl_SI"));
    QCoreApplication::installTranslator(&slovenian);
    action(*window, "actionShow_statistics")->trigger();
    // A null argument leads to the message that the extensions could not be queried, which must
    // come second in the list.
    window->oglWidget->checkExtensions(nullptr);
    // Texts are looked up when a message is raised, so the translator has to stay installed
    // through both calls and is removed before the comparison.
    QCoreApplication::removeTranslator(&slovenian);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Napaka: Najprej zaženite simulacijo.",
                            "Razširitve OpenGL: Ni bilo mogoče poizvedeti, katere razširitve OpenGL so podprte, "
                            "zato razširitve ne bodo podprte."}));
}

TEST_F(WindowTest, ActionsReachTheirHandlers)
{
    // The view handler: the mode switch; the time keeper: the export mode.
    const bool single = window->currentModel->isSingleRender();
    action(*window, "actionShow_ecosystem")->trigger();
    // Compared with the value read before the trigger, so the check holds whichever mode is the
    // default.
    EXPECT_NE(window->currentModel->isSingleRender(), single);
    action(*window, "actionAnimation_rendering_mode_Sequence_export")->trigger();
    EXPECT_TRUE(window->timeKeeper->animationExportingMode);
    // The same action toggles the run: the first trigger creates the timer, the second clears the
    // pointer again, so null means stopped.
    action(*window, "actionRun_simulation")->trigger();
    EXPECT_NE(window->timeKeeper->simmulationTimer, nullptr);
    action(*window, "actionRun_simulation")->trigger();
    EXPECT_EQ(window->timeKeeper->simmulationTimer, nullptr);
}

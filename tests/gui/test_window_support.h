#ifndef GORVANI_TESTS_GUI_WINDOWSUPPORT_H
#define GORVANI_TESTS_GUI_WINDOWSUPPORT_H

// Helpers of the tests that drive the real main window.

#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/mainwindow.h"
#include "gui/oglwidget.h"
#include "test_oglwidget_support.h"

#include <QAction>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The window's action of that object name.
inline QAction* action(gui::MainWindow& window, const char* name)
{
    QAction* a = window.findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
}

// The frames the model draws: with no tree animation on, every render
// begins by reporting the end of the tree animation.
struct RenderCounter
{
    explicit RenderCounter(ecosystem::render::EcosystemRender* model)
    {
        QObject::connect(model, &ecosystem::render::EcosystemRender::stopTreeAnimation, [this] { ++frames; });
    }
    int frames = 0;
};

// A main window on the screen, active, its first view initialised. The
// messages meant for the user are collected in messages (those of the
// model's making are dropped), never shown.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ecosystem::nastaviPrikazSporocil([this](const QString& title, const QString& text) {
            messages.push_back((title + ": " + text).toStdString());
        });
        window = std::make_unique<gui::MainWindow>();
        ASSERT_TRUE(showAndWait(window.get(), [this] { return window->oglWidget->isValid(); }));
        ASSERT_NE(window->currentModel, nullptr);
        window->activateWindow();
        runFor(100);
        messages.clear();
    }
    void TearDown() override
    {
        window.reset();
        ecosystem::nastaviPrikazSporocil({});
    }

    std::unique_ptr<gui::MainWindow> window;
    std::vector<std::string> messages;
};

#endif

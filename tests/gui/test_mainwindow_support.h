#ifndef GORVANI_TESTS_GUI_MAINWINDOWSUPPORT_H
#define GORVANI_TESTS_GUI_MAINWINDOWSUPPORT_H

// Helpers of the tests that drive the real main window.

#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/mainwindow.h"
#include "gui/oglwidget.h"
#include "test_oglwidget_support.h"

#include <QAction>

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

// A main window on the screen, its first view initialised; the messages it
// would show are collected instead.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ecosystem::nastaviPrikazSporocil([this](const QString& title, const QString& text) {
            messages.push_back((title + ": " + text).toStdString());
        });
        openWindow();
    }
    // Replaces the window with a new one, as the program starts it.
    void openWindow()
    {
        window.reset();
        window = std::make_unique<gui::MainWindow>();
        ASSERT_TRUE(showAndWait(window.get(), [this] { return window->oglWidget->isValid(); }));
        ASSERT_NE(window->currentModel, nullptr);
        runFor(50);
        messages.clear(); // what the model said while it was made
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

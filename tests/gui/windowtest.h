#ifndef GORVANI_TESTS_GUI_WINDOWTEST_H
#define GORVANI_TESTS_GUI_WINDOWTEST_H

// The real main window on the screen, shared by the window tests.

#include "ecosystem/sporocilo.h"
#include "gui/mainwindow.h"
#include "gui/oglwidget.h"
#include "gui/userprompts.h"
#include "test_oglwidget_support.h"

#include <QAction>
#include <QDialog>
#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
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

// Share of the pixels of a rectangle that look like sky (blue or cloud
// white: blue is the strongest channel) or like terrain (green is the
// strongest channel by a margin).
inline double share(const QImage& image, QRect r, bool sky)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (sky)
                n += c.blue() + 5 >= c.red() && c.blue() + 5 >= c.green();
            else
                n += c.green() > c.blue() + 10 && c.green() + 5 >= c.red();
        }
    return double(n) / (r.width() * r.height());
}

// A main window on the screen, its first view initialised; the messages it
// shows are collected as "title: text" instead of being shown.
class WindowTest : public ::testing::Test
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

// The same window, with its file choosers and modal dialogs answered by
// the test: each file question is recorded and gets the next of `answers`
// (an empty name, a cancel, once they are used up); each modal dialog is
// recorded by its object name and handed to `onDialog`, which rejects it
// when not set.
class AnsweredWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        gui::setFileAnswerer([this](const gui::FileQuestion& question) {
            asked.push_back(question);
            if (answers.empty())
                return QString();
            const QString answer = answers.front();
            answers.pop_front();
            return answer;
        });
        gui::setDialogAnswerer([this](QDialog& dialog) {
            dialogs.push_back(dialog.objectName().toStdString());
            return onDialog ? onDialog(dialog) : int(QDialog::Rejected);
        });
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        gui::setFileAnswerer({});
        gui::setDialogAnswerer({});
    }

    // Triggers the action with one answer ready for its file question.
    void trigger(const char* name, const QString& answer = QString())
    {
        answers.push_back(answer);
        action(*window, name)->trigger();
        answers.clear();
    }

    std::vector<gui::FileQuestion> asked;
    std::deque<QString> answers;
    std::vector<std::string> dialogs;
    std::function<int(QDialog&)> onDialog;
};

#endif

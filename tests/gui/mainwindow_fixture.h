#ifndef GORVANI_TESTS_GUI_MAINWINDOWFIXTURE_H
#define GORVANI_TESTS_GUI_MAINWINDOWFIXTURE_H

// The real main window on the screen, as the program shows it, with the
// messages it shows to the user recorded and its modal dialogs answered by
// the test.

#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"
#include "gui/mainwindow.h"
#include "gui/oglwidget.h"
#include "gui/userprompts.h"
#include "test_oglwidget_support.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Makes the window the active one, as the application sees it (the toolkit
// learns it a little after the window system), and says whether it is.
inline bool activate(QWidget* window)
{
    window->activateWindow();
    return runUntil([window] { return QApplication::activeWindow() == window; });
}

// What the X display shows of a widget.
inline QImage onScreen(QWidget* w)
{
    const QPoint origin = w->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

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

// A main window on the screen, its first view initialised.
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
        window->activateWindow();
        runFor(100);
        messages.clear(); // what the model said while it was made
    }
    void TearDown() override
    {
        gui::setDialogAnswerer({});
        window.reset();
        ecosystem::nastaviPrikazSporocil({});
    }

    // The window's modal dialogs are answered by act: each dialog is shown
    // on the screen (a child of the main window) and handed to it, and what act leaves as the dialog's
    // result is what the modal run returns. The dialogs are counted.
    void answerDialogs(std::function<void(QDialog&)> act)
    {
        gui::setDialogAnswerer([this, act](QDialog& dialog) {
            ++dialogsRun;
            EXPECT_EQ(dialog.parentWidget(), window.get());
            dialog.show();
            EXPECT_TRUE(activate(&dialog));
            act(dialog);
            return dialog.result();
        });
    }

    std::unique_ptr<gui::MainWindow> window;
    std::vector<std::string> messages;
    int dialogsRun = 0;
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

#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "ecosystem/sporocilo.h"
#include "gui/mainwindow.h"
#include "gui/oglwidget.h"
#include "gui/timekeeper.h"
#include "test_oglwidget_support.h"
#include "mainwindow_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using gui::MainWindow;

namespace {

// Sends what is written to standard output into a file while it lives.
class CapturedStdout
{
public:
    CapturedStdout() : path_("/tmp/gorvani-stdout-XXXXXX")
    {
        std::cout.flush();
        std::fflush(stdout);
        const int fd = mkstemp(path_.data());
        saved_ = dup(1);
        dup2(fd, 1);
        close(fd);
    }
    ~CapturedStdout()
    {
        restore();
        std::remove(path_.c_str());
    }
    // Restores standard output and returns the lines written meanwhile.
    std::vector<std::string> lines()
    {
        restore();
        std::ifstream in(path_);
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::cout.flush();
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
        saved_ = -1;
    }
    std::string path_;
    int saved_ = -1;
};

class RunTest : public WindowTest
{
protected:
    int stepNr() const { return window->currentModel->ecosystemSimulation->simulationStepNr; }
};

} // namespace

TEST_F(RunTest, FirstEcosystemFrameShowsSkyAboveAndTerrainBelow)
{
    window->oglWidget->updateGL();
    const QImage frame = window->oglWidget->grabFrameBuffer();
    ASSERT_FALSE(frame.isNull());
    const int w = frame.width(), h = frame.height();
    EXPECT_GT(share(frame, QRect(0, 0, w, h / 8), true), 0.9);
    EXPECT_GT(share(frame, QRect(0, h * 7 / 8, w, h / 8), false), 0.9);
}

TEST_F(RunTest, F5RunsStepsThatPrintTheirLogAndRepaintUntilF5Again)
{
    window->oglWidget->updateGL();
    const QImage before = window->oglWidget->grabFrameBuffer();
    ASSERT_FALSE(window->currentModel->isSimulationRedyAndRunning());
    int steps = 0;
    QObject::connect(window->currentModel, &ecosystem::render::EcosystemRender::nrPlantsLivingChanged,
                     [&] { ++steps; });

    std::vector<std::string> lines;
    {
        CapturedStdout out;
        QTest::keyClick(window->oglWidget, Qt::Key_F5);
        EXPECT_NE(window->timeKeeper->simmulationTimer, nullptr);
        // At least five steps, and on until the plants show (young plants
        // are small and may take some steps to cover a pixel).
        runUntil([&] { return steps >= 5 && (steps >= 300 || window->oglWidget->grabFrameBuffer() != before); },
                 120000);
        QTest::keyClick(window->oglWidget, Qt::Key_F5);
        EXPECT_EQ(window->timeKeeper->simmulationTimer, nullptr);
        lines = out.lines();
    }
    ASSERT_GE(steps, 5);
    EXPECT_TRUE(window->currentModel->isSimulationRedyAndRunning());

    // One log line per step, numbered 1, 2, 3, ... (frame-rate lines may
    // come between), and the simulation is at the last of them.
    std::vector<int> logged;
    for (const std::string& line : lines)
        if (!line.empty() && line[0] == '@')
            logged.push_back(std::stoi(line.substr(1)));
    ASSERT_EQ(int(logged.size()), steps);
    for (int i = 0; i < steps; ++i)
        EXPECT_EQ(logged[i], 1 + i);
    EXPECT_EQ(stepNr(), steps);

    // Stopped: no further step, and a new start goes on from there.
    const int stoppedAt = steps;
    runFor(100);
    EXPECT_EQ(stepNr(), stoppedAt);
    EXPECT_EQ(steps, stoppedAt);
    QTest::keyClick(window->oglWidget, Qt::Key_F5);
    EXPECT_NE(window->timeKeeper->simmulationTimer, nullptr);
    {
        CapturedStdout quiet;
        runUntil([&] { return stepNr() > stoppedAt; });
    }
    QTest::keyClick(window->oglWidget, Qt::Key_F5);
    EXPECT_GT(stepNr(), stoppedAt);

    // The view was repainted with the plants that appeared.
    const QImage after = window->oglWidget->grabFrameBuffer();
    EXPECT_NE(before, after);
}

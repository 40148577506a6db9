/*
 * Runs a time keeper on a real event loop and checks which signals it emits, in which order and
 * with which frame numbers. A recorder turns the signals into one list of texts; a test starts an
 * animation or the simulation, lets the loop run until enough entries have arrived, stops it and
 * compares the start of the list. The frame number is shared by the tree, simulation and forced
 * updates, so the expected numbers depend on everything run earlier in the same test. The last
 * tests cover timer lifetime: a stop clears the keeper's pointer at once, while the timer object
 * goes only when the loop runs again.
 */
#include "gui/timekeeper.h"
#include "test_oglwidget_support.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using gui::actionhandling::TimeKeeper;

namespace {

// Records every signal of a time keeper as a short text, in order.
struct Recorder
{
    // The lambdas have no context object, so they run directly inside each emit and the log keeps
    // the emission order. They hold this recorder's address for as long as the keeper lives, so
    // the keeper must not emit once the recorder is gone.
    explicit Recorder(TimeKeeper& keeper)
    {
        QObject::connect(&keeper, &TimeKeeper::updateOnlyGL, [this] { log.push_back("paint"); });
        QObject::connect(&keeper, &TimeKeeper::updateSimulationAndGL, [this] { log.push_back("step"); });
        QObject::connect(&keeper, &TimeKeeper::grabFrameBuffer,
                         [this](int nr) { log.push_back("image " + std::to_string(nr)); });
        QObject::connect(&keeper, &TimeKeeper::grabGeometry,
                         [this](int nr) { log.push_back("geometry " + std::to_string(nr)); });
        QObject::connect(&keeper, &TimeKeeper::sequenceExportStopped, [this] { log.push_back("stopped"); });
        QObject::connect(&keeper, &TimeKeeper::animateTree, [this] { log.push_back("tree"); });
        QObject::connect(&keeper, &TimeKeeper::animateCamera, [this] { log.push_back("camera"); });
    }
    // Capped at the log's length: a log shorter than n gives a shorter list and a failed
    // comparison, not a read past the end. Entries beyond n, from further ticks, are ignored.
    std::vector<std::string> first(size_t n) const
    {
        return std::vector<std::string>(log.begin(), log.begin() + std::min(n, log.size()));
    }
    std::vector<std::string> log;
};

// Counts the timer objects the keeper still owns, including stopped ones awaiting deletion, which
// the keeper's own pointers no longer show.
int timerChildren(const TimeKeeper& keeper)
{
    return keeper.findChildren<QTimer*>().size();
}

} // namespace

TEST(TimeKeeper, StartsWithoutTimersAndExportOff)
{
    TimeKeeper keeper(nullptr, nullptr);
    EXPECT_FALSE(keeper.animationExportingMode);
    EXPECT_EQ(keeper.animationFrameNumber, 0);
    EXPECT_EQ(keeper.treeTimer, nullptr);
    EXPECT_EQ(keeper.cameraTimer, nullptr);
    EXPECT_EQ(keeper.simmulationTimer, nullptr);
}

TEST(TimeKeeper, TreeTicksInExportModeNumberGeometryBeforeAndImageAfterEachRepaint)
{
    TimeKeeper keeper(nullptr, nullptr);
    Recorder rec(keeper);
    keeper.toggleAnimationExportingMode();
    keeper.startTreeAnimation();
    ASSERT_NE(keeper.treeTimer, nullptr);
    EXPECT_EQ(keeper.treeTimer->interval(), 20);
    EXPECT_FALSE(keeper.treeTimer->isSingleShot());
    // A tick logs four entries and uses two numbers, so eight entries are two ticks: 0 and 1, then
    // 2 and 3.
    ASSERT_TRUE(runUntil([&] { return rec.log.size() >= 8; }));
    keeper.stopTreeAnimation();
    EXPECT_EQ(rec.first(8), (std::vector<std::string>{"tree", "geometry 0", "paint", "image 1",
                                                      "tree", "geometry 2", "paint", "image 3"}));
}

TEST(TimeKeeper, SimulationTicksInExportModeNumberImagesOnly)
{
    TimeKeeper keeper(nullptr, nullptr);
    Recorder rec(keeper);
    keeper.toggleAnimationExportingMode();
    keeper.toggleRunSimulation();
    ASSERT_NE(keeper.simmulationTimer, nullptr);
    EXPECT_EQ(keeper.simmulationTimer->interval(), 0);
    ASSERT_TRUE(runUntil([&] { return rec.log.size() >= 6; }));
    keeper.toggleRunSimulation();
    EXPECT_EQ(keeper.simmulationTimer, nullptr);
    EXPECT_EQ(rec.first(6), (std::vector<std::string>{"step", "image 0", "step", "image 1",
                                                      "step", "image 2"}));
    // Stopped: no further step once the loop has run again.
    const size_t n = rec.log.size();
    // At interval 0 a timer still running would fire over and over during this wait, so an
    // unchanged log length proves the stop.
    runFor(100);
    EXPECT_EQ(rec.log.size(), n);
}

TEST(TimeKeeper, CameraTicksAnimateThenRepaint)
{
    TimeKeeper keeper(nullptr, nullptr);
    Recorder rec(keeper);
    keeper.startCameraAnimation();
    ASSERT_NE(keeper.cameraTimer, nullptr);
    EXPECT_EQ(keeper.cameraTimer->interval(), 10);
    ASSERT_TRUE(runUntil([&] { return rec.log.size() >= 4; }));
    keeper.stopCameraAnimation();
    EXPECT_EQ(rec.first(4), (std::vector<std::string>{"camera", "paint", "camera", "paint"}));
}

TEST(TimeKeeper, FrameNumberCountsAcrossTimersUntilExportIsSwitchedOff)
{
    TimeKeeper keeper(nullptr, nullptr);
    Recorder rec(keeper);
    keeper.toggleAnimationExportingMode(); // on: emits nothing
    EXPECT_TRUE(rec.log.empty());
    keeper.forceUpdateGl();       // geometry 0, image 1
    keeper.toggleRunSimulation(); // image 2 at the first step
    // The counter holds the next number to give out: after geometry 0, image 1 and image 2 it
    // stands at 3.
    ASSERT_TRUE(runUntil([&] { return keeper.animationFrameNumber >= 3; }));
    keeper.toggleRunSimulation();
    EXPECT_EQ(rec.first(5), (std::vector<std::string>{"geometry 0", "paint", "image 1", "step", "image 2"}));

    rec.log.clear();
    keeper.toggleAnimationExportingMode(); // off
    EXPECT_EQ(keeper.animationFrameNumber, 0);
    EXPECT_EQ(rec.log, std::vector<std::string>{"stopped"});
    keeper.forceUpdateGl(); // without the export mode only the repaint
    EXPECT_EQ(rec.log, (std::vector<std::string>{"stopped", "paint"}));
    EXPECT_EQ(keeper.animationFrameNumber, 0);
}

TEST(TimeKeeper, StartingTwiceMakesOneTimerAndStoppingWhenStoppedIsHarmless)
{
    TimeKeeper keeper(nullptr, nullptr);
    keeper.stopTreeAnimation();
    keeper.stopCameraAnimation();
    EXPECT_EQ(timerChildren(keeper), 0);

    keeper.startTreeAnimation();
    QTimer* first = keeper.treeTimer;
    keeper.startTreeAnimation();
    EXPECT_EQ(keeper.treeTimer, first);
    keeper.startCameraAnimation();
    keeper.startCameraAnimation();
    EXPECT_EQ(timerChildren(keeper), 2);

    keeper.stopTreeAnimation();
    keeper.stopTreeAnimation();
    keeper.stopCameraAnimation();
    EXPECT_EQ(keeper.treeTimer, nullptr);
    EXPECT_EQ(keeper.cameraTimer, nullptr);
    // The pointers are already null here, but the timer objects remain children until the loop has
    // deleted them.
    ASSERT_TRUE(runUntil([&] { return timerChildren(keeper) == 0; }, 2000));
}

TEST(TimeKeeper, TimerStoppedInsideItsOwnTickIsReleasedLaterAndCanStartAgain)
{
    TimeKeeper keeper(nullptr, nullptr);
    // Turns null by itself when the timer is destroyed, which is how the deletion is observed.
    QPointer<QTimer> stopped;
    bool aliveRightAfterStop = false;
    int paints = 0;
    // As the model does: the paint of a tree tick reports the end of the
    // animation.
    QObject::connect(&keeper, &TimeKeeper::updateOnlyGL, [&] {
        ++paints;
        if (!stopped) {
            stopped = keeper.treeTimer;
            keeper.stopTreeAnimation();
            // The timer's own timeout is still being delivered here, so it must be inactive yet
            // not destroyed.
            aliveRightAfterStop = !stopped.isNull() && !stopped->isActive();
        }
    });
    keeper.startTreeAnimation();
    // The pointer is also null before the first tick, so the paint count is needed to tell "not
    // yet started" from "deleted".
    ASSERT_TRUE(runUntil([&] { return paints > 0 && stopped.isNull(); }));
    EXPECT_TRUE(aliveRightAfterStop);
    EXPECT_EQ(keeper.treeTimer, nullptr);
    EXPECT_EQ(paints, 1);

    keeper.startTreeAnimation();
    EXPECT_NE(keeper.treeTimer, nullptr);
    EXPECT_TRUE(keeper.treeTimer->isActive());
    keeper.stopTreeAnimation();
}

TEST(TimeKeeper, CameraTimerStoppedByItsOwnAnimationTickStillRepaintsThatTick)
{
    TimeKeeper keeper(nullptr, nullptr);
    Recorder rec(keeper);
    // Connected after the recorder, so "camera" is logged before the stop runs. The stop thus
    // falls between the two signals of one tick, and the repaint must still follow.
    QObject::connect(&keeper, &TimeKeeper::animateCamera, &keeper, &TimeKeeper::stopCameraAnimation);
    keeper.startCameraAnimation();
    ASSERT_TRUE(runUntil([&] { return !rec.log.empty() && timerChildren(keeper) == 0; }));
    runFor(100);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"camera", "paint"}));
}

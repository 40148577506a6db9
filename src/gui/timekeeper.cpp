/*
 * Turns timer ticks into signals in a fixed order. Tree and camera ticks emit their animation step
 * and then go through forceUpdateGl(), while the simulation tick emits a single signal for step
 * and repaint. In export mode these paths also emit grab requests numbered from one shared
 * counter. A timer's pointer doubles as its running flag, set by runTimer() and cleared by
 * releaseTimer(). The order holds only for directly connected receivers, since a queued one would
 * run after the signals that follow.
 */
#include "gui/timekeeper.h"

#include <QTimer>

namespace gui {
namespace actionhandling {

namespace {
const int treeIntervalMs = 20;
const int cameraIntervalMs = 10;
const int simulationIntervalMs = 0; // a tick whenever the event loop is idle
}

TimeKeeper::TimeKeeper(QObject* parent, ecosystem::render::EcosystemRender* model)
    : QObject(parent),
      model(model),
      animationExportingMode(false),
      animationFrameNumber(0),
      treeTimer(nullptr),
      cameraTimer(nullptr),
      simmulationTimer(nullptr)
{
}

// Running timers are Qt children and go with the time keeper.
TimeKeeper::~TimeKeeper() = default;

void TimeKeeper::setCurrentModel(ecosystem::render::EcosystemRender* model)
{
    this->model = model;
}

void TimeKeeper::toggleAnimationExportingMode()
{
    animationExportingMode = !animationExportingMode;
    if (!animationExportingMode) {
        // Reset before the signal, so its receivers already see 0 and the next sequence starts
        // there.
        animationFrameNumber = 0;
        emit sequenceExportStopped();
    }
}

// Geometry and image each take a number: starting at 6, the geometry gets 6, the image 7, and the
// counter ends at 8.
void TimeKeeper::forceUpdateGl()
{
    // The geometry export is only armed here; the repaint writes it. The
    // image is grabbed after the repaint, from the frame just drawn.
    if (animationExportingMode)
        emit grabGeometry(animationFrameNumber++);
    emit updateOnlyGL();
    if (animationExportingMode)
        emit grabFrameBuffer(animationFrameNumber++);
}

void TimeKeeper::toggleRunSimulation()
{
    if (simmulationTimer)
        releaseTimer(simmulationTimer);
    else
        runTimer(simmulationTimer, simulationIntervalMs, &TimeKeeper::simmulationTimerUpdate);
}

void TimeKeeper::startTreeAnimation()
{
    runTimer(treeTimer, treeIntervalMs, &TimeKeeper::treeTimerUpdate);
}

void TimeKeeper::stopTreeAnimation()
{
    releaseTimer(treeTimer);
}

void TimeKeeper::startCameraAnimation()
{
    runTimer(cameraTimer, cameraIntervalMs, &TimeKeeper::cameraTimerUpdate);
}

void TimeKeeper::stopCameraAnimation()
{
    releaseTimer(cameraTimer);
}

void TimeKeeper::treeTimerUpdate()
{
    emit animateTree();
    forceUpdateGl();
}

void TimeKeeper::cameraTimerUpdate()
{
    emit animateCamera();
    forceUpdateGl();
}

void TimeKeeper::simmulationTimerUpdate()
{
    emit updateSimulationAndGL();
    if (animationExportingMode)
        emit grabFrameBuffer(animationFrameNumber++);
}

// The pointer comes by reference, so the member itself is set and a second start finds it.
void TimeKeeper::runTimer(QTimer*& timer, int intervalMs, void (TimeKeeper::*tick)())
{
    if (timer)
        return;
    timer = new QTimer(this);
    timer->setSingleShot(false);
    connect(timer, &QTimer::timeout, this, tick);
    timer->start(intervalMs);
}

void TimeKeeper::releaseTimer(QTimer*& timer)
{
    if (!timer)
        return;
    timer->stop();
    timer->deleteLater();
    // Cleared now, not at deletion, so a restart can create a new timer while the old one still
    // awaits deletion.
    timer = nullptr;
}

} // namespace actionhandling
} // namespace gui

#ifndef GUI_TIMEKEEPER_H
#define GUI_TIMEKEEPER_H

#include <QObject>

class QTimer;

namespace ecosystem {
namespace render {
class EcosystemRender;
}
}

namespace gui {
namespace actionhandling {

// Owns the program's three repeating timers and the frame counter of the
// sequence export. The simulation timer (0 ms) runs one simulation step
// whenever the event loop is idle; the tree timer (20 ms) repaints while the
// selected tree grows, spins or sways; the camera timer (10 ms) drives the
// damped camera motion. Each timer exists only while it runs. The time keeper
// reaches the model and the other handlers only through its signals, which
// the main window connects.
class TimeKeeper : public QObject
{
    Q_OBJECT

public:
    TimeKeeper(QObject* parent, ecosystem::render::EcosystemRender* model);
    ~TimeKeeper() override;

    ecosystem::render::EcosystemRender* model; // not owned; stored only
    bool animationExportingMode;               // the sequence export is on
    int animationFrameNumber;                  // number of the next exported frame
    QTimer* treeTimer;                         // null while stopped
    QTimer* cameraTimer;                       // null while stopped
    QTimer* simmulationTimer;                  // null while stopped

signals:
    void updateOnlyGL();
    void updateSimulationAndGL();
    void grabFrameBuffer(int frameNr);
    void grabGeometry(int frameNr);
    void sequenceExportStopped();
    void animateTree();
    void animateCamera();

public slots:
    void setCurrentModel(ecosystem::render::EcosystemRender* model);
    void toggleAnimationExportingMode();
    void forceUpdateGl();
    void toggleRunSimulation();
    void startTreeAnimation();
    void stopTreeAnimation();
    void startCameraAnimation();
    void stopCameraAnimation();

protected slots:
    void treeTimerUpdate();
    void cameraTimerUpdate();
    void simmulationTimerUpdate();

private:
    // Creates a repeating timer with this object as parent, its timeout()
    // going to the tick slot, and starts it; does nothing when it runs.
    void runTimer(QTimer*& timer, int intervalMs, void (TimeKeeper::*tick)());
    // Stops a running timer at once and releases it once control is back in
    // the event loop: timers are often stopped from inside their own tick.
    static void releaseTimer(QTimer*& timer);
};

} // namespace actionhandling
} // namespace gui

#endif

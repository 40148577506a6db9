// Frames of the model object in an offscreen 800 by 600 context: the
// ecosystem from the default camera after 50 and after 150 simulation steps
// (with and without the trees drawn), and the tree edit frame of each of the
// five species.
#include "ecosystem/render/camera.h"
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/render/levelofdetail.h"
#include "ecosystem/render/objectculling.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "ecosystem/sporocilo.h"
#include "gui/oglwidget.h"
#include "quiet.h"
#include "support/offscreengl.h"
#include "vilgo/vilgo.h"

#include <GL/glu.h>
#include <benchmark/benchmark.h>

#include <array>
#include <iostream>
#include <memory>

using ecosystem::render::EcosystemRender;

namespace {

// The GL state and projection that the program's view sets.
void setUpLikeTheView()
{
    gui::OglWidget::setupGlState();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(90, 1.0, 1, 30000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// One model for all the benchmarks, simulated forward as they ask.
struct Scene
{
    Scene() : gl(800, 600)
    {
        ecosystem::nastaviPrikazSporocil([](const QString& t, const QString& b) {
            std::cerr << t.toStdString() << ": " << b.toStdString() << std::endl;
        });
        setUpLikeTheView();
        Quiet quiet;
        model = std::make_unique<EcosystemRender>(gl.context(), nullptr);
        model->showFPS = false;
    }

    void stepTo(int step)
    {
        Quiet quiet;
        while (model->ecosystemSimulation->simulationStepNr < step)
            model->simulateNextStepAndUpdateGL();
    }

    OffscreenGl gl;
    std::unique_ptr<EcosystemRender> model;
};

Scene& scene()
{
    static Scene s;
    return s;
}

// What the plant pass will draw from the default camera: the visible
// plants and the histogram of their levels of detail.
void countVisible(EcosystemRender& model, benchmark::State& state)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    model.getCurrentCamera()->setupEcosystemCamera();
    vilgo::Matrika m, p, pm;
    glGetFloatv(GL_MODELVIEW_MATRIX, m.el);
    glGetFloatv(GL_PROJECTION_MATRIX, p.el);
    glPushMatrix();
    glLoadMatrixf(p.el);
    glMultMatrixf(m.el);
    glGetFloatv(GL_MODELVIEW_MATRIX, pm.el);
    glPopMatrix();
    ecosystem::render::CObjectCulling culling;
    culling.setMatrix(pm);
    ecosystem::render::CLevelOfDetail lod;
    vilgo::Tocka eye(model.camera->x, model.camera->y, model.camera->z);
    lod.setCameraPosition(eye);
    std::array<int, 10> levels{};
    int alive = 0, drawn = 0;
    for (auto& species : model.ecosystemSimulation->rastlinskeVrste)
        for (auto& plant : species.ziviPrimerkiTeVrste) {
            ++alive;
            if (!culling.containsSphere(plant.pozicija3D + vilgo::Tocka(0, 2.5f, 0), 5.0f))
                continue;
            ++drawn;
            ++levels[lod.getLODcase(plant.pozicija3D)];
        }
    state.counters["alive"] = alive;
    state.counters["drawn"] = drawn;
    for (int k = 0; k < 10; ++k)
        state.counters["lod" + std::to_string(k)] = levels[k];
}

void BM_EcosystemFrame(benchmark::State& state, int steps, bool trees)
{
    Scene& s = scene();
    s.gl.makeCurrent();
    s.stepTo(steps);
    EcosystemRender& model = *s.model;
    model.getCurrentCamera()->reset();
    model.singleRender = false;
    model.doNotDrawTrees = !trees;
    for (auto _ : state) {
        model.render();
        glFinish();
    }
    countVisible(model, state);
    model.doNotDrawTrees = false;
}

void BM_TreeEditFrame(benchmark::State& state)
{
    Scene& s = scene();
    s.gl.makeCurrent();
    EcosystemRender& model = *s.model;
    const int look = int(state.range(0));
    vilgo::Vilgo* selected = model.izbranoVilgo;
    const int index = model.indexIzbranegaVilgesa;
    model.izbranoVilgo = model.izglediVilgesnihVrst[look];
    model.indexIzbranegaVilgesa = look;
    // The whole tree, as the mode switch leaves it: an ecosystem frame
    // before has set the look's growth to that of its last plant.
    model.izbranoVilgo->pogled.animateGrow = false;
    model.izbranoVilgo->pogled.wireframe = false;
    model.izbranoVilgo->pogled.orbit = 0.0;
    model.singleRender = true;
    for (auto _ : state) {
        model.render();
        glFinish();
    }
    model.singleRender = false;
    model.izbranoVilgo = selected;
    model.indexIzbranegaVilgesa = index;
}

} // namespace

// In this order: the simulation only moves forward.
BENCHMARK_CAPTURE(BM_EcosystemFrame, step50, 50, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EcosystemFrame, step50_withoutTrees, 50, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EcosystemFrame, step150, 150, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EcosystemFrame, step150_withoutTrees, 150, false)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeEditFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// One frame of the default tree (1000 strands), regenerated and drawn as in
// the program, against a replay of the same frame's quads (every segment
// side and leaf of its export) from a prebuilt array, in immediate mode, in
// the same 512 by 512 offscreen context and state.
#include "support/offscreengl.h"
#include "vilgo/vilgo.h"
#include "vilgo_tree/crs.h"

#include <QTemporaryDir>

#include <GL/gl.h>
#include <GL/glu.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Okolje
{
    OffscreenGl gl{512, 512};
    GLuint teksture[2] = {0, 0};

    Okolje()
    {
        glGenTextures(2, teksture);
        std::vector<unsigned char> slika(64 * 64 * 4);
        for (int i = 0; i < 2; ++i) {
            for (size_t k = 0; k < slika.size(); ++k)
                slika[k] = static_cast<unsigned char>((k * (i + 3)) % 251);
            glBindTexture(GL_TEXTURE_2D, teksture[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, slika.data());
        }
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45.0, 1.0, 0.1, 100.0);
        glMatrixMode(GL_MODELVIEW);
    }
};

// Made once and never destroyed: the context must not outlive the
// application object, which goes first at exit.
Okolje& okolje()
{
    static Okolje* o = new Okolje;
    o->gl.makeCurrent();
    return *o;
}

// Where the exports go; removed at exit.
QString izvoznaDatoteka(const char* ime)
{
    static QTemporaryDir mapa;
    return mapa.filePath(ime);
}

std::unique_ptr<vilgo::Vilgo> novoDrevo(bool visoka)
{
    Okolje& o = okolje();
    auto v = std::make_unique<vilgo::Vilgo>();
    v->createKvadraticnePloskve();
    v->pogled.textureNames[0] = o.teksture[0];
    v->pogled.textureNames[1] = o.teksture[1];
    v->reloadIdTextures(true, true);
    v->pogled.highQualityRendering = visoka;
    return v;
}

// One frame as the program draws it: centred at full detail, or at a level
// of detail at a plant's place.
void okvir(vilgo::Vilgo& v, int lod)
{
    if (lod == 0) {
        v.drawSingleTreeCentered(-5, 0, -20, 0, 0);
    } else {
        glClearColor(68.0f / 255, 121.0f / 255, 137.0f / 255, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, -5, -20);
        v.drawSingleTreeAwayLOD(lod);
    }
}

std::vector<Zapis> izvozi(vilgo::Vilgo& v, int lod)
{
    const std::string ime = izvoznaDatoteka("okvir.crs").toStdString();
    v.markSerializingToFile(ime);
    okvir(v, lod);
    return preberiCrs(ime);
}

void stevci(benchmark::State& state, const std::vector<Zapis>& z)
{
    state.counters["segments"] = prestej(z, 'B');
    state.counters["leaves"] = prestej(z, 'L');
    size_t quads = 0;
    for (const Zapis& r : z)
        quads += r.tocke.size() / 4;
    state.counters["quads"] = static_cast<double>(quads);
}

// Arguments: level of detail, high quality.
void BM_TreeFrame(benchmark::State& state)
{
    const int lod = static_cast<int>(state.range(0));
    auto v = novoDrevo(state.range(1) != 0);
    stevci(state, izvozi(*v, lod));
    for (auto _ : state) {
        okvir(*v, lod);
        glFinish();
    }
}
BENCHMARK(BM_TreeFrame)->Args({0, 0})->Args({0, 1})->Args({5, 0})->Unit(benchmark::kMillisecond);

void BM_TreeFrameExport(benchmark::State& state)
{
    auto v = novoDrevo(state.range(1) != 0);
    const int lod = static_cast<int>(state.range(0));
    const std::string ime = izvoznaDatoteka("izvoz.crs").toStdString();
    stevci(state, izvozi(*v, lod));
    for (auto _ : state) {
        v->markSerializingToFile(ime);
        okvir(*v, lod);
        glFinish();
    }
}
BENCHMARK(BM_TreeFrameExport)->Args({0, 0})->Unit(benchmark::kMillisecond);

// The baseline: the same frame's quads from an array, in the frame's state
// (the state a frame leaves is the state it draws in), under the same view.
void BM_TreeReplay(benchmark::State& state)
{
    const int lod = static_cast<int>(state.range(0));
    auto v = novoDrevo(state.range(1) != 0);
    const std::vector<Zapis> z = izvozi(*v, lod);
    stevci(state, z);
    std::vector<float> oglisca;
    for (const Zapis& r : z)
        for (const vilgo::Tocka& t : r.tocke) {
            oglisca.push_back(t.x);
            oglisca.push_back(t.y);
            oglisca.push_back(t.z);
        }
    okvir(*v, lod); // leaves the frame's drawing state in force
    glBindTexture(GL_TEXTURE_2D, okolje().teksture[0]);
    const size_t n = oglisca.size() / 3;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, -5, -20);
        glColor3f(1, 1, 1);
        glBegin(GL_QUADS);
        for (size_t i = 0; i < n; ++i)
            glVertex3fv(&oglisca[3 * i]);
        glEnd();
        glFinish();
    }
}
BENCHMARK(BM_TreeReplay)->Args({0, 0})->Args({0, 1})->Args({5, 0})->Unit(benchmark::kMillisecond);

// The same quads, but each record drawn under a matrix of its own (a push
// and a pop around it), as the frame draws each segment and leaf: what the
// GL spends on one draw per record.
void BM_TreeReplayPerRecord(benchmark::State& state)
{
    const int lod = static_cast<int>(state.range(0));
    auto v = novoDrevo(state.range(1) != 0);
    const std::vector<Zapis> z = izvozi(*v, lod);
    stevci(state, z);
    okvir(*v, lod);
    glBindTexture(GL_TEXTURE_2D, okolje().teksture[0]);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, -5, -20);
        glColor3f(1, 1, 1);
        for (const Zapis& r : z) {
            glPushMatrix();
            glBegin(GL_QUADS);
            for (const vilgo::Tocka& t : r.tocke)
                glVertex3f(t.x, t.y, t.z);
            glEnd();
            glPopMatrix();
        }
        glFinish();
    }
}
BENCHMARK(BM_TreeReplayPerRecord)->Args({0, 0})->Args({0, 1})->Args({5, 0})->Unit(benchmark::kMillisecond);

// Not a target, a bound: the frame's own GL command stream (compiled into a
// display list while one frame is drawn) called back without generating
// anything. Its cost is what the GL spends on the frame's many small draws,
// each under its own matrix.
void BM_TreeListReplay(benchmark::State& state)
{
    const int lod = static_cast<int>(state.range(0));
    auto v = novoDrevo(state.range(1) != 0);
    stevci(state, izvozi(*v, lod));
    const GLuint seznam = glGenLists(1);
    glNewList(seznam, GL_COMPILE_AND_EXECUTE);
    okvir(*v, lod);
    glEndList();
    for (auto _ : state) {
        glCallList(seznam);
        glFinish();
    }
    glDeleteLists(seznam, 1);
}
BENCHMARK(BM_TreeListReplay)->Args({0, 0})->Args({0, 1})->Args({5, 0})->Unit(benchmark::kMillisecond);

} // namespace

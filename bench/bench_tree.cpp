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

struct Environment
{
    OffscreenGl gl{512, 512};
    GLuint textures[2] = {0, 0};

    Environment()
    {
        glGenTextures(2, textures);
        std::vector<unsigned char> image(64 * 64 * 4);
        for (int i = 0; i < 2; ++i) {
            for (size_t k = 0; k < image.size(); ++k)
                image[k] = static_cast<unsigned char>((k * (i + 3)) % 251);
            glBindTexture(GL_TEXTURE_2D, textures[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
        }
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45.0, 1.0, 0.1, 100.0);
        glMatrixMode(GL_MODELVIEW);
    }
};

// Made once and never destroyed: the context must not outlive the
// application object, which goes first at exit.
Environment& environment()
{
    static Environment* o = new Environment;
    o->gl.makeCurrent();
    return *o;
}

// Where the exports go; removed at exit.
QString exportFile(const char* name)
{
    static QTemporaryDir folder;
    return folder.filePath(name);
}

std::unique_ptr<vilgo::Vilgo> newTree(bool high)
{
    Environment& o = environment();
    auto v = std::make_unique<vilgo::Vilgo>();
    v->createKvadraticnePloskve();
    v->pogled.textureNames[0] = o.textures[0];
    v->pogled.textureNames[1] = o.textures[1];
    v->reloadIdTextures(true, true);
    v->pogled.highQualityRendering = high;
    return v;
}

// One frame as the program draws it: centred at full detail, or at a level
// of detail at a plant's place.
void frame(vilgo::Vilgo& v, int lod)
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

std::vector<Record> exportRecords(vilgo::Vilgo& v, int lod)
{
    const std::string name = exportFile("okvir.crs").toStdString();
    v.markSerializingToFile(name);
    frame(v, lod);
    return readCrs(name);
}

void counters(benchmark::State& state, const std::vector<Record>& z)
{
    state.counters["segments"] = count(z, 'B');
    state.counters["leaves"] = count(z, 'L');
    size_t quads = 0;
    for (const Record& r : z)
        quads += r.points.size() / 4;
    state.counters["quads"] = static_cast<double>(quads);
}

// Arguments: level of detail, high quality.
void BM_TreeFrame(benchmark::State& state)
{
    const int lod = static_cast<int>(state.range(0));
    auto v = newTree(state.range(1) != 0);
    counters(state, exportRecords(*v, lod));
    for (auto _ : state) {
        frame(*v, lod);
        glFinish();
    }
}
BENCHMARK(BM_TreeFrame)->Args({0, 0})->Args({0, 1})->Args({5, 0})->Unit(benchmark::kMillisecond);

void BM_TreeFrameExport(benchmark::State& state)
{
    auto v = newTree(state.range(1) != 0);
    const int lod = static_cast<int>(state.range(0));
    const std::string name = exportFile("izvoz.crs").toStdString();
    counters(state, exportRecords(*v, lod));
    for (auto _ : state) {
        v->markSerializingToFile(name);
        frame(*v, lod);
        glFinish();
    }
}
BENCHMARK(BM_TreeFrameExport)->Args({0, 0})->Unit(benchmark::kMillisecond);

// The baseline: the same frame's quads from an array, in the frame's state
// (the state a frame leaves is the state it draws in), under the same view.
void BM_TreeReplay(benchmark::State& state)
{
    const int lod = static_cast<int>(state.range(0));
    auto v = newTree(state.range(1) != 0);
    const std::vector<Record> z = exportRecords(*v, lod);
    counters(state, z);
    std::vector<float> vertices;
    for (const Record& r : z)
        for (const vilgo::Tocka& t : r.points) {
            vertices.push_back(t.x);
            vertices.push_back(t.y);
            vertices.push_back(t.z);
        }
    frame(*v, lod); // leaves the frame's drawing state in force
    glBindTexture(GL_TEXTURE_2D, environment().textures[0]);
    const size_t n = vertices.size() / 3;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, -5, -20);
        glColor3f(1, 1, 1);
        glBegin(GL_QUADS);
        for (size_t i = 0; i < n; ++i)
            glVertex3fv(&vertices[3 * i]);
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
    auto v = newTree(state.range(1) != 0);
    const std::vector<Record> z = exportRecords(*v, lod);
    counters(state, z);
    frame(*v, lod);
    glBindTexture(GL_TEXTURE_2D, environment().textures[0]);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, -5, -20);
        glColor3f(1, 1, 1);
        for (const Record& r : z) {
            glPushMatrix();
            glBegin(GL_QUADS);
            for (const vilgo::Tocka& t : r.points)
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
    auto v = newTree(state.range(1) != 0);
    counters(state, exportRecords(*v, lod));
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE_AND_EXECUTE);
    frame(*v, lod);
    glEndList();
    for (auto _ : state) {
        glCallList(list);
        glFinish();
    }
    glDeleteLists(list, 1);
}
BENCHMARK(BM_TreeListReplay)->Args({0, 0})->Args({0, 1})->Args({5, 0})->Unit(benchmark::kMillisecond);

} // namespace

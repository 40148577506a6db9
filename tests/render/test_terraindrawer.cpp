/*
 * Checks the drawing of the terrain grid and its overlays, partly by reading pixels and partly by
 * collecting the lines and polygons that a render call yields. The fixture supplies flat terrain
 * data, to which the drawers get a plain pointer. A Terrain has to be set up in the context before
 * it draws, so a test chooses permissions and textures, calls the set-up and then renders. Array
 * locks, client arrays and texture units belong to the context and outlive a Terrain, so loops
 * that create several in one context clear up between cases. The overlay tests write values
 * straight into the data's maps and measure the resulting shapes.
 */
#include "ecosystem/render/gltexture.h"
#include "ecosystem/render/terrain.h"
#include "ecosystem/render/terrainmarkings.h"
#include "ecosystem/simulation/data/sunfactory.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "feedback.h"
#include "flatterrain.h"
#include "support/gltest.h"

#include <GL/glext.h>
#include <QImage>

#include <cmath>
#include <memory>

using ecosystem::data::CTerrainData;
using ecosystem::render::Terrain;
using ecosystem::render::TerrainMarkings;

namespace {

// A uniform colour makes the sampled value independent of texture coordinates, repetition and
// mipmap level.
QImage solid(QColor c)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

} // namespace

class TerrainGl : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        terrainData = flatTerrain(0);
    }

    // The whole grid seen from straight above, filling the buffer.
    QImage drawFromAbove(Terrain& terrain)
    {
        // Blue differs clearly from the terrain colours the tests expect, so a gap in the grid
        // shows up as a wrong pixel.
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The grid has 100 points a side, 25 apart, so it is 99 * 25 = 2475 wide. The vertical
        // range is negative because world z is turned into screen -y below.
        glOrtho(0, 2475, -2475, 0, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(90, 1, 0, 0); // world z becomes screen -y
        glDisable(GL_LIGHTING);
        terrain.render();
        return gl->readPixels();
    }

    // Drawers keep using this data through the raw pointer they were given, so it must outlive
    // them; the tests' drawers are locals and go first.
    std::unique_ptr<CTerrainData> terrainData;
};

TEST_F(TerrainGl, StripsAndTextureCoordinatesOfTheGrid)
{
    Terrain terrain(gl->context(), terrainData.get());
    terrain.initGLContexMultitextureAndArrays();
    // Each strip joins two neighbouring rows of 100 points, which gives 99 strips of 2 * 100
    // indices.
    ASSERT_EQ(terrain.stripCount(), 99);
    ASSERT_EQ(terrain.stripLength(), 200);
    // A strip alternates between its lower and upper row, so point n is followed by n + 100.
    const GLushort first[6] = {0, 100, 1, 101, 2, 102};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(terrain.verticesIndexArray[n], first[n]);
    EXPECT_EQ(terrain.verticesIndexArray[200], 100); // second strip starts a row up
    EXPECT_EQ(terrain.verticesIndexArray[99 * 200 - 1], 9999);

    // Base (i / W, j / H) from 0 to 0.99; detail 100 times that.
    struct Case { int column, row; float s, t; };
    const Case cases[] = {{0, 0, 0, 0}, {99, 0, 0.99f, 0}, {0, 99, 0, 0.99f}, {37, 12, 0.37f, 0.12f}};
    for (const Case& c : cases) {
        // Two floats per vertex, stored row by row: column 37, row 12 is vertex 1237, so its pair
        // starts at 2474. Its base coordinates are 0.37 and 0.12, its detail ones 37 and 12.
        const int k = 2 * (c.column + 100 * c.row);
        EXPECT_FLOAT_EQ(terrain.stTextureArray[k], c.s);
        EXPECT_FLOAT_EQ(terrain.stTextureArray[k + 1], c.t);
        EXPECT_NEAR(terrain.uvTextureArray[k], 100 * c.s, 1e-4);
        EXPECT_NEAR(terrain.uvTextureArray[k + 1], 100 * c.t, 1e-4);
    }

    // The client arrays point at the terrain's own.
    GLvoid* pointer = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    EXPECT_EQ(pointer, static_cast<GLvoid*>(terrainData->ogliscaTerena));
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
}

// Each path: locked arrays or immediate mode, with or without the detail
// texture; the same picture of the base texture, brightened by the detail
// texture where that is drawn.
TEST_F(TerrainGl, BothDrawingPathsDrawTheTexturedTerrain)
{
    // Cases that demand multitexturing or locked arrays cannot hold on a driver without them, so
    // the whole test is skipped there.
    if (!gl->context()->hasExtension("GL_ARB_multitexture")
        || !gl->context()->hasExtension("GL_EXT_compiled_vertex_array"))
        GTEST_SKIP() << "the driver lacks an extension that a path needs";
    const GLuint base = ecosystem::render::bindTexture(gl->context(), solid(QColor(100, 50, 20)), GL_RGBA8);
    const GLuint detail = ecosystem::render::bindTexture(gl->context(), solid(QColor(160, 160, 160)), GL_RGBA8);
    struct Case {
        const char* what;
        bool multitexture, lockedArrays, useDetail;
        QColor expected;
    };
    // Detail 160 adds 160 - 128 = 32 to each channel.
    const Case cases[] = {
        {"locked arrays with detail", true, true, true, QColor(132, 82, 52)},
        {"locked arrays without detail", true, true, false, QColor(100, 50, 20)},
        {"immediate mode with detail", true, false, true, QColor(132, 82, 52)},
        {"immediate mode, detail switched off", true, false, false, QColor(100, 50, 20)},
        {"immediate mode, no multitexturing", false, false, true, QColor(100, 50, 20)},
        {"locked arrays, no multitexturing", false, true, true, QColor(100, 50, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Terrain terrain(gl->context(), terrainData.get());
        // The permissions, the detail switch and the names are set before the set-up call, after
        // which the support flags must match what was allowed.
        terrain.allowMultitexture = c.multitexture;
        terrain.allowCompiledVertexArrays = c.lockedArrays;
        terrain.useDetailTexture = c.useDetail;
        terrain.setTextureNames(base, detail);
        terrain.initGLContexMultitextureAndArrays();
        EXPECT_EQ(terrain.supportMultitexture, c.multitexture);
        EXPECT_EQ(terrain.supportCompiledVertexArrays, c.lockedArrays);
        // The lock count is 0 when no arrays are locked, so it shows from the context itself which
        // path the set-up chose.
        GLint locked = -1;
        glGetIntegerv(GL_ARRAY_ELEMENT_LOCK_COUNT_EXT, &locked);
        EXPECT_EQ(locked > 0, c.lockedArrays);

        QImage img = drawFromAbove(terrain);
        // The centre and two opposite corners are sampled, so a missing strip or column at the
        // edges is noticed too.
        for (QPoint p : {QPoint(128, 128), QPoint(5, 5), QPoint(250, 250)}) {
            const QColor got = img.pixelColor(p);
            EXPECT_NEAR(got.red(), c.expected.red(), 2) << p.x() << "," << p.y();
            EXPECT_NEAR(got.green(), c.expected.green(), 2);
            EXPECT_NEAR(got.blue(), c.expected.blue(), 2);
        }
        // Unit 1 is left off and unit 0 active, in modulate mode.
        GLint active = 0, mode = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
        EXPECT_EQ(active, GL_TEXTURE0);
        EXPECT_EQ(mode, GL_MODULATE);
        // glIsEnabled(GL_TEXTURE_2D) reports on the active unit only, so unit 1 is selected for
        // the check and unit 0 restored before its own.
        glActiveTexture(GL_TEXTURE1);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        glActiveTexture(GL_TEXTURE0);
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        // Drawn again in another test case's context state: unlock.
        if (locked > 0)
            reinterpret_cast<PFNGLUNLOCKARRAYSEXTPROC>(gl->context()->getProcAddress("glUnlockArraysEXT"))();
        // The coordinate array is switched per client unit. Left on, unit 1's array would carry
        // over into the next case, which may not use that unit at all.
        glClientActiveTexture(GL_TEXTURE1);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glClientActiveTexture(GL_TEXTURE0);
    }
    glDeleteTextures(1, &base);
    glDeleteTextures(1, &detail);
}

TEST_F(TerrainGl, SettingUpAgainInTheSameContextRelocks)
{
    if (!gl->context()->hasExtension("GL_EXT_compiled_vertex_array"))
        GTEST_SKIP();
    Terrain terrain(gl->context(), terrainData.get());
    terrain.initGLContexMultitextureAndArrays();
    // Kept to show that the second set-up reuses the coordinate array and does not allocate a new
    // one.
    const float* coordinates = terrain.stTextureArray;
    // Locking arrays that are already locked is an OpenGL error, so a repeated set-up has to
    // unlock first; the error check below would catch it otherwise.
    terrain.initGLContexMultitextureAndArrays();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    GLint locked = 0;
    glGetIntegerv(GL_ARRAY_ELEMENT_LOCK_COUNT_EXT, &locked);
    EXPECT_EQ(locked, 10000); // all the grid's vertices
    EXPECT_EQ(terrain.stTextureArray, coordinates); // kept: other contexts point at it
}

TEST_F(TerrainGl, WireframeDrawsTheSameStripsAsLines)
{
    const GLuint base = ecosystem::render::bindTexture(gl->context(), solid(Qt::white), GL_RGBA8);
    // Wireframe must work both with locked arrays and in immediate mode, and the same counts are
    // expected of each.
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        Terrain terrain(gl->context(), terrainData.get());
        terrain.allowCompiledVertexArrays = locked;
        terrain.setTextureNames(base, 0);
        terrain.initGLContexMultitextureAndArrays();
        // The call flips the mode, so the second call further down returns to filled drawing on
        // the same object.
        terrain.toggleWireframe();
        std::vector<std::vector<Fed::Vertex>> lines = feedback([&] { terrain.render(); }).lines;
        // 99 strips of 200 points, each a line strip of 199 segments.
        EXPECT_EQ(lines.size(), 99u * 199u);
        EXPECT_TRUE(feedback([&] { terrain.render(); }).polygons.empty());
        terrain.toggleWireframe();
        Fed filled = feedback([&] { terrain.render(); });
        EXPECT_TRUE(filled.lines.empty());
        // A triangle strip of 200 points makes 198 triangles, so the filled grid has 99 * 198 =
        // 19602 polygons.
        EXPECT_EQ(filled.polygons.size(), 99u * 198u);
        glClientActiveTexture(GL_TEXTURE1);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glClientActiveTexture(GL_TEXTURE0);
    }
    glDeleteTextures(1, &base);
}

TEST_F(TerrainGl, NotSetUpInAContextDrawsNothing)
{
    // The set-up call is left out on purpose: rendering must then draw nothing, not use arrays
    // that were never prepared.
    Terrain terrain(gl->context(), terrainData.get());
    Fed fed = feedback([&] { terrain.render(); });
    EXPECT_TRUE(fed.lines.empty());
    EXPECT_TRUE(fed.polygons.empty());
}

class MarkingsGl : public TerrainGl
{
};

TEST_F(MarkingsGl, NormalsAreRedLinesFiftyMetresLongWithoutDiamonds)
{
    // With every normal a unit vector pointing up, a line's length can be read from its height
    // difference alone.
    for (int k = 0; k < 10000; ++k)
        terrainData->terrainNormals[k] = vilgo::Tocka(0, 1, 0);
    TerrainMarkings markings(terrainData.get());
    Fed fed = feedback([&] { markings.renderNormals(); });
    EXPECT_EQ(fed.lines.size(), 99u * 99u);
    EXPECT_TRUE(fed.polygons.empty());
    const std::vector<Fed::Vertex>& line = fed.lines[100]; // column 1, row 1
    EXPECT_NEAR(line[0].x, 25, 0.01);
    EXPECT_NEAR(line[0].z, 25, 0.05);
    EXPECT_NEAR(line[1].y - line[0].y, 50, 0.01);
    EXPECT_FLOAT_EQ(line[1].r, 1);
    EXPECT_FLOAT_EQ(line[1].g, 0);
    // The last column and row are left out.
    for (const auto& l : fed.lines) {
        // The left-out points lie at 2475 and the last ones drawn at 2450, so the bound separates
        // them with room for rounding. ASSERT stops at the first stray line.
        ASSERT_LT(l[0].x, 2475 - 1);
        ASSERT_LT(l[0].z, 2475 - 1);
    }
    // The state the overlays promise afterwards.
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(MarkingsGl, MapsScaleTheirLineAndDiamondAndTakeTheirColour)
{
    for (int k = 0; k < 10000; ++k)
        terrainData->terrainNormals[k] = vilgo::Tocka(0, 1, 0);
    // The maps are stored in rows of 100, so this point is entry 403, but the overlay draws rows
    // of 99, so its line is number 3 + 4 * 99 = 399.
    const int k = 3 + 4 * 100; // column 3, row 4
    terrainData->terrainMoisture[k] = 0.2f;
    terrainData->terrainInclination[k] = 0.5f;
    terrainData->terrainSunniness[k] = 0.5f;
    terrainData->terrainWindiness[k] = 0.5f;
    TerrainMarkings markings(terrainData.get());
    struct Case {
        const char* what;
        void (TerrainMarkings::*overlay)();
        float v, r, g, b;
    };
    const Case cases[] = {
        {"moisture", &TerrainMarkings::renderMoisture, 0.2f, 0, 0.2f, 0},
        {"inclination", &TerrainMarkings::renderInclination, 0.5f, 0.5f, 0, 0.5f},
        {"sunniness", &TerrainMarkings::renderSunniness, 0.5f, 0.5f, 0, 0},
        {"windiness", &TerrainMarkings::renderWindiness, 0.5f, 0.5f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The overlay is called through a member pointer, so one body of checks serves all four
        // maps.
        Fed fed = feedback([&] { (markings.*c.overlay)(); });
        ASSERT_EQ(fed.lines.size(), 99u * 99u);
        const std::vector<Fed::Vertex>& line = fed.lines[3 + 4 * 99];
        EXPECT_NEAR(line[0].x, 75, 0.01);
        EXPECT_NEAR(line[1].y - line[0].y, 50 * c.v, 0.01);
        EXPECT_NEAR(line[1].r, c.r, 1e-3);
        EXPECT_NEAR(line[1].g, c.g, 1e-3);
        EXPECT_NEAR(line[1].b, c.b, 1e-3);
        EXPECT_NEAR(line[1].a, 0.5, 1e-3);
        // The diamond of the point: horizontal, corners 17.75 v from it.
        float reach = 0;
        for (const auto& polygon : fed.polygons)
            for (const Fed::Vertex& v : polygon) {
                // The point stands at x = 3 * 25 = 75, z = 4 * 25 = 100. The limit of 20 leaves
                // out the neighbouring points 25 away, and the largest distance found is the
                // diamond's reach: 8.875 for 0.5, 3.55 for 0.2.
                const float d = std::hypot(v.x - 75, v.z - 100);
                if (d < 20) {
                    EXPECT_NEAR(v.y, 0, 0.05);
                    reach = std::max(reach, d);
                }
            }
        EXPECT_NEAR(reach, 17.75f * c.v, 0.05);
    }
}

TEST_F(MarkingsGl, LandMarkingsDrawNothing)
{
    TerrainMarkings markings(terrainData.get());
    Fed fed = feedback([&] { markings.renderLandMarkings(); });
    EXPECT_TRUE(fed.lines.empty());
    EXPECT_TRUE(fed.polygons.empty());
}

TEST_F(MarkingsGl, SunBallsStandAtTheSunSamples)
{
    TerrainMarkings markings(terrainData.get());
    // Before the maps are built the call must draw no balls and must not fail.
    EXPECT_TRUE(feedback([&] { markings.renderSun(); }).polygons.empty()); // maps not built yet

    // Building comes before asking for the sun factory, whose samples give the expected centres.
    terrainData->buildTerrainData();
    const ecosystem::data::CSunFactory* sun = terrainData->getSunFactory();
    ASSERT_NE(sun, nullptr);
    ASSERT_EQ(sun->getNrSunSamples(), 21);
    Fed fed = feedback([&] { markings.renderSun(); });
    std::vector<int> perBall(21, 0);
    size_t vertices = 0;
    for (const auto& polygon : fed.polygons)
        for (const Fed::Vertex& v : polygon) {
            ++vertices;
            EXPECT_NEAR(v.r, 1, 1e-3);
            EXPECT_NEAR(v.g, 1, 1e-3);
            EXPECT_NEAR(v.b, 0, 1e-3);
            for (int s = 0; s < 21; ++s) {
                const vilgo::Tocka p = sun->getSunPositionAtSample(s);
                // Sample positions are centred on 0 in x and z, so 0.5 is added before scaling: x
                // = 0 lands at 1250, the middle of the terrain. Height is only scaled, by 1000.
                const vilgo::Tocka c((p.x + 0.5f) * 2500, p.y * 1000, (p.z + 0.5f) * 2500);
                const float d = (vilgo::Tocka(v.x, v.y, v.z) - c).dolzina();
                // A vertex belongs to the ball whose centre is 50 away, the ball's radius; half a
                // unit allows for rounding in the collected coordinates.
                if (std::fabs(d - 50) < 0.5f)
                    ++perBall[s];
            }
        }
    // Without this check, drawing nothing at all would satisfy the comparison below, as 0 * 21
    // equals 0.
    EXPECT_GT(vertices, 0u);
    for (int s = 0; s < 21; ++s)
        EXPECT_EQ(size_t(perBall[s]) * 21, vertices) << s;
}

/*
 * Checks the camera's numbers against terrain of known heights: the list of saved views, the
 * modelview matrix that a heading or pitch gives, and the ground height under a point with the
 * following that rests on it. Terrain vertices lie 25 apart, columns along x and rows along z. The
 * tests that read matrices back run on a fixture with a GL context; the others do without one.
 */
#include "ecosystem/render/camera.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "flatterrain.h"
#include "support/gltest.h"

#include <GL/glu.h>

#include <memory>

using ecosystem::data::CTerrainData;
using ecosystem::render::Camera;

namespace {

// Rows are stored one after another: vertex (5, 6) is element 5 + 6 * stTockX and lies at x 125, z
// 150. A column of stTockX or more would land in a later row.
void setHeight(CTerrainData& t, int column, int row, float h)
{
    t.pTerrainVertexData[column + row * t.stTockX].pos.y = h;
}

} // namespace

TEST(Camera, NewCameraStandsAtTheSecondViewAndResetAppendsTwoMore)
{
    auto terrain = flatTerrain(0);
    Camera camera(nullptr, terrain.get());
    EXPECT_FLOAT_EQ(camera.x, 1300);
    EXPECT_FLOAT_EQ(camera.y, 250);
    EXPECT_FLOAT_EQ(camera.z, 790);
    EXPECT_FLOAT_EQ(camera.alfa, 270);
    EXPECT_FLOAT_EQ(camera.z_pomik, -15);
    EXPECT_FLOAT_EQ(camera.dol_pomik, -13);
    EXPECT_FALSE(camera.atSurface);
    EXPECT_TRUE(camera.aboveSurface);
    ASSERT_EQ(camera.shranjeneLokacije.size(), 2u);
    ASSERT_EQ(camera.shranjeniZasuki.size(), 2u);
    EXPECT_FLOAT_EQ(camera.shranjeneLokacije[0].x, 1243);
    EXPECT_FLOAT_EQ(camera.shranjeniZasuki[0].y, 59);

    camera.x = 5;
    camera.beta = 10;
    camera.z_pomik = 3;
    camera.reset();
    EXPECT_EQ(camera.shranjeneLokacije.size(), 4u);
    EXPECT_EQ(camera.shranjeniZasuki.size(), 4u);
    EXPECT_FLOAT_EQ(camera.x, 1300);
    EXPECT_FLOAT_EQ(camera.beta, 0);
    EXPECT_FLOAT_EQ(camera.z_pomik, -15);
}

TEST(Camera, SwitchingCyclesThroughTheSavedViews)
{
    auto terrain = flatTerrain(0);
    Camera camera(nullptr, terrain.get());
    camera.z_pomik = 7;
    camera.atSurface = true;
    camera.switchEcosystemCamera(); // wraps from the last view to view 0
    EXPECT_EQ(camera.currCamera, 0);
    EXPECT_FLOAT_EQ(camera.x, 1243);
    EXPECT_FLOAT_EQ(camera.y, 1000);
    EXPECT_FLOAT_EQ(camera.z, 192);
    EXPECT_FLOAT_EQ(camera.alfa, 180);
    EXPECT_FLOAT_EQ(camera.beta, 59);
    EXPECT_FLOAT_EQ(camera.z_pomik, 7); // tree edit fields and switches stay
    EXPECT_TRUE(camera.atSurface);

    camera.x = 1;
    // Saving appends a third view and leaves currCamera at 0, so the next switches give view 1 (x
    // 1300), view 2 (the saved x of 1) and then wrap to view 0.
    camera.saveCamera();
    camera.switchEcosystemCamera();
    EXPECT_FLOAT_EQ(camera.x, 1300);
    camera.switchEcosystemCamera();
    EXPECT_FLOAT_EQ(camera.x, 1);
    camera.switchEcosystemCamera();
    EXPECT_EQ(camera.currCamera, 0);
}

class CameraGl : public GlTest
{
};

TEST_F(CameraGl, HeadingGivesTheLookDirectionAndTheModelview)
{
    auto terrain = flatTerrain(0);
    Camera camera(nullptr, terrain.get());
    camera.aboveSurface = false;
    struct Case { float alfa, lx, lz; };
    const Case cases[] = {{0, 0, -1}, {90, 1, 0}, {180, 0, 1}, {270, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alfa);
        camera.alfa = c.alfa;
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        camera.setupEcosystemCamera();
        EXPECT_NEAR(camera.lx, c.lx, 1e-6);
        EXPECT_EQ(camera.ly, 0.0f);
        EXPECT_NEAR(camera.lz, c.lz, 1e-6);
        // A point 10 m ahead of the eye lies on the eye's -z axis.
        std::array<float, 16> m = gl->modelview();
        const float p[3] = {camera.x + 10 * c.lx, camera.y, camera.z + 10 * c.lz};
        float e[3];
        // The matrix is column-major, with the translation in m[12 + r]. For heading 90 the eye is
        // at (1300, 250, 790) and the point at (1310, 250, 790), which must come out as (0, 0,
        // -10).
        for (int r = 0; r < 3; ++r)
            e[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
        EXPECT_NEAR(e[0], 0, 1e-2);
        EXPECT_NEAR(e[1], 0, 1e-2);
        EXPECT_NEAR(e[2], -10, 1e-2);
    }
}

TEST_F(CameraGl, PitchTurnsTheViewAboutTheEyesOwnXAxis)
{
    auto terrain = flatTerrain(0);
    Camera camera(nullptr, terrain.get());
    camera.aboveSurface = false;
    camera.alfa = 0;
    camera.beta = 90; // looking straight down
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera.setupEcosystemCamera();
    std::array<float, 16> m = gl->modelview();
    // A positive beta looks down: the point 10 below the eye, (1300, 240, 790), must come out
    // straight ahead at (0, 0, -10).
    const float p[3] = {camera.x, camera.y - 10, camera.z};
    float e[3];
    for (int r = 0; r < 3; ++r)
        e[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
    EXPECT_NEAR(e[0], 0, 1e-2);
    EXPECT_NEAR(e[1], 0, 1e-2);
    EXPECT_NEAR(e[2], -10, 1e-2);
}

TEST(Camera, TerrainFollowing)
{
    auto terrain = flatTerrain(100);
    const float east = 25.0f * (terrain->stTockX - 1);
    // Heights of the east edge vertices of row 10 and 11.
    setHeight(*terrain, terrain->stTockX - 1, 10, 40);
    // On the last column the cell to the west must be used, since one column further the index
    // would wrap to the next row's first vertex, at height 100. The z of 262.5 is halfway between
    // these two vertices, so the eye belongs at 40 + 1.7.
    setHeight(*terrain, terrain->stTockX - 1, 11, 40);
    struct Case {
        const char* what;
        bool atSurface, aboveSurface;
        float x, y, z;
        float ex, ey, ez;
    };
    // The eye belongs 1.7 above the ground. atSurface puts it exactly there and clamps x and z to
    // the grid; aboveSurface alone only lifts an eye that is lower, and west of the grid leaves it
    // as it is. The southern limit of 2475 is 25 * 99.
    const Case cases[] = {
        {"0.5 m above the ground rises", false, true, 500, 100.5f, 500, 500, 101.7f, 500},
        {"2 m above the ground stays", false, true, 500, 102, 500, 500, 102, 500},
        {"on the surface also comes down", true, false, 500, 300, 500, 500, 101.7f, 500},
        {"west of the grid is clamped", true, false, -40, 300, 500, 0, 101.7f, 500},
        {"west of the grid without atSurface", false, true, -40, 3, 500, -40, 3, 500},
        {"south of the grid is clamped", true, true, 500, 3, 99999, 500, 101.7f, 2475},
        {"no following at all", false, false, 500, 3, 500, 500, 3, 500},
        {"on the east edge the last cell", true, false, east, 0, 262.5f, east, 41.7f, 262.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera camera(nullptr, terrain.get());
        camera.atSurface = c.atSurface;
        camera.aboveSurface = c.aboveSurface;
        camera.x = c.x;
        camera.y = c.y;
        camera.z = c.z;
        if (c.atSurface || c.aboveSurface)
            camera.hodiPoTerenu();
        EXPECT_FLOAT_EQ(camera.x, c.ex);
        EXPECT_NEAR(camera.y, c.ey, 1e-4);
        EXPECT_FLOAT_EQ(camera.z, c.ez);
    }
}

TEST(Camera, GroundLiesOnTheTrianglePlanesOfTheCell)
{
    auto terrain = flatTerrain(0);
    // Cell (4, 6): corners (i, j) 0, (i + 1, j) 10, (i, j + 1) 20, (i + 1, j + 1) 30,
    // and a different height at (i + 1, j + 1) for the second diagonal case.
    setHeight(*terrain, 4, 6, 0);
    setHeight(*terrain, 5, 6, 10);
    setHeight(*terrain, 4, 7, 20);
    // These corners lie in one plane, since 0 + 30 equals 10 + 20, so either triangle gives the
    // same height. Only the later change of this corner to 50 tells the two apart.
    setHeight(*terrain, 5, 7, 30);
    Camera camera(nullptr, terrain.get());
    struct Case { float fx, fz, ground; };
    const Case cases[] = {
        {0.25f, 0.25f, 7.5f}, {0.75f, 0.75f, 22.5f}, {0, 0, 0}, {1, 0, 10},
        {0, 1, 20}, {0.5f, 0.5f, 15}, {0.9f, 0.05f, 10}, // 9 + 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << ", " << c.fz);
        EXPECT_NEAR(camera.visinaTerena(25 * (4 + c.fx), 25 * (6 + c.fz)), c.ground, 1e-4);
    }
    // The lower-right triangle: h11 + (h01 - h11)(1 - fx) + (h10 - h11)(1 - fz).
    setHeight(*terrain, 5, 7, 50);
    // The cell is split where fx + fz = 1. Here the result is 50 - 7.5 - 10 = 32.5, while blending
    // all four corners would give 33.75.
    EXPECT_NEAR(camera.visinaTerena(25 * 4.75f, 25 * 6.75f), 50 - 30 * 0.25f - 40 * 0.25f, 1e-4);
    // This point lies in the other triangle, with corners 0, 10 and 20, so raising the fourth
    // corner leaves it at 2.5 + 5.
    EXPECT_NEAR(camera.visinaTerena(25 * 4.25f, 25 * 6.25f), 7.5f, 1e-4);
}

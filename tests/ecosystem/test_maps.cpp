// The environment maps: normals, inclination, moisture, sunniness and
// windiness on small terrains (flat, one bump, a ridge) and on the built-in
// model.

#include "test_terrainsupport.h"

#include "ecosystem/simulation/data/rainfactory.h"
#include "ecosystem/simulation/data/sunfactory.h"
#include "ecosystem/simulation/data/windfactory.h"

#include <gtest/gtest.h>

#include <cmath>

using ecosystem::data::CRainFactory;
using ecosystem::data::CSunFactory;
using ecosystem::data::CTerrainData;
using ecosystem::data::CWindFactory;

namespace {

const int N = 100;

int index(int c, int r)
{
    return r * N + c;
}

// The built-in terrain laid flat (100 m of height range), with a point
// raised at (50, 50) by `bump` metres.
void flatWithBump(CTerrainData& t, float bump)
{
    shapeTerrain(t, [bump](int c, int r) { return c == 50 && r == 50 ? 50.0f + bump : 50.0f; }, 100);
}

} // namespace

TEST(MapsFlat, EverythingEven)
{
    CTerrainData t;
    flatWithBump(t, 0);
    t.buildTerrainData();

    const float sun = t.terrainSunniness[index(0, 0)];
    EXPECT_NEAR(sun, 0.608f, 5e-4);
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            const int k = index(c, r);
            // Also the last row and column, which take their neighbours' normals.
            ASSERT_EQ(t.terrainNormals[k].x, 0.0f);
            ASSERT_EQ(t.terrainNormals[k].y, 1.0f);
            ASSERT_EQ(t.terrainNormals[k].z, 0.0f);
            ASSERT_EQ(t.terrainInclination[k], 0.0f);
            ASSERT_EQ(t.terrainWindiness[k], 1.0f);
            ASSERT_EQ(t.terrainSunniness[k], sun);
            const float moisture = (c == 0 || r == 0) ? 0.0f : 1.0f;
            ASSERT_EQ(t.terrainMoisture[k], moisture) << c << ", " << r;
        }
    }
}

TEST(MapsBump, WaterLeavesARaisedPointByItsSlope)
{
    struct Case
    {
        float bump;
        float slope;   // inclination of the raised point
        float remains;   // moisture it keeps after the flow
    };
    const Case cases[] = {
        {10.0f, 0.1296f, 0.0f},     // steep: everything flows away
        {1.0f, 0.0015974f, 0.984f}, // gentle: about 1.6 % flows away
    };
    for (const Case& p : cases) {
        CTerrainData t;
        flatWithBump(t, p.bump);
        t.buildTerrainData();
        EXPECT_NEAR(t.terrainInclination[index(50, 50)], p.slope, 1e-4) << p.bump;

        // The flow alone, before smoothing: the four neighbours share the water.
        CRainFactory rain(t);
        rain.init();
        rain.makeNodesFromVertices();
        rain.sortNodesByHeight();
        EXPECT_EQ(rain.sortedRainNodes[0], index(50, 50));
        rain.simulateWaterFlowModel();
        EXPECT_NEAR(t.terrainMoisture[index(50, 50)], p.remains, 1e-3) << p.bump;
        const float share = (1.0f - t.terrainMoisture[index(50, 50)]) / 4.0f;
        for (int k : {index(50, 49), index(50, 51), index(49, 50), index(51, 50)})
            EXPECT_FLOAT_EQ(t.terrainMoisture[k], 1.0f + share) << p.bump;
        EXPECT_EQ(t.terrainMoisture[index(49, 49)], 1.0f);
        EXPECT_EQ(t.terrainMoisture[index(52, 50)], 1.0f);

        // Smoothing caps the interior at 1 and empties the first row and column.
        rain.widenMoistureUsingInterpolation(5);
        for (int k : {index(50, 49), index(51, 50)})
            EXPECT_LE(t.terrainMoisture[k], 1.0f);
        EXPECT_EQ(t.terrainMoisture[index(0, 50)], 0.0f);
        EXPECT_EQ(t.terrainMoisture[index(50, 0)], 0.0f);
    }
}

TEST(MapsRain, EqualHeightsKeepTheirOrder)
{
    CTerrainData t;
    // Four terraces falling from row 0; every row of a terrace is level.
    shapeTerrain(t, [](int, int r) { return 300.0f - 100.0f * (r / 25); }, 300);
    t.buildTerrainData();
    CRainFactory rain(t);
    rain.init();
    rain.makeNodesFromVertices();
    rain.sortNodesByHeight();
    for (int k = 0; k < N * N; ++k)
        ASSERT_EQ(rain.sortedRainNodes[k], k);

    // Water runs from a terrace's edge down onto the next one.
    rain.simulateWaterFlowModel();
    EXPECT_LT(t.terrainMoisture[index(40, 24)], 1.0f);
    EXPECT_GT(t.terrainMoisture[index(40, 25)], 1.0f);
    EXPECT_EQ(t.terrainMoisture[index(40, 10)], 1.0f);
}

TEST(MapsWind, ShelterBehindARidge)
{
    CTerrainData t;
    // A ridge 100 m high along row 40; the wind comes from row 0.
    shapeTerrain(t, [](int, int r) { return r == 40 ? 100.0f : 0.0f; }, 100);
    t.buildTerrainData();
    struct Case
    {
        int row;
        float wind;
    };
    const float angle = 0.6981317f;
    const Case cases[] = {
        {0, 1.0f},                                   // first step leaves the grid
        {30, 1.0f},                                  // upwind of the ridge, on level ground
        {40, 1.0f},                                  // on the ridge: everything upwind is lower
        {41, 0.0f},                                  // right behind it: steeper than 40 degrees
        {45, 1.0f - std::atan(100.0f / 125.0f) / angle}, // 5 steps away: 38.7 degrees
        {50, 1.0f - std::atan(100.0f / 250.0f) / angle}, // the tenth step reaches it
        {51, 1.0f},                                  // beyond ten steps
    };
    for (const Case& p : cases) {
        EXPECT_NEAR(t.terrainWindiness[index(33, p.row)], p.wind, 1e-5) << p.row;
        EXPECT_NEAR(t.terrainWindiness[index(0, p.row)], p.wind, 1e-5) << p.row;
    }
}

TEST(MapsSun, PathOverTheDay)
{
    CTerrainData t;
    CSunFactory sun(t);
    ASSERT_EQ(sun.getNrSunSamples(), 21);
    const double height[21] = {0,    4.2,  8.9,  13.8, 19.0, 24.1, 28.9, 33.4, 37.4, 40.9, 44.0,
                               40.9, 37.4, 33.4, 28.9, 24.1, 19.0, 13.8, 8.9,  4.2,  0};
    for (int i = 0; i < 21; ++i) {
        const vilgo::Tocka s = sun.getSunPositionAtSample(i);
        EXPECT_NEAR(s.dolzina(), 1.0f, 1e-5) << i;
        EXPECT_NEAR(std::asin(s.y) * 180.0 / M_PI, height[i], 0.06) << i;
        // The afternoon mirrors the morning.
        const vilgo::Tocka mirrored = sun.getSunPositionAtSample(20 - i);
        EXPECT_NEAR(s.x, -mirrored.x, 1e-5) << i;
        EXPECT_NEAR(s.z, mirrored.z, 1e-5) << i;
    }
    EXPECT_NEAR(sun.getSunStart().x, 0.93786f, 1e-5);
    EXPECT_NEAR(sun.getSunStart().z, 0.34701f, 1e-5);
    EXPECT_EQ(sun.getSunPower(-0.3f), 0.0f);
    EXPECT_EQ(sun.getSunPower(0.3f), 0.3f);
}

TEST(MapsSun, TerrainTowardsTheSunCastsShade)
{
    CTerrainData t;
    // A wall 200 m high along column 60, rows 40 to 60, on level ground.
    shapeTerrain(t, [](int c, int r) { return c == 60 && r >= 40 && r <= 60 ? 200.0f : 0.0f; }, 200);
    CSunFactory sun(t);
    const vilgo::Tocka2D tu(50, 50);
    // Morning sun, low in the east (towards higher columns): behind the wall.
    EXPECT_FLOAT_EQ(sun.calculateShelternessBehindTerrain(tu, sun.getSunPositionAtSample(3)), 0.2f);
    // Noon sun in the north (towards row 0): open.
    EXPECT_FLOAT_EQ(sun.calculateShelternessBehindTerrain(tu, sun.getSunMiddle()), 1.0f);
    // Evening sun in the west: open.
    EXPECT_FLOAT_EQ(sun.calculateShelternessBehindTerrain(tu, sun.getSunPositionAtSample(17)), 1.0f);
    // A sun straight overhead never moves across the grid and is never hidden.
    EXPECT_FLOAT_EQ(sun.calculateShelternessBehindTerrain(tu, vilgo::Tocka(0, 1, 0)), 1.0f);

    // So a point just west of the wall gets less sun than one far from it.
    t.buildTerrainData();
    EXPECT_NEAR(t.terrainSunniness[index(50, 5)], 0.608f, 5e-4);
    EXPECT_LT(t.terrainSunniness[index(50, 50)], t.terrainSunniness[index(50, 5)] - 0.05f);
    // Elevation angles: level ground 0, lower ground -1.
    EXPECT_EQ(sun.getAngle(vilgo::Tocka2D(10, 10), vilgo::Tocka2D(12.5, 10)), 0.0f);
    EXPECT_EQ(sun.getAngle(vilgo::Tocka2D(60, 50), vilgo::Tocka2D(62.5, 50)), -1.0f);
    EXPECT_NEAR(sun.getAngle(vilgo::Tocka2D(58, 50), vilgo::Tocka2D(60.7, 50)), std::atan(200.0 / 67.5), 1e-6);
}

TEST(MapsBuiltIn, ValuesStayInTheirRanges)
{
    CTerrainData t;
    t.buildTerrainData();
    ASSERT_NE(t.getSunFactory(), nullptr);
    float mostSun = 0.0f;
    int sheltered = 0;
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            const int k = index(c, r);
            ASSERT_NEAR(t.terrainNormals[k].dolzina(), 1.0f, 1e-5);
            ASSERT_GT(t.terrainNormals[k].y, 0.0f);
            ASSERT_GE(t.terrainInclination[k], 0.0f);
            ASSERT_LE(t.terrainInclination[k], 1.0f);
            ASSERT_GE(t.terrainSunniness[k], 0.0f);
            ASSERT_LE(t.terrainSunniness[k], 31.0f / 21.0f);
            ASSERT_GE(t.terrainWindiness[k], 0.0f);
            ASSERT_LE(t.terrainWindiness[k], 1.0f);
            ASSERT_GE(t.terrainMoisture[k], 0.0f);
            if (r == 0) {
                ASSERT_EQ(t.terrainWindiness[k], 1.0f);
            }
            if (r == 0 || c == 0) {
                ASSERT_EQ(t.terrainMoisture[k], 0.0f);
            } else if (r < N - 1 && c < N - 1) {
                ASSERT_LE(t.terrainMoisture[k], 1.0f);
            }
            mostSun = std::max(mostSun, t.terrainSunniness[k]);
            sheltered += t.terrainWindiness[k] < 0.7f;
        }
    }
    // A hilly valley: some slopes face the sun better than level ground,
    // and some points lie in the lee of a hill.
    EXPECT_GT(mostSun, 0.65f);
    EXPECT_GT(sheltered, 0);
}

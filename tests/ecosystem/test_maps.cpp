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

int indeks(int c, int r)
{
    return r * N + c;
}

// The built-in terrain laid flat (100 m of height range), with a point
// raised at (50, 50) by `izboklina` metres.
void ravnaZIzboklino(CTerrainData& t, float izboklina)
{
    oblikujTeren(t, [izboklina](int c, int r) { return c == 50 && r == 50 ? 50.0f + izboklina : 50.0f; }, 100);
}

} // namespace

TEST(MapsFlat, EverythingEven)
{
    CTerrainData t;
    ravnaZIzboklino(t, 0);
    t.buildTerrainData();

    const float sonce = t.terrainSunniness[indeks(0, 0)];
    EXPECT_NEAR(sonce, 0.608f, 5e-4);
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            const int k = indeks(c, r);
            // Also the last row and column, which take their neighbours' normals.
            ASSERT_EQ(t.terrainNormals[k].x, 0.0f);
            ASSERT_EQ(t.terrainNormals[k].y, 1.0f);
            ASSERT_EQ(t.terrainNormals[k].z, 0.0f);
            ASSERT_EQ(t.terrainInclination[k], 0.0f);
            ASSERT_EQ(t.terrainWindiness[k], 1.0f);
            ASSERT_EQ(t.terrainSunniness[k], sonce);
            const float vlaga = (c == 0 || r == 0) ? 0.0f : 1.0f;
            ASSERT_EQ(t.terrainMoisture[k], vlaga) << c << ", " << r;
        }
    }
}

TEST(MapsBump, WaterLeavesARaisedPointByItsSlope)
{
    struct Primer
    {
        float izboklina;
        float naklon;   // inclination of the raised point
        float ostane;   // moisture it keeps after the flow
    };
    const Primer primeri[] = {
        {10.0f, 0.1296f, 0.0f},     // steep: everything flows away
        {1.0f, 0.0015974f, 0.984f}, // gentle: about 1.6 % flows away
    };
    for (const Primer& p : primeri) {
        CTerrainData t;
        ravnaZIzboklino(t, p.izboklina);
        t.buildTerrainData();
        EXPECT_NEAR(t.terrainInclination[indeks(50, 50)], p.naklon, 1e-4) << p.izboklina;

        // The flow alone, before smoothing: the four neighbours share the water.
        CRainFactory dez(t);
        dez.init();
        dez.makeNodesFromVertices();
        dez.sortNodesByHeight();
        EXPECT_EQ(dez.sortedRainNodes[0], indeks(50, 50));
        dez.simulateWaterFlowModel();
        EXPECT_NEAR(t.terrainMoisture[indeks(50, 50)], p.ostane, 1e-3) << p.izboklina;
        const float delez = (1.0f - t.terrainMoisture[indeks(50, 50)]) / 4.0f;
        for (int k : {indeks(50, 49), indeks(50, 51), indeks(49, 50), indeks(51, 50)})
            EXPECT_FLOAT_EQ(t.terrainMoisture[k], 1.0f + delez) << p.izboklina;
        EXPECT_EQ(t.terrainMoisture[indeks(49, 49)], 1.0f);
        EXPECT_EQ(t.terrainMoisture[indeks(52, 50)], 1.0f);

        // Smoothing caps the interior at 1 and empties the first row and column.
        dez.widenMoistureUsingInterpolation(5);
        for (int k : {indeks(50, 49), indeks(51, 50)})
            EXPECT_LE(t.terrainMoisture[k], 1.0f);
        EXPECT_EQ(t.terrainMoisture[indeks(0, 50)], 0.0f);
        EXPECT_EQ(t.terrainMoisture[indeks(50, 0)], 0.0f);
    }
}

TEST(MapsRain, EqualHeightsKeepTheirOrder)
{
    CTerrainData t;
    // Four terraces falling from row 0; every row of a terrace is level.
    oblikujTeren(t, [](int, int r) { return 300.0f - 100.0f * (r / 25); }, 300);
    t.buildTerrainData();
    CRainFactory dez(t);
    dez.init();
    dez.makeNodesFromVertices();
    dez.sortNodesByHeight();
    for (int k = 0; k < N * N; ++k)
        ASSERT_EQ(dez.sortedRainNodes[k], k);

    // Water runs from a terrace's edge down onto the next one.
    dez.simulateWaterFlowModel();
    EXPECT_LT(t.terrainMoisture[indeks(40, 24)], 1.0f);
    EXPECT_GT(t.terrainMoisture[indeks(40, 25)], 1.0f);
    EXPECT_EQ(t.terrainMoisture[indeks(40, 10)], 1.0f);
}

TEST(MapsWind, ShelterBehindARidge)
{
    CTerrainData t;
    // A ridge 100 m high along row 40; the wind comes from row 0.
    oblikujTeren(t, [](int, int r) { return r == 40 ? 100.0f : 0.0f; }, 100);
    t.buildTerrainData();
    struct Primer
    {
        int vrstica;
        float veter;
    };
    const float kot = 0.6981317f;
    const Primer primeri[] = {
        {0, 1.0f},                                   // first step leaves the grid
        {30, 1.0f},                                  // upwind of the ridge, on level ground
        {40, 1.0f},                                  // on the ridge: everything upwind is lower
        {41, 0.0f},                                  // right behind it: steeper than 40 degrees
        {45, 1.0f - std::atan(100.0f / 125.0f) / kot}, // 5 steps away: 38.7 degrees
        {50, 1.0f - std::atan(100.0f / 250.0f) / kot}, // the tenth step reaches it
        {51, 1.0f},                                  // beyond ten steps
    };
    for (const Primer& p : primeri) {
        EXPECT_NEAR(t.terrainWindiness[indeks(33, p.vrstica)], p.veter, 1e-5) << p.vrstica;
        EXPECT_NEAR(t.terrainWindiness[indeks(0, p.vrstica)], p.veter, 1e-5) << p.vrstica;
    }
}

TEST(MapsSun, PathOverTheDay)
{
    CTerrainData t;
    CSunFactory sonce(t);
    ASSERT_EQ(sonce.getNrSunSamples(), 21);
    const double visina[21] = {0,    4.2,  8.9,  13.8, 19.0, 24.1, 28.9, 33.4, 37.4, 40.9, 44.0,
                               40.9, 37.4, 33.4, 28.9, 24.1, 19.0, 13.8, 8.9,  4.2,  0};
    for (int i = 0; i < 21; ++i) {
        const vilgo::Tocka s = sonce.getSunPositionAtSample(i);
        EXPECT_NEAR(s.dolzina(), 1.0f, 1e-5) << i;
        EXPECT_NEAR(std::asin(s.y) * 180.0 / M_PI, visina[i], 0.06) << i;
        // The afternoon mirrors the morning.
        const vilgo::Tocka zrcalna = sonce.getSunPositionAtSample(20 - i);
        EXPECT_NEAR(s.x, -zrcalna.x, 1e-5) << i;
        EXPECT_NEAR(s.z, zrcalna.z, 1e-5) << i;
    }
    EXPECT_NEAR(sonce.getSunStart().x, 0.93786f, 1e-5);
    EXPECT_NEAR(sonce.getSunStart().z, 0.34701f, 1e-5);
    EXPECT_EQ(sonce.getSunPower(-0.3f), 0.0f);
    EXPECT_EQ(sonce.getSunPower(0.3f), 0.3f);
}

TEST(MapsSun, TerrainTowardsTheSunCastsShade)
{
    CTerrainData t;
    // A wall 200 m high along column 60, rows 40 to 60, on level ground.
    oblikujTeren(t, [](int c, int r) { return c == 60 && r >= 40 && r <= 60 ? 200.0f : 0.0f; }, 200);
    CSunFactory sonce(t);
    const vilgo::Tocka2D tu(50, 50);
    // Morning sun, low in the east (towards higher columns): behind the wall.
    EXPECT_FLOAT_EQ(sonce.calculateShelternessBehindTerrain(tu, sonce.getSunPositionAtSample(3)), 0.2f);
    // Noon sun in the north (towards row 0): open.
    EXPECT_FLOAT_EQ(sonce.calculateShelternessBehindTerrain(tu, sonce.getSunMiddle()), 1.0f);
    // Evening sun in the west: open.
    EXPECT_FLOAT_EQ(sonce.calculateShelternessBehindTerrain(tu, sonce.getSunPositionAtSample(17)), 1.0f);
    // A sun straight overhead never moves across the grid and is never hidden.
    EXPECT_FLOAT_EQ(sonce.calculateShelternessBehindTerrain(tu, vilgo::Tocka(0, 1, 0)), 1.0f);

    // So a point just west of the wall gets less sun than one far from it.
    t.buildTerrainData();
    EXPECT_NEAR(t.terrainSunniness[indeks(50, 5)], 0.608f, 5e-4);
    EXPECT_LT(t.terrainSunniness[indeks(50, 50)], t.terrainSunniness[indeks(50, 5)] - 0.05f);
    // Elevation angles: level ground 0, lower ground -1.
    EXPECT_EQ(sonce.getAngle(vilgo::Tocka2D(10, 10), vilgo::Tocka2D(12.5, 10)), 0.0f);
    EXPECT_EQ(sonce.getAngle(vilgo::Tocka2D(60, 50), vilgo::Tocka2D(62.5, 50)), -1.0f);
    EXPECT_NEAR(sonce.getAngle(vilgo::Tocka2D(58, 50), vilgo::Tocka2D(60.7, 50)), std::atan(200.0 / 67.5), 1e-6);
}

TEST(MapsBuiltIn, ValuesStayInTheirRanges)
{
    CTerrainData t;
    t.buildTerrainData();
    ASSERT_NE(t.getSunFactory(), nullptr);
    float najvecSonca = 0.0f;
    int zavetnih = 0;
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            const int k = indeks(c, r);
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
            najvecSonca = std::max(najvecSonca, t.terrainSunniness[k]);
            zavetnih += t.terrainWindiness[k] < 0.7f;
        }
    }
    // A hilly valley: some slopes face the sun better than level ground,
    // and some points lie in the lee of a hill.
    EXPECT_GT(najvecSonca, 0.65f);
    EXPECT_GT(zavetnih, 0);
}

// The terrain: the built-in elevation model, the reader and its failures,
// the plantable cells, the cell and point tests, random positions in a cell
// and the height-band texture.

#include "test_terrainsupport.h"

#include "ecosystem/simulation/data/heighmapfactory.h"
#include "ecosystem/simulation/randomgenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ecosystem::Tocka2i;
using ecosystem::data::CTerrainData;

TEST(TerrainBuiltIn, MatchesTheFiguresOfTheShippedModel)
{
    CapturedMessages captured;
    CTerrainData t;
    EXPECT_TRUE(captured.messages.empty());

    EXPECT_FLOAT_EQ(t.dmrMinX, 528025.0f);
    EXPECT_FLOAT_EQ(t.dmrMaxX, 530500.0f);
    EXPECT_FLOAT_EQ(t.dmrMinY, 163275.0f);
    EXPECT_FLOAT_EQ(t.dmrMaxY, 165750.0f);
    EXPECT_FLOAT_EQ(t.dmrMinZ, 596.2f);
    EXPECT_FLOAT_EQ(t.dmrMaxZ, 960.4f);
    EXPECT_FLOAT_EQ(t.visinskaRazlikaNaTerenu, 960.4f - 596.2f);
    EXPECT_NEAR(t.visinskaRazlikaNaTerenu, 364.2f, 1e-3);

    EXPECT_EQ(t.ogliscaTerena[0].x, 0.0f);
    EXPECT_NEAR(t.ogliscaTerena[0].y, 110.4f, 1e-3);
    EXPECT_EQ(t.ogliscaTerena[0].z, 0.0f);

    // The lowest point is unique, at column 99 and row 2; every vertex lies
    // on the 25 m grid and both vertex arrays agree.
    int lowestCount = 0;
    for (int r = 0; r < 100; ++r) {
        for (int c = 0; c < 100; ++c) {
            const int k = r * 100 + c;
            const vilgo::Tocka& v = t.pTerrainVertexData[k].pos;
            ASSERT_EQ(v.x, 25.0f * c);
            ASSERT_EQ(v.z, 25.0f * r);
            ASSERT_EQ(v.y, t.ogliscaTerena[k].y);
            ASSERT_GE(v.y, 0.0f);
            if (v.y == 0.0f) {
                ++lowestCount;
                EXPECT_EQ(k, 2 * 100 + 99);
            }
        }
    }
    EXPECT_EQ(lowestCount, 1);

    // As constructed: default plant area, nothing built yet.
    EXPECT_EQ(t.stTockX, 100);
    EXPECT_EQ(t.stTockY, 100);
    EXPECT_EQ(t.lupaXmin, 25);
    EXPECT_EQ(t.lupaXmax, 75);
    EXPECT_EQ(t.lupaYmin, 25);
    EXPECT_EQ(t.lupaYmax, 75);
    EXPECT_FALSE(t.isDataReady());
    EXPECT_TRUE(t.nonWaterIndexes.empty());
    EXPECT_EQ(t.getSunFactory(), nullptr);
    EXPECT_EQ(t.terrainMoisture[1234], 0.0f);
    EXPECT_EQ(t.dimen.x, 2500.0f);
    EXPECT_EQ(t.dimen.y, 1000.0f);
    EXPECT_EQ(t.dimen.z, 2500.0f);

    ASSERT_NE(t.ortofotoTexture, nullptr);
    EXPECT_EQ(t.ortofotoTexture->size(), QSize(128, 128));
    EXPECT_EQ(t.ortofotoTexture->format(), QImage::Format_RGB32);
}

struct FertileAreas
{
    int xMin, xMax, yMin, yMax;
    size_t cells;
};

TEST(TerrainBuiltIn, PlantableCellsOfPlantAreas)
{
    CTerrainData t;
    const FertileAreas cases[] = {
        {25, 75, 25, 75, 2500},    // columns and rows 25..74
        {0, 99, 0, 99, 9800},      // 0..98, less the left neighbour of the lowest point
        {0, 100, 0, 100, 9997},    // less the lowest point and its left and upper neighbours
        {30, 30, 10, 90, 0},       // empty
        {60, 40, 10, 90, 0},       // inverted
        {-50, 400, -7, 1000, 9997} // reaching beyond the grid: only the grid counts
    };
    for (const FertileAreas& p : cases) {
        t.lupaXmin = p.xMin;
        t.lupaXmax = p.xMax;
        t.lupaYmin = p.yMin;
        t.lupaYmax = p.yMax;
        t.buildNonwaterIndexes();
        EXPECT_EQ(t.nonWaterIndexes.size(), p.cells) << p.xMin << ".." << p.xMax << ", " << p.yMin << ".." << p.yMax;
        for (size_t i = 1; i < t.nonWaterIndexes.size(); ++i)
            ASSERT_LT(t.nonWaterIndexes[i - 1], t.nonWaterIndexes[i]);
    }

    t.spawnLupa();
    t.buildTerrainData();
    ASSERT_EQ(t.nonWaterIndexes.size(), 2500u);
    EXPECT_EQ(t.nonWaterIndexes.front(), 25 * 100 + 25);
    EXPECT_EQ(t.nonWaterIndexes.back(), 74 * 100 + 74);
    EXPECT_TRUE(t.isDataReady());
}

TEST(TerrainBuiltIn, CellAndPointAboveWater)
{
    CTerrainData t;
    struct Case
    {
        int x, y;
        bool aboveWater;
    };
    // Default plant area 25..75: both ends count for the cell test.
    const Case defaults[] = {{25, 25, true}, {75, 75, true}, {75, 30, true}, {24, 50, false},
                               {76, 50, false}, {50, 24, false}, {50, 76, false}};
    for (const Case& p : defaults)
        EXPECT_EQ(t.jeNadVodo(Tocka2i(p.x, p.y)), p.aboveWater) << p.x << ", " << p.y;

    // A plant area far beyond the grid never reads outside it.
    t.lupaXmin = -1000;
    t.lupaXmax = 1000;
    t.lupaYmin = -1000;
    t.lupaYmax = 1000;
    const Case wide[] = {{99, 2, false},  // the lowest point is under water
                             {98, 2, true},   {0, 0, true},   {99, 99, true}, {-1, 5, false},
                             {100, 5, false}, {5, -1, false}, {5, 100, false}, {500, 500, false}};
    for (const Case& p : wide)
        EXPECT_EQ(t.jeNadVodo(Tocka2i(p.x, p.y)), p.aboveWater) << p.x << ", " << p.y;

    EXPECT_FALSE(t.jeNadVodo(vilgo::Tocka(10, 0.0f, 10)));
    EXPECT_TRUE(t.jeNadVodo(vilgo::Tocka(10, 0.01f, 10)));
    EXPECT_FALSE(t.jeNadVodo(vilgo::Tocka(10, -3.0f, 10)));
}

TEST(TerrainPositions, RandomPositionInACellDrawsThreeTimes)
{
    CTerrainData t;
    shapeTerrain(t, [](int c, int r) { return 2.0f * c + 3.0f * r; }, 500);

    CTerrainData::randomPozicije3DNovihRastlinI = 1;
    CTerrainData::randomPozicije3DNovihRastlinJ = 1;
    vilgo::Tocka p;
    t.dolociPozicijoNoveRastline3D(Tocka2i(10, 20), p);
    // From state 1 a draw with bound 4096 gives 3533 on both streams.
    const float a = 3533 / 4096.0f;
    EXPECT_FLOAT_EQ(p.x, 25.0f * 10 + 25.0f * a);
    EXPECT_FLOAT_EQ(p.z, 25.0f * 20 + 25.0f * a);
    EXPECT_FLOAT_EQ(p.y, 2.0f * 10 + 3.0f * 20 + 2.0f * a + 3.0f * a);
    // Two draws from I (the second unused), one from J.
    EXPECT_EQ(CTerrainData::randomPozicije3DNovihRastlinI, 4770526761u);
    EXPECT_EQ(CTerrainData::randomPozicije3DNovihRastlinJ, 69069u);

    // The last cell of the grid has no neighbours to span: its own vertex.
    t.dolociPozicijoNoveRastline3D(Tocka2i(99, 99), p);
    EXPECT_EQ(p.x, t.pTerrainVertexData[9999].pos.x);
    EXPECT_EQ(p.y, t.pTerrainVertexData[9999].pos.y);
    EXPECT_EQ(p.z, t.pTerrainVertexData[9999].pos.z);

    // The last column spans along the row only, and stays in its cell.
    for (int i = 0; i < 50; ++i) {
        t.dolociPozicijoNoveRastline3D(Tocka2i(99, 40), p);
        EXPECT_EQ(p.x, 25.0f * 99);
        EXPECT_GE(p.z, 25.0f * 40);
        EXPECT_LT(p.z, 25.0f * 41);
    }
}

class TerrainReload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        terrain.buildTerrainData();
    }

    CapturedMessages captured;
    QTemporaryDir folder;
    CTerrainData terrain;
};

TEST_F(TerrainReload, AFailedReadChangesNothing)
{
    auto top = [](int c, int r) { return 300.0 + 0.5 * c + 0.25 * r; };
    struct Case
    {
        const char* description;
        QString path;
        const char* message;
    };
    const Case cases[] = {
        {"missing file", folder.filePath("none.dmr"), "Could not open DEM terrain file."},
        {"9999 points", writeDmr(folder, "a.dmr", 9999, top, 3, ""), "Error reading DEM terrain file."},
        {"9999 points and a line end", writeDmr(folder, "b.dmr", 9999, top), "Error reading DEM terrain file."},
        {"empty file", writeDmr(folder, "c.dmr", 0, top), "Error reading DEM terrain file."},
        {"a word among the numbers" /* NaN is written as a word */,
         writeDmr(folder, "d.dmr", 10000, [](int c, int r) { return c == 7 && r == 50 ? std::nan("") : 1.0 * c; }),
         "Error reading DEM terrain file."},
        {"an infinite elevation",
         writeDmr(folder, "e.dmr", 10000, [](int c, int r) { return c == 99 && r == 99 ? HUGE_VAL : 1.0 * r; }),
         "Error reading DEM terrain file."},
        // Finite heights whose range is not (or from which no normal could
        // be computed).
        {"heights at both ends of the floats",
         writeDmr(folder, "f.dmr", 10000, [](int c, int) { return c % 2 ? 3e38 : -3e38; }),
         "Error reading DEM terrain file."},
        {"one peak 3e38 high",
         writeDmr(folder, "g.dmr", 10000, [](int c, int r) { return c == 40 && r == 40 ? 3e38 : 0.0; }),
         "Error reading DEM terrain file."},
        {"a peak 3e38 high hidden behind an elevation of -1",
         writeDmr(folder, "i.dmr", 10000, [](int c, int r) { return r > 0 || c > 1 ? 3e38 : c == 1 ? -1.0 : 0.0; }),
         "Error reading DEM terrain file."},
        {"a range just beyond the bound",
         writeDmr(folder, "h.dmr", 10000, [](int c, int r) { return c == 40 && r == 40 ? 1.0e7 + 1e3 : 0.0; }),
         "Error reading DEM terrain file."},
    };
    const TerrainSnapshot before(terrain);
    vilgo::Tocka* const vertices = terrain.ogliscaTerena;
    QImage* const texture = terrain.ortofotoTexture;
    for (const Case& p : cases) {
        captured.messages.clear();
        terrain.reloadDMR(p.path.toLatin1().constData());
        ASSERT_EQ(captured.messages.size(), 1u) << p.description;
        EXPECT_EQ(captured.messages[0].first, QString("Error")) << p.description;
        EXPECT_EQ(captured.messages[0].second, QString(p.message)) << p.description;
        EXPECT_TRUE(TerrainSnapshot(terrain) == before) << p.description;
    }
    EXPECT_EQ(terrain.ogliscaTerena, vertices);
    EXPECT_EQ(terrain.ortofotoTexture, texture);
}

TEST_F(TerrainReload, AWholeModelReplacesTheTerrainInPlace)
{
    // A cone around column 30, row 60, on a plain 500 m above sea level.
    auto cone = [](int c, int r) { return 500.0 + std::max(0.0, 200.0 - 5.0 * std::hypot(c - 30, r - 60)); };
    terrain.lupaXmin = 10;
    terrain.lupaXmax = 20;
    const TerrainSnapshot before(terrain);
    vilgo::Tocka* const vertices = terrain.ogliscaTerena;
    QImage* const texture = terrain.ortofotoTexture;

    terrain.reloadDMR(writeDmr(folder, "stozec.dmr", 10001, cone).toLatin1().constData());
    EXPECT_TRUE(captured.messages.empty());
    EXPECT_FLOAT_EQ(terrain.dmrMinZ, 500.0f);
    EXPECT_FLOAT_EQ(terrain.dmrMaxZ, 700.0f);
    EXPECT_FLOAT_EQ(terrain.visinskaRazlikaNaTerenu, 200.0f);
    EXPECT_FLOAT_EQ(terrain.dmrMinX, 1000.0f);
    EXPECT_FLOAT_EQ(terrain.dmrMaxX, 1000.0f + 25 * 99);
    EXPECT_FLOAT_EQ(terrain.dmrMaxY, 5000.0f + 25 * 99);  // the 10001st point is not read
    EXPECT_FLOAT_EQ(terrain.pTerrainVertexData[60 * 100 + 30].pos.y, 200.0f);
    EXPECT_FLOAT_EQ(terrain.ogliscaTerena[60 * 100 + 30].y, 200.0f);
    EXPECT_FLOAT_EQ(terrain.pTerrainVertexData[0].pos.y, 0.0f);

    // Same arrays and image, new contents; the plant area is kept and the
    // plantable list and maps are rebuilt for it.
    EXPECT_EQ(terrain.ogliscaTerena, vertices);
    EXPECT_EQ(terrain.ortofotoTexture, texture);
    EXPECT_NE(terrain.ortofotoTexture->copy(), before.texture);
    EXPECT_EQ(terrain.lupaXmin, 10);
    EXPECT_EQ(terrain.lupaXmax, 20);
    EXPECT_TRUE(terrain.isDataReady());
    EXPECT_EQ(terrain.nonWaterIndexes.size(), [&] {
        size_t n = 0;
        for (int r = 25; r < 75; ++r)
            for (int c = 10; c < 20; ++c)
                n += cone(c, r) > 500.0 && cone(c + 1, r) > 500.0 && cone(c, r + 1) > 500.0;
        return n;
    }());
    EXPECT_NEAR(terrain.terrainInclination[55 * 100 + 30], 1.0f - 1.0f / std::sqrt(1.04f), 1e-3);  // 5 m per 25 m
    EXPECT_EQ(terrain.terrainInclination[5 * 100 + 90], 0.0f);
}

TEST_F(TerrainReload, TheLargestHeightRangeGivesFiniteMaps)
{
    terrain.reloadDMR(
        writeDmr(folder, "visoko.dmr", 10000, [](int c, int r) { return (c * 7 + r * 3) % 5 == 0 ? 1.0e7 : 0.0; })
            .toLatin1()
            .constData());
    EXPECT_TRUE(captured.messages.empty());
    EXPECT_EQ(terrain.visinskaRazlikaNaTerenu, 1.0e7f);
    for (int k = 0; k < 10000; ++k) {
        ASSERT_TRUE(std::isfinite(terrain.terrainNormals[k].y) && terrain.terrainNormals[k].dolzina() > 0.5f) << k;
        ASSERT_TRUE(std::isfinite(terrain.terrainInclination[k]));
        ASSERT_TRUE(std::isfinite(terrain.terrainMoisture[k]));
        ASSERT_TRUE(std::isfinite(terrain.terrainSunniness[k]));
        ASSERT_TRUE(std::isfinite(terrain.terrainWindiness[k]));
    }
}

TEST_F(TerrainReload, NumbersAreASequenceWhateverTheLines)
{
    auto top = [](int c, int r) { return 700.0 + ((c * 7 + r * 13) % 50); };
    terrain.reloadDMR(writeDmr(folder, "tri.dmr", 10000, top, 3).toLatin1().constData());
    const TerrainSnapshot threePerLine(terrain);
    terrain.reloadDMR(writeDmr(folder, "sedem.dmr", 10000, top, 7, "   \n\n").toLatin1().constData());
    EXPECT_TRUE(captured.messages.empty());
    EXPECT_TRUE(TerrainSnapshot(terrain) == threePerLine);
}

TEST_F(TerrainReload, OneHeightEverywhereGivesFiniteMapsAndATexture)
{
    terrain.reloadDMR(writeDmr(folder, "ravno.dmr", 10000, [](int, int) { return 812.5; }).toLatin1().constData());
    EXPECT_TRUE(captured.messages.empty());
    EXPECT_EQ(terrain.visinskaRazlikaNaTerenu, 0.0f);
    EXPECT_TRUE(terrain.isDataReady());
    for (int k = 0; k < 10000; ++k) {
        ASSERT_TRUE(std::isfinite(terrain.terrainNormals[k].x) && std::isfinite(terrain.terrainNormals[k].y) &&
                    std::isfinite(terrain.terrainNormals[k].z));
        ASSERT_TRUE(std::isfinite(terrain.terrainInclination[k]));
        ASSERT_TRUE(std::isfinite(terrain.terrainMoisture[k]));
        ASSERT_TRUE(std::isfinite(terrain.terrainSunniness[k]));
        ASSERT_TRUE(std::isfinite(terrain.terrainWindiness[k]));
    }
    // Nothing is above the lowest point, so nothing is plantable.
    EXPECT_TRUE(terrain.nonWaterIndexes.empty());
    EXPECT_FALSE(terrain.jeNadVodo(Tocka2i(50, 50)));

    // The texture is the lowest band throughout.
    ecosystem::data::CHeighMapFactory factory(&terrain);
    QImage bands[5];
    for (int k = 0; k < 5; ++k)
        bands[k].load(QStringLiteral(":/gui/textures/height%1.jpg").arg(k + 1));
    ASSERT_FALSE(terrain.ortofotoTexture->isNull());
    for (int j = 0; j < 128; j += 9)
        for (int i = 0; i < 128; i += 7)
            ASSERT_EQ(terrain.ortofotoTexture->pixel(i, 127 - j),
                      factory.getPixelAtNormalized(i / 128.0f, j / 128.0f, 0.0f, bands));
}

TEST(TerrainTexture, BandChoiceAndMixing)
{
    CTerrainData t;
    ecosystem::data::CHeighMapFactory factory(&t);
    // Five one-colour bands: red channel 40 k + 20, green 200, blue 0.
    QImage bands[5];
    for (int k = 0; k < 5; ++k) {
        bands[k] = QImage(3, 2, QImage::Format_RGB32);
        bands[k].fill(qRgb(40 * k + 20, 200, 0));
    }
    auto red = [&](float h) { return qRed(factory.getPixelAtNormalized(0.3f, 0.7f, h, bands)); };
    auto band = [](int k) { return 40 * k + 20; };

    // At the middle of a band only its neighbours show, at half intensity.
    EXPECT_EQ(red(0.1f), (band(0) + band(1)) / 2 / 2);   // lowest band: lower is band 0 itself
    EXPECT_EQ(red(0.5f), (band(1) + band(3)) / 2 / 2);
    EXPECT_EQ(red(0.9f), (band(3) + band(4)) / 2 / 2);   // highest band: upper is band 4 itself
    // At the edges only the band itself.
    EXPECT_EQ(red(0.0f), band(0) / 2);
    EXPECT_EQ(red(1.0f), band(4) / 2);
    // Out of range and undefined heights keep to the outer bands.
    EXPECT_EQ(red(1.7f), band(4) / 2);
    EXPECT_EQ(red(-0.3f), band(0) / 2);
    EXPECT_EQ(red(std::numeric_limits<float>::quiet_NaN()), band(0) / 2);
    EXPECT_EQ(qGreen(factory.getPixelAtNormalized(0.3f, 0.7f, 0.5f, bands)), 100);
    EXPECT_EQ(qAlpha(factory.getPixelAtNormalized(0.3f, 0.7f, 0.5f, bands)), 255);

    // trunc(200 * 0.25 + (100 + 60) * 0.75 * 0.5) = 110, halved.
    const QRgb m = ecosystem::data::mixPixels(qRgb(200, 0, 255), qRgb(100, 1, 255), qRgb(60, 2, 255), 0.25f);
    EXPECT_EQ(qRed(m), 55);
    EXPECT_EQ(qGreen(m), 0);
    EXPECT_EQ(qBlue(m), 127);
    EXPECT_EQ(qAlpha(m), 255);
}

TEST(TerrainTexture, RowZeroOfTheTerrainIsTheBottomOfTheTexture)
{
    CTerrainData t;
    // The northern half at the bottom, the southern half at the top of the range.
    shapeTerrain(t, [](int, int r) { return r < 50 ? 0.0f : 100.0f; }, 100);
    t.dmrMinZ = 0;
    t.dmrMaxZ = 100;
    ecosystem::data::CHeighMapFactory factory(&t);
    std::unique_ptr<QImage> texture(factory.produceOrtoFotoTexture());

    QImage bands[5];
    for (int k = 0; k < 5; ++k)
        bands[k].load(QStringLiteral(":/gui/textures/height%1.jpg").arg(k + 1));
    for (int i = 0; i < 128; i += 5) {
        EXPECT_EQ(texture->pixel(i, 127), factory.getPixelAtNormalized(i / 128.0f, 0.0f, 0.0f, bands));
        EXPECT_EQ(texture->pixel(i, 0), factory.getPixelAtNormalized(i / 128.0f, 127 / 128.0f, 1.0f, bands));
    }
    // Snow above, meadow below.
    EXPECT_GT(qGray(texture->pixel(64, 0)), qGray(texture->pixel(64, 127)) + 20);
}

TEST(Messages, AReplacementReceivesTitleAndText)
{
    {
        CapturedMessages captured;
        ecosystem::pokaziSporocilo("Error", "Could not open file.");
        ASSERT_EQ(captured.messages.size(), 1u);
        EXPECT_EQ(captured.messages[0].first, QString("Error"));
        EXPECT_EQ(captured.messages[0].second, QString("Could not open file."));
    }
    // The newest replacement is in force until an empty one is set.
    std::vector<QString> first;
    ecosystem::nastaviPrikazSporocil([&](const QString&, const QString& b) { first.push_back(b); });
    ecosystem::pokaziSporocilo("Information", "Not yet implemented.");
    ecosystem::nastaviPrikazSporocil({});
    EXPECT_EQ(first, std::vector<QString>{"Not yet implemented."});
}

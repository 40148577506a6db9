/*
 * Owns the arrays of one terrain grid and drives the factories that fill them. The constructor
 * allocates the arrays, lays a flat grid and reads the built-in model; buildTerrainData then
 * creates the map factories anew and runs them, and reloadDMR swaps the heights and calls it
 * again. The plant helpers work on the same vertices, with waterHeight and the lupa bounds
 * deciding which cells can be planted, so the plantable list has to be rebuilt whenever heights,
 * water or bounds change.
 */
#include "ecosystem/simulation/data/terraindata.h"

#include "ecosystem/simulation/data/heighmapfactory.h"
#include "ecosystem/simulation/data/inclinationfactory.h"
#include "ecosystem/simulation/data/rainfactory.h"
#include "ecosystem/simulation/data/sunfactory.h"
#include "ecosystem/simulation/data/terrainnormalsfactory.h"
#include "ecosystem/simulation/data/windfactory.h"
#include "ecosystem/simulation/randomgenerator.h"

#include <QImage>

#include <algorithm>

namespace ecosystem {
namespace data {

// Shared by all terrains. CEcosystemSimulation::createSeeds sets the same two values, as these are
// the fifth and sixth streams in its list.
std::uint64_t CTerrainData::randomPozicije3DNovihRastlinI = 5;
std::uint64_t CTerrainData::randomPozicije3DNovihRastlinJ = 6;

namespace {

const char* const vgrajenModelDmr = ":/gui/textures/100x100.dmr";

} // namespace

CTerrainData::CTerrainData()
    : dmrMaxX(-1)
    , dmrMaxY(-1)
    , dmrMaxZ(-1)
    , dmrMinX(-1)
    , dmrMinY(-1)
    , dmrMinZ(-1)
    , visinskaRazlikaNaTerenu(500)
    , origin(0, 0, 0)
    , dimen(2500, 1000, 2500)
    , stTockX(100)
    , stTockY(100)
    , waterHeight(0)
    , pTerrainVertexData(nullptr)
    , ogliscaTerena(nullptr)
    , terrainNormals(nullptr)
    , terrainInclination(nullptr)
    , terrainMoisture(nullptr)
    , terrainWindiness(nullptr)
    , terrainSunniness(nullptr)
    , ortofotoTexture(nullptr)
    , lupaXmin(0)
    , lupaXmax(0)
    , lupaYmin(0)
    , lupaYmax(0)
    , heighMapFactory(nullptr)
    , terrainNormalsFactory(nullptr)
    , inclinationFactory(nullptr)
    , rainFactory(nullptr)
    , windFactory(nullptr)
    , sunFactory(nullptr)
    , dataIsReady(false)
{
    spawnLupa();

    const int n = stTockX * stTockY;
    pTerrainVertexData = new TerrainVertexData[n];
    ogliscaTerena = new vilgo::Tocka[n];
    terrainNormals = new vilgo::Tocka[n];
    // The trailing parentheses zero the values, so the maps read 0 until buildTerrainData has run.
    terrainInclination = new float[n]();
    terrainMoisture = new float[n]();
    terrainWindiness = new float[n]();
    terrainSunniness = new float[n]();

    // A flat grid until a model has been read, so that nothing ever reads
    // undefined vertices even when the built-in model is missing.
    for (int r = 0; r < stTockY; ++r) {
        for (int c = 0; c < stTockX; ++c) {
            const int k = r * stTockX + c;
            ogliscaTerena[k] = vilgo::Tocka(25.0f * c, 0.0f, 25.0f * r);
            pTerrainVertexData[k].pos = ogliscaTerena[k];
            terrainNormals[k] = vilgo::Tocka(0, 1, 0);
        }
    }

    heighMapFactory = new CHeighMapFactory(this);
    // The result is not checked, since a failed read leaves the flat grid in place; the texture is
    // made either way, because reloadDMR later writes through ortofotoTexture.
    heighMapFactory->loadDmrHeighMap(vgrajenModelDmr);
    ortofotoTexture = heighMapFactory->produceOrtoFotoTexture();
}

CTerrainData::~CTerrainData()
{
    deleteMapFactories();
    delete heighMapFactory;
    delete[] pTerrainVertexData;
    delete[] ogliscaTerena;
    delete[] terrainNormals;
    delete[] terrainInclination;
    delete[] terrainMoisture;
    delete[] terrainWindiness;
    delete[] terrainSunniness;
    delete ortofotoTexture;
}

// Deleting null does nothing, so this also works before the first build, and the nulls set at the
// end keep a second call from freeing twice. heighMapFactory is left out because reloadDMR still
// needs it.
void CTerrainData::deleteMapFactories()
{
    delete terrainNormalsFactory;
    delete inclinationFactory;
    delete rainFactory;
    delete windFactory;
    delete sunFactory;
    terrainNormalsFactory = nullptr;
    inclinationFactory = nullptr;
    rainFactory = nullptr;
    windFactory = nullptr;
    sunFactory = nullptr;
}

void CTerrainData::buildTerrainData()
{
    buildNonwaterIndexes();

    deleteMapFactories();
    // New factories start from their constructors' defaults, so a setting changed on an old one,
    // such as windFallRadius, is lost here, and a pointer taken earlier from getSunFactory is no
    // longer valid.
    terrainNormalsFactory = new CTerrainNormalsFactory(*this);
    inclinationFactory = new CInclinationFactory(*this);
    rainFactory = new CRainFactory(*this);
    sunFactory = new CSunFactory(*this);
    windFactory = new CWindFactory(*this);

    // The normals go first because the sun map depends on the normal of each point.
    terrainNormalsFactory->buildTriangleNormals();
    inclinationFactory->buildInclination();
    rainFactory->buildRain();
    sunFactory->buildSunniness();
    windFactory->buildWindiness();

    dataIsReady = true;
}

void CTerrainData::reloadDMR(const char* fileName)
{
    // The arrays were made for a 100 by 100 grid; every model has that size.
    stTockX = 100;
    stTockY = 100;

    // The reader changes nothing unless the whole model was read.
    if (!heighMapFactory->loadDmrHeighMap(fileName))
        return;

    // The texture keeps its address: whoever bound it binds it again.
    QImage* tekstura = heighMapFactory->produceOrtoFotoTexture();
    *ortofotoTexture = *tekstura;
    delete tekstura;

    buildTerrainData();
}

bool CTerrainData::isDataReady() const
{
    return dataIsReady;
}

// Null until the first buildTerrainData; fetch it again after each rebuild.
CSunFactory* CTerrainData::getSunFactory() const
{
    return sunFactory;
}

bool CTerrainData::jeNadVodo(const vilgo::Tocka& pozicija3D) const
{
    // A model of one height has no range; its points lie at its bottom.
    if (!(visinskaRazlikaNaTerenu > 0.0f))
        return pozicija3D.y > 0.0f;
    // With a range of 500 and waterHeight 0.25, a point at 125 is not above water and one at 126
    // is.
    return pozicija3D.y / visinskaRazlikaNaTerenu > waterHeight;
}

bool CTerrainData::jeNadVodo(const ecosystem::Tocka2i& pozicija2D) const
{
    const int x = pozicija2D.x;
    const int y = pozicija2D.y;
    // The upper bounds count as inside here: with 25 to 75, column 75 passes, while
    // buildNonwaterIndexes stops at 74.
    if (y < lupaYmin || y > lupaYmax || x < lupaXmin || x > lupaXmax)
        return false;
    // The plant area may reach beyond the grid; no cell outside it exists.
    if (x < 0 || x >= stTockX || y < 0 || y >= stTockY)
        return false;
    return jeNadVodo(pTerrainVertexData[y * stTockX + x].pos);
}

vilgo::Tocka CTerrainData::vrniNakljucnoPozicijo(const vilgo::Tocka& A, const vilgo::Tocka& i,
                                                 const vilgo::Tocka& j) const
{
    const float a = CRandomGenerator::randomGenerator(4096, randomPozicije3DNovihRastlinI) / 4096.0f;
    const float b = CRandomGenerator::randomGenerator(4096, randomPozicije3DNovihRastlinJ) / 4096.0f;
    CRandomGenerator::randomGenerator(4096, randomPozicije3DNovihRastlinI);
    // For A (0, 0, 0), i (25, 0, 0) and j (0, 0, 25), a = 0.5 and b = 0.25 give (12.5, 0, 6.25).
    return A + (i - A) * a + (j - A) * b;
}

void CTerrainData::dolociPozicijoNoveRastline3D(const ecosystem::Tocka2i& pozicija2D, vilgo::Tocka& pozicija3d) const
{
    // Callers pass cells of the grid; anything else is held to its border.
    const int x = std::clamp(pozicija2D.x, 0, stTockX - 1);
    const int y = std::clamp(pozicija2D.y, 0, stTockY - 1);
    const vilgo::Tocka& A = pTerrainVertexData[y * stTockX + x].pos;
    // Past the last column or row the neighbour is A itself, so that side of the parallelogram
    // shrinks to nothing: a plant in column 99 keeps x = 2475.
    const vilgo::Tocka& i = x + 1 < stTockX ? pTerrainVertexData[y * stTockX + x + 1].pos : A;
    const vilgo::Tocka& j = y + 1 < stTockY ? pTerrainVertexData[(y + 1) * stTockX + x].pos : A;
    pozicija3d = vrniNakljucnoPozicijo(A, i, j);
}

void CTerrainData::buildNonwaterIndexes()
{
    nonWaterIndexes.clear();
    // The water level in metres, to compare with vertex heights directly: 0.25 of a range of 500
    // is 125.
    const float w = waterHeight * visinskaRazlikaNaTerenu;

    // The plant area may reach beyond the grid: only cells inside count.
    const int x0 = std::max(lupaXmin, 0);
    const int x1 = std::min(lupaXmax, stTockX);
    const int y0 = std::max(lupaYmin, 0);
    const int y1 = std::min(lupaYmax, stTockY);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int k = y * stTockX + x;
            if (!(pTerrainVertexData[k].pos.y > w))
                continue;
            // dolociPozicijoNoveRastline3D places a plant between this vertex and its right and
            // next-row neighbours, so those must be above water too. A neighbour beyond the grid
            // is not asked for.
            if (x + 1 < stTockX && !(pTerrainVertexData[k + 1].pos.y > w))
                continue;
            if (y + 1 < stTockY && !(pTerrainVertexData[k + stTockX].pos.y > w))
                continue;
            nonWaterIndexes.push_back(k);
        }
    }
}

void CTerrainData::spawnLupa()
{
    lupaXmin = stTockX / 4;
    // Dividing before multiplying rounds down to whole quarters: 100 points give 25 to 75, and 102
    // give the same.
    lupaXmax = 3 * (stTockX / 4);
    lupaYmin = stTockY / 4;
    lupaYmax = 3 * (stTockY / 4);
}

} // namespace data
} // namespace ecosystem

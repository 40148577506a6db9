#ifndef ECOSYSTEM_DATA_TERRAINDATA_H
#define ECOSYSTEM_DATA_TERRAINDATA_H

#include "ecosystem/tocka2i.h"
#include "vilgo/tocka.h"

#include <cstdint>
#include <vector>

class QImage;

namespace ecosystem {
namespace data {

class CHeighMapFactory;
class CTerrainNormalsFactory;
class CInclinationFactory;
class CRainFactory;
class CWindFactory;
class CSunFactory;

// One vertex of the terrain grid.
struct TerrainVertexData
{
    vilgo::Tocka pos;
};

// The terrain of the ecosystem: a grid of stTockX by stTockY points, 25 m
// apart, with heights read from an elevation model (metres above its lowest
// point, y up), the environment maps of every point, the plant area, the
// list of plantable cells and the terrain texture.
//
// The vertex of column c and row r lies at (25 c, elevation - dmrMinZ, 25 r)
// and has the index r * stTockX + c in every per-point array.
//
// Plain data: the camera, the terrain drawer and the overlays read the
// fields directly. The terrain owns everything it points at, ogliscaTerena
// and ortofotoTexture included; those two stay at the same address for the
// terrain's whole life (a reload replaces their contents in place), so
// whoever keeps their address may keep using it until the terrain is gone.
class CTerrainData
{
public:
    // Reads the built-in elevation model and builds the texture; the maps
    // and the plantable list are left to buildTerrainData.
    CTerrainData();
    ~CTerrainData();

    CTerrainData(const CTerrainData&) = delete;
    CTerrainData& operator=(const CTerrainData&) = delete;

    // Rebuilds the plantable list and all five environment maps from the
    // current vertices, and marks the terrain ready.
    void buildTerrainData();

    // Replaces the terrain by the elevation model in the file fileName.
    // When the file cannot be opened or holds fewer than 10000 points the
    // user is told so and the terrain, its texture and maps stay as they
    // were; otherwise the texture and the maps are rebuilt for the new
    // heights (the plant area is kept).
    void reloadDMR(const char* fileName);

    bool isDataReady() const;
    CSunFactory* getSunFactory() const;

    // A point is above water when its height, as a share of the height
    // range, is strictly above waterHeight.
    bool jeNadVodo(const vilgo::Tocka& pozicija3D) const;
    // A cell passes when it lies in the plant area (both ends included) and
    // inside the grid, and its vertex is above water.
    bool jeNadVodo(const ecosystem::Tocka2i& pozicija2D) const;

    // A random point of the parallelogram spanned from A by i and j; draws
    // from the two position streams (I, J, then I once more).
    vilgo::Tocka vrniNakljucnoPozicijo(const vilgo::Tocka& A, const vilgo::Tocka& i, const vilgo::Tocka& j) const;
    // Writes a random position inside the given cell to pozicija3d.
    void dolociPozicijoNoveRastline3D(const ecosystem::Tocka2i& pozicija2D, vilgo::Tocka& pozicija3d) const;

    // Rebuilds nonWaterIndexes for the plant area: columns lupaXmin to
    // lupaXmax - 1 and rows lupaYmin to lupaYmax - 1, limited to the grid.
    void buildNonwaterIndexes();
    // Sets the plant area to the middle half of the grid.
    void spawnLupa();

    float dmrMaxX;
    float dmrMaxY;
    float dmrMaxZ;
    float dmrMinX;
    float dmrMinY;
    float dmrMinZ;
    float visinskaRazlikaNaTerenu;
    vilgo::Tocka origin;
    vilgo::Tocka dimen;
    int stTockX;
    int stTockY;
    float waterHeight;
    TerrainVertexData* pTerrainVertexData;
    std::vector<int> nonWaterIndexes;
    vilgo::Tocka* ogliscaTerena;
    vilgo::Tocka* terrainNormals;
    float* terrainInclination;
    float* terrainMoisture;
    float* terrainWindiness;
    float* terrainSunniness;
    QImage* ortofotoTexture;
    int lupaXmin;
    int lupaXmax;
    int lupaYmin;
    int lupaYmax;
    CHeighMapFactory* heighMapFactory;
    CTerrainNormalsFactory* terrainNormalsFactory;
    CInclinationFactory* inclinationFactory;
    CRainFactory* rainFactory;
    CWindFactory* windFactory;
    CSunFactory* sunFactory;
    bool dataIsReady;

    // States of the two streams that place a new plant inside its cell.
    static std::uint64_t randomPozicije3DNovihRastlinI;
    static std::uint64_t randomPozicije3DNovihRastlinJ;

private:
    void deleteMapFactories();
};

} // namespace data
} // namespace ecosystem

#endif

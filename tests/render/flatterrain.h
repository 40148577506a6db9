#ifndef GORVANI_TESTS_RENDER_FLATTERRAIN_H
#define GORVANI_TESTS_RENDER_FLATTERRAIN_H

#include "ecosystem/simulation/data/terraindata.h"

#include <memory>

// The built-in terrain with every vertex height (of both vertex arrays) set
// to `height`.
inline std::unique_ptr<ecosystem::data::CTerrainData> flatTerrain(float height)
{
    auto t = std::make_unique<ecosystem::data::CTerrainData>();
    for (int k = 0; k < t->stTockX * t->stTockY; ++k) {
        t->pTerrainVertexData[k].pos.y = height;
        t->ogliscaTerena[k].y = height;
    }
    return t;
}

#endif

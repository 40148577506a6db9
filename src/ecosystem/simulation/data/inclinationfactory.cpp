/*
 * Derives each point's slope measure from its unit normal, so the normals must be filled in first;
 * a normal with y 0.8 gives 0.2.
 */
#include "ecosystem/simulation/data/inclinationfactory.h"

#include "ecosystem/simulation/data/terraindata.h"

namespace ecosystem {
namespace data {

CInclinationFactory::CInclinationFactory(CTerrainData& terrainData_)
    : terrainData(terrainData_)
{
}

CInclinationFactory::~CInclinationFactory()
{
}

void CInclinationFactory::buildInclination()
{
    const int n = terrainData.stTockX * terrainData.stTockY;
    for (int i = 0; i < n; ++i)
        terrainData.terrainInclination[i] = 1.0f - terrainData.terrainNormals[i].y;
}

} // namespace data
} // namespace ecosystem

/*
 * Turns terrain heights and inclination into moisture, so both must be filled in beforehand. A
 * list of point indices is sorted by height and walked from the top, and points on a slope hand
 * water to their strictly lower neighbours before the result is smoothed. The steps share that
 * list and the moisture array and depend on the order in buildRain, where init allocates the list
 * the others use. The terrain reference is const, yet its moisture is written through the pointer
 * it holds.
 */
#include "ecosystem/simulation/data/rainfactory.h"

#include "ecosystem/simulation/data/terraindata.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace ecosystem {
namespace data {

const CTerrainData* CRainFactory::terrainDataStaticSortPtr = nullptr;

namespace {

// Height listed for a neighbour outside the grid.
const float zunajMreze = -1000.0f;

bool odteka(float sosed, float heightHere)
{
    // Without the first test the marker would count as a low neighbour, and water would be sent to
    // an index outside the grid.
    return sosed != zunajMreze && sosed < heightHere;
}

} // namespace

CRainFactory::CRainFactory(CTerrainData& terrainData_)
    : terrainData(terrainData_)
    , nrNodes(0)
    , flowPower(10.0f)
    , sortedRainNodes(nullptr)
{
}

CRainFactory::~CRainFactory()
{
    delete[] sortedRainNodes;
}

void CRainFactory::buildRain()
{
    init();
    makeNodesFromVertices();
    sortNodesByHeight();
    simulateWaterFlowModel();
    widenMoistureUsingInterpolation(5);
}

void CRainFactory::init()
{
    terrainDataStaticSortPtr = &terrainData;
    nrNodes = terrainData.stTockX * terrainData.stTockY;
    // Frees the list of an earlier run, so buildRain can be called again.
    delete[] sortedRainNodes;
    sortedRainNodes = new int[nrNodes];
}

void CRainFactory::makeNodesFromVertices()
{
    // waterHeight is a share of the height range: 0.2 with a range of 50 puts the level at 10, and
    // points below it start with 11 units instead of 1.
    const float vodostaj = terrainData.waterHeight * terrainData.visinskaRazlikaNaTerenu;
    for (int i = 0; i < nrNodes; ++i) {
        sortedRainNodes[i] = i;
        terrainData.terrainMoisture[i] = 1.0f;
        if (terrainData.pTerrainVertexData[i].pos.y < vodostaj)
            terrainData.terrainMoisture[i] += 10.0f;
    }
}

void CRainFactory::sortNodesByHeight()
{
    // The comparison is static and reads heights through this shared pointer, which another
    // instance may have set since init.
    terrainDataStaticSortPtr = &terrainData;
    std::stable_sort(sortedRainNodes, sortedRainNodes + nrNodes, isNodeHeigher);
}

void CRainFactory::simulateWaterFlowModel()
{
    std::vector<float> neighborHeights;
    neighborHeights.reserve(4);
    // Going downhill, a point has received all inflow from its higher neighbours before it divides
    // its own water.
    for (int k = 0; k < nrNodes; ++k) {
        const int nodeIndex = sortedRainNodes[k];
        neighborHeights.clear();
        const float heightHere = getNeighbouringHeights(nodeIndex, neighborHeights);
        const int flowAwayNr = getNumberOfFlowAwaySides(heightHere, neighborHeights);
        if (flowAwayNr > 0)
            divideRainForNode(nodeIndex, heightHere, neighborHeights, flowAwayNr);
    }
}

void CRainFactory::widenMoistureUsingInterpolation(int r)
{
    const int W = terrainData.stTockX;
    const int H = terrainData.stTockY;
    float* m = terrainData.terrainMoisture;

    for (int pass = 0; pass < r; ++pass) {
        for (int y = 1; y < H - 1; ++y) {
            for (int x = 1; x < W - 1; ++x) {
                const int k = y * W + x;
                // Works in place: interior neighbours to the left and above already hold this
                // pass's values, those to the right and below still the previous ones.
                m[k] = (m[k] + m[k - 1] + m[k + 1] + m[k - W] + m[k + W]) / 5.0f;
            }
        }
    }

    // Comes after the smoothing, so these zeros do not spread inward.
    for (int y = 0; y < H; ++y)
        m[y * W] = 0.0f;
    for (int x = 0; x < W; ++x)
        m[x] = 0.0f;

    for (int y = 1; y < H - 1; ++y) {
        for (int x = 1; x < W - 1; ++x) {
            float& v = m[y * W + x];
            if (v > 1.0f)
                v = 1.0f;
        }
    }
}

bool CRainFactory::isNodeHeigher(const int& node1, const int& node2)
{
    const TerrainVertexData* v = terrainDataStaticSortPtr->pTerrainVertexData;
    return v[node1].pos.y > v[node2].pos.y;
}

float CRainFactory::getNeighbouringHeights(int nodeIndex, std::vector<float>& neighborHeights)
{
    const int W = terrainData.stTockX;
    const int H = terrainData.stTockY;
    const TerrainVertexData* v = terrainData.pTerrainVertexData;
    const int row = nodeIndex / W;
    const int col = nodeIndex % W;

    // The order of these four must match mapNeighborPosition, since divideRainForNode takes the
    // position in the list as the direction.
    neighborHeights.push_back(row > 0 ? v[mapNeighborPosition(nodeIndex, 0)].pos.y : zunajMreze);
    neighborHeights.push_back(row + 1 < H ? v[mapNeighborPosition(nodeIndex, 1)].pos.y : zunajMreze);
    neighborHeights.push_back(col > 0 ? v[mapNeighborPosition(nodeIndex, 2)].pos.y : zunajMreze);
    neighborHeights.push_back(col + 1 < W ? v[mapNeighborPosition(nodeIndex, 3)].pos.y : zunajMreze);
    return v[nodeIndex].pos.y;
}

int CRainFactory::getNumberOfFlowAwaySides(float heightHere, const std::vector<float>& neighborHeights)
{
    int n = 0;
    for (float h : neighborHeights) {
        if (odteka(h, heightHere))
            ++n;
    }
    return n;
}

void CRainFactory::divideRainForNode(int nodeIndex, float heightHere, const std::vector<float>& neighborHeights,
                                     int flowAwayNr)
{
    if (flowAwayNr <= 0)
        return;
    const float share = std::min(std::fabs(terrainData.terrainInclination[nodeIndex]) * flowPower, 1.0f);
    // Fixed before the loop, as each transfer lowers this point's moisture. With flowPower 10,
    // inclination 0.05 gives share 0.5; with moisture 2 and two lower sides, each receives 0.5 and
    // 1 stays.
    const float amount = share * terrainData.terrainMoisture[nodeIndex] / flowAwayNr;
    for (int k = 0; k < static_cast<int>(neighborHeights.size()); ++k) {
        if (!odteka(neighborHeights[k], heightHere))
            continue;
        addNodeMoisture(nodeIndex, -amount);
        addNodeMoisture(mapNeighborPosition(nodeIndex, k), amount);
    }
}

int CRainFactory::mapNeighborPosition(int nodeIndex, int neighborNr)
{
    switch (neighborNr) {
    case 0:
        return nodeIndex - terrainData.stTockX;
    case 1:
        return nodeIndex + terrainData.stTockX;
    case 2:
        return nodeIndex - 1;
    default:
        return nodeIndex + 1;
    }
}

void CRainFactory::addNodeMoisture(int pointIndex, float moisture)
{
    terrainData.terrainMoisture[pointIndex] += moisture;
}

void CRainFactory::dumpData()
{
    std::ofstream out("nodes.txt");
    for (int k = 0; k < nrNodes; ++k) {
        const int i = sortedRainNodes[k];
        out << k << ' ' << i << ' ' << terrainData.pTerrainVertexData[i].pos.y << ' '
            << terrainData.terrainMoisture[i] << '\n';
    }
}

} // namespace data
} // namespace ecosystem

#ifndef ECOSYSTEM_DATA_RAINFACTORY_H
#define ECOSYSTEM_DATA_RAINFACTORY_H

#include <vector>

namespace ecosystem {
namespace data {

class CTerrainData;

// Fills terrainMoisture with a downhill water-flow model: every point gets
// one unit of rain, the points pass their water on to their lower
// neighbours from the highest point down, and the result is smoothed.
class CRainFactory
{
public:
    explicit CRainFactory(CTerrainData& terrainData);
    ~CRainFactory();

    CRainFactory(const CRainFactory&) = delete;
    CRainFactory& operator=(const CRainFactory&) = delete;

    void buildRain();

    void init();
    void makeNodesFromVertices();
    // Highest first; equal heights keep ascending point index.
    void sortNodesByHeight();
    void simulateWaterFlowModel();
    // r passes of in-place five-point smoothing of the interior, then the
    // first column and the first row set to 0 and the interior capped at 1.
    void widenMoistureUsingInterpolation(int r);

    static bool isNodeHeigher(const int& node1, const int& node2);
    // Appends the heights above, below, left and right of the point (-1000
    // outside the grid) and returns the point's own height.
    float getNeighbouringHeights(int nodeIndex, std::vector<float>& neighborHeights);
    int getNumberOfFlowAwaySides(float heightHere, const std::vector<float>& neighborHeights);
    void divideRainForNode(int nodeIndex, float heightHere, const std::vector<float>& neighborHeights, int flowAwayNr);
    int mapNeighborPosition(int nodeIndex, int neighborNr);
    void addNodeMoisture(int pointIndex, float moisture);
    // Diagnostic: writes the sorted nodes to "nodes.txt".
    void dumpData();

    const CTerrainData& terrainData;
    int nrNodes;
    float flowPower;
    int* sortedRainNodes;

    static const CTerrainData* terrainDataStaticSortPtr;
};

} // namespace data
} // namespace ecosystem

#endif

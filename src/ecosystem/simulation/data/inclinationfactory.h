#ifndef ECOSYSTEM_DATA_INCLINATIONFACTORY_H
#define ECOSYSTEM_DATA_INCLINATIONFACTORY_H

namespace ecosystem {
namespace data {

class CTerrainData;

// Fills terrainInclination: 1 - the y of the point's normal (0 on flat land).
class CInclinationFactory
{
public:
    explicit CInclinationFactory(CTerrainData& terrainData);
    ~CInclinationFactory();

    void buildInclination();

    const CTerrainData& terrainData;
};

} // namespace data
} // namespace ecosystem

#endif

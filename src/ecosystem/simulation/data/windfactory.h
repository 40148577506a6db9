#ifndef ECOSYSTEM_DATA_WINDFACTORY_H
#define ECOSYSTEM_DATA_WINDFACTORY_H

#include "vilgo/tocka2d.h"

namespace ecosystem {
namespace data {

class CTerrainData;

// Fills terrainWindiness: 1 for a fully exposed point, falling to 0 where
// terrain upwind rises under windFallAngle or more.
class CWindFactory
{
public:
    explicit CWindFactory(CTerrainData& terrainData);
    ~CWindFactory();

    void buildWindiness();
    float calculateWindness(const vilgo::Tocka2D& startingLocation) const;
    // One step against the wind; false once the position leaves the grid.
    bool getNextVertex(vilgo::Tocka2D& currentLocation) const;
    float getAngle(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka2D& currentLocation) const;

    vilgo::Tocka2D getWindVector() const;
    int getWindFallRadius() const;
    void setWindFallRadius(int r);
    float getWindFallAngle() const;
    void setWindFallAngle(float a);

    vilgo::Tocka2D windVector;
    int windFallRadius;
    float windFallAngle;
    const CTerrainData& terrainData;
};

} // namespace data
} // namespace ecosystem

#endif

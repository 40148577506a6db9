#ifndef ECOSYSTEM_DATA_SUNFACTORY_H
#define ECOSYSTEM_DATA_SUNFACTORY_H

#include "vilgo/tocka.h"
#include "vilgo/tocka2d.h"

#include <vector>

namespace ecosystem {
namespace data {

class CTerrainData;

// Fills terrainSunniness: how much sun a point gets over the day, from the
// angle of its normal to the sun at nrSunSamples positions along the sun
// path and from the terrain that shades it.
class CSunFactory
{
public:
    explicit CSunFactory(CTerrainData& terrainData);
    ~CSunFactory();

    void buildSunniness();
    // Unit direction towards the sun at sample i of the day.
    vilgo::Tocka getSunPositionAtSample(int i) const;
    float getPointCumulativeSunniness(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka& normal) const;
    float getCosineBetweenNormalisedVectors(const vilgo::Tocka& normal, const vilgo::Tocka& sunPosition) const;
    float getSunPower(float cosine) const;
    // 1 when the sun reaches the point, difuseSunlightPower when terrain
    // towards the sun rises above the sun's elevation.
    float calculateShelternessBehindTerrain(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka& sunVector) const;
    float getAngle(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka2D& currentLocation) const;
    // One step towards the sun; false once the position leaves the grid.
    bool getNextVertex(vilgo::Tocka2D& currentLocation, const vilgo::Tocka& sunVector) const;

    int getNrSunSamples() const;
    void setNrSunSamples(int n);
    vilgo::Tocka getSunStart() const;
    void setSunStart(const vilgo::Tocka& s);
    vilgo::Tocka getSunEnd() const;
    void setSunEnd(const vilgo::Tocka& s);
    vilgo::Tocka getSunMiddle() const;

    const CTerrainData& terrainData;
    int nrSunSamples;
    float difuseSunlightPower;
    vilgo::Tocka sunStart;
    vilgo::Tocka sunEnd;
    vilgo::Tocka sunMiddle;

private:
    // The two above with the sun path given, and for each direction of a
    // walk (x rising or falling, then z rising or falling) the highest
    // point of the terrain from each grid point on (null: not known): a
    // walk ends once even that height would stay below the sun.
    float pointSunniness(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka& normal,
                         const vilgo::Tocka* sunPath, const std::vector<float>* highestAhead) const;
    float shelter(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka& sunVector,
                  const std::vector<float>* highestAhead) const;
};

// Elevation angle, in radians, under which the grid position currentLocation
// is seen from startingLocation (grid columns and rows, fractions allowed;
// each takes the height of the grid point at its integer part); -1 when the
// current point is lower than the start.
float kotVzponaTerena(const CTerrainData& terrainData, const vilgo::Tocka2D& startingLocation,
                      const vilgo::Tocka2D& currentLocation);

// Whether a grid position (column, row; fractions allowed) lies on the grid:
// 0 <= column < stTockX and 0 <= row < stTockY.
bool jeNaMrezi(const CTerrainData& terrainData, const vilgo::Tocka2D& polozaj);

} // namespace data
} // namespace ecosystem

#endif

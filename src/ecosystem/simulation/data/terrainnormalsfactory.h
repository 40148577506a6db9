#ifndef ECOSYSTEM_DATA_TERRAINNORMALSFACTORY_H
#define ECOSYSTEM_DATA_TERRAINNORMALSFACTORY_H

#include "vilgo/tocka.h"

namespace ecosystem {
namespace data {

class CTerrainData;

// Fills terrainNormals with the unit normal of the triangle that starts at
// every point.
class CTerrainNormalsFactory
{
public:
    explicit CTerrainNormalsFactory(CTerrainData& terrainData);
    ~CTerrainNormalsFactory();

    // No triangle starts at a point of the last row or the last column;
    // such a point gets the normal of its nearest neighbour inside (the
    // point one column left, one row up, or both for the last corner).
    void buildTriangleNormals();
    // normalise((P - Q) x (R - Q))
    vilgo::Tocka getNormal(const vilgo::Tocka& P, const vilgo::Tocka& Q, const vilgo::Tocka& R) const;

    const CTerrainData& terrainData;
};

} // namespace data
} // namespace ecosystem

#endif

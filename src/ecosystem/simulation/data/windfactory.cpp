/*
 * Rates how exposed each grid point is by walking upwind from it and keeping the steepest angle at
 * which terrain rises above it. Both the step and the angle work in grid columns and rows, not
 * metres.
 */
#include "ecosystem/simulation/data/windfactory.h"

#include "ecosystem/simulation/data/sunfactory.h"
#include "ecosystem/simulation/data/terraindata.h"

namespace ecosystem {
namespace data {

CWindFactory::CWindFactory(CTerrainData& terrainData_)
    : windVector(0.0, 1.0)
    , windFallRadius(10)
    , windFallAngle(0.6981317f)
    , terrainData(terrainData_)
{
}

CWindFactory::~CWindFactory()
{
}

void CWindFactory::buildWindiness()
{
    const int W = terrainData.stTockX;
    const int H = terrainData.stTockY;
    for (int r = 0; r < H; ++r) {
        for (int c = 0; c < W; ++c)
            terrainData.terrainWindiness[r * W + c] = calculateWindness(vilgo::Tocka2D(c, r));
    }
}

float CWindFactory::calculateWindness(const vilgo::Tocka2D& startingLocation) const
{
    // Starting at 0 makes lower ground, reported as -1, count as no shelter.
    float najvecjiKot = 0.0f;
    vilgo::Tocka2D polozaj = startingLocation;
    // From row 30 the default wind and radius visit rows 29 to 20; from row 5 the walk ends after
    // row 0.
    for (int korak = 0; korak < windFallRadius; ++korak) {
        if (!getNextVertex(polozaj))
            break;
        const float kot = getAngle(startingLocation, polozaj);
        if (kot > najvecjiKot)
            najvecjiKot = kot;
    }
    if (najvecjiKot > windFallAngle)
        return 0.0f;
    if (!(windFallAngle > 0.0f))
        return 1.0f;
    // Linear between the limits: a steepest angle of half windFallAngle gives 0.5.
    return 1.0f - najvecjiKot / windFallAngle;
}

// The position moves before the test, so after false it is off the grid and must not be used for a
// height lookup.
bool CWindFactory::getNextVertex(vilgo::Tocka2D& currentLocation) const
{
    currentLocation.x -= windVector.x;
    currentLocation.y -= windVector.y;
    return jeNaMrezi(terrainData, currentLocation);
}

float CWindFactory::getAngle(const vilgo::Tocka2D& startingLocation, const vilgo::Tocka2D& currentLocation) const
{
    return kotVzponaTerena(terrainData, startingLocation, currentLocation);
}

vilgo::Tocka2D CWindFactory::getWindVector() const
{
    return windVector;
}

int CWindFactory::getWindFallRadius() const
{
    return windFallRadius;
}

// Takes effect at the next buildWindiness; the existing map is not touched.
void CWindFactory::setWindFallRadius(int r)
{
    windFallRadius = r;
}

float CWindFactory::getWindFallAngle() const
{
    return windFallAngle;
}

void CWindFactory::setWindFallAngle(float a)
{
    windFallAngle = a;
}

} // namespace data
} // namespace ecosystem

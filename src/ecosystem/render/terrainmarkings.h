#ifndef ECOSYSTEM_RENDER_TERRAINMARKINGS_H
#define ECOSYSTEM_RENDER_TERRAINMARKINGS_H

#include "vilgo/tocka.h"

#include <GL/glu.h>

namespace ecosystem {
namespace data {
class CTerrainData;
}

namespace render {

// The optional overlays of the terrain, drawn in immediate mode: lines along
// the normals, the four environment maps as coloured lines and diamonds at
// the grid points, and the sun's positions over the day as yellow balls.
class TerrainMarkings
{
public:
    explicit TerrainMarkings(ecosystem::data::CTerrainData* terrainData);
    ~TerrainMarkings();

    TerrainMarkings(const TerrainMarkings&) = delete;
    TerrainMarkings& operator=(const TerrainMarkings&) = delete;

    void renderNormals();
    void renderInclination();
    void renderMoisture();
    void renderSunniness();
    void renderWindiness();
    void renderLandMarkings();
    void renderSun();
    void renderSunBall(vilgo::Tocka sunPos);

    // Without data (the normals) red lines 50 m long along the normals;
    // with a map of value v a line 50 v m long and a diamond of radius
    // 17.75 v in the colour of the map's type (1 inclination, 2 moisture,
    // 3 sunniness, 4 windiness). The last row and column are left out.
    void renderDataOnVertices(float* data, int type);

    ecosystem::data::CTerrainData* terrainData;
    GLUquadricObj* kvadraticnePloskve;
};

} // namespace render
} // namespace ecosystem

#endif

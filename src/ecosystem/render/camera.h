#ifndef ECOSYSTEM_RENDER_CAMERA_H
#define ECOSYSTEM_RENDER_CAMERA_H

#include "vilgo/tocka.h"

#include <QObject>

#include <vector>

namespace ecosystem {
namespace data {
class CTerrainData;
}

namespace render {

// The view state of both modes. Tree edit mode: five offsets that the tree's
// own drawing applies. Ecosystem mode: a fly camera with an eye point, a
// heading alfa about the vertical axis, a pitch beta and a roll gama (all in
// degrees), optional terrain following that keeps the eye 1.7 m above the
// ground, and a list of predefined views. The GUI writes the fields directly.
class Camera : public QObject
{
    Q_OBJECT

public:
    Camera(QObject* parent, ecosystem::data::CTerrainData* terrainData);

    // Tree edit offsets and view 1 of the predefined views; appends the two
    // predefined views to the lists (which are not emptied first).
    void reset();

    // The modelview transform of an ecosystem frame, applied to the current
    // matrix (which the caller has reset to the identity).
    void setupEcosystemCamera();

    // Moves to the next predefined view, wrapping after the last.
    void switchEcosystemCamera();

    // Appends the current eye and angles as a predefined view.
    void saveCamera();

    // Terrain following: with atSurface the eye is clamped into the grid and
    // put 1.7 m above the ground; with aboveSurface alone an eye inside the
    // grid that is lower than that is lifted to it.
    void hodiPoTerenu();

    // Height of the drawn terrain surface (the plane of the grid triangle
    // under the point) at a point inside the grid.
    float visinaTerena(float px, float pz) const;

    float x_zasuk;
    float y_zasuk;
    float z_pomik;
    float dol_pomik;
    float levo_pomik;
    float alfa;
    float beta;
    float gama;
    float x;
    float y;
    float z;
    float lx;
    float ly;
    float lz;
    bool atSurface;
    bool aboveSurface;
    ecosystem::data::CTerrainData* terrainData;
    std::vector<vilgo::Tocka> shranjeneLokacije;
    std::vector<vilgo::Tocka> shranjeniZasuki;
    int currCamera;
};

} // namespace render
} // namespace ecosystem

#endif

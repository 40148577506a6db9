#ifndef ECOSYSTEM_RENDER_OBJECTCULLING_H
#define ECOSYSTEM_RENDER_OBJECTCULLING_H

#include "vilgo/matrika.h"
#include "vilgo/tocka.h"

namespace ecosystem {
namespace render {

// A view-frustum test of spheres against the six planes of a projection x
// modelview matrix.
class CObjectCulling
{
public:
    // a x + b y + c z + d > 0 on the inner side.
    struct Plane
    {
        double a, b, c, d;
    };

    // The planes in p_planes.
    enum { LEFT, RIGHT, TOP, BOTTOM, NEAR_PLANE, FAR_PLANE };

    // Copies the product projection x modelview (OpenGL column order) and
    // extracts its planes.
    void setMatrix(vilgo::Matrika& m);
    void extractPlanesGL();
    static void normalizePlane(Plane& plane);

    // True when the sphere is to be drawn: not wholly outside any plane
    // before one that it straddles (a straddled plane ends the test).
    bool containsSphere(const vilgo::Tocka& centerObjekta, float radijObjekta) const;

    vilgo::Matrika comboMatrix;
    Plane p_planes[6];
};

} // namespace render
} // namespace ecosystem

#endif

/*
 * Decides which bounding spheres can be seen. setMatrix copies the combined matrix and derives six
 * inward-facing planes from it, which containsSphere then reads. A matrix must therefore be set
 * before the first test and again whenever the camera or projection changes.
 */
#include "ecosystem/render/objectculling.h"

#include <cmath>

namespace ecosystem {
namespace render {

void CObjectCulling::setMatrix(vilgo::Matrika& m)
{
    for (int i = 0; i < 16; ++i)
        comboMatrix.el[i] = m.el[i];
    extractPlanesGL();
}

void CObjectCulling::extractPlanesGL()
{
    const float* m = comboMatrix.el;
    // Row i of the matrix is (m[i], m[4 + i], m[8 + i], m[12 + i]).
    auto plane = [m](int row, double sign) {
        // In clip space a visible point has -w <= x <= w, and likewise for y and z: row 3 plus a
        // row gives the lower bound, row 3 minus it the upper.
        Plane p;
        p.a = double(m[3]) + sign * m[row];
        p.b = double(m[7]) + sign * m[4 + row];
        p.c = double(m[11]) + sign * m[8 + row];
        p.d = double(m[15]) + sign * m[12 + row];
        return p;
    };
    p_planes[LEFT] = plane(0, 1.0);
    p_planes[RIGHT] = plane(0, -1.0);
    p_planes[TOP] = plane(1, -1.0);
    p_planes[BOTTOM] = plane(1, 1.0);
    p_planes[NEAR_PLANE] = plane(2, 1.0);
    p_planes[FAR_PLANE] = plane(2, -1.0);
    for (Plane& p : p_planes)
        normalizePlane(p);
}

void CObjectCulling::normalizePlane(Plane& plane)
{
    // Unit normals turn a x + b y + c z + d into a true distance, comparable with a radius.
    const float length = float(std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c));
    if (length == 0.0f)
        return; // a degenerate matrix: the plane stays as it is
    plane.a /= length;
    plane.b /= length;
    plane.c /= length;
    plane.d /= length;
}

bool CObjectCulling::containsSphere(const vilgo::Tocka& center, float radius) const
{
    for (const Plane& p : p_planes) {
        const float distance = float(p.a) * center.x + float(p.b) * center.y
                               + float(p.c) * center.z + float(p.d);
        // With radius 2, distance -3 rejects, -1 accepts at once and 5 moves on to the next plane.
        if (distance < -radius)
            return false;
        if (std::fabs(distance) < radius)
            return true;
    }
    return true;
}

} // namespace render
} // namespace ecosystem

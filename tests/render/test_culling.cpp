/*
 * Checks the distance bands that pick a level of detail and the sphere test against the frustum
 * planes. The frustum tests let GL compose the matrix on the modelview stack, read it back and
 * hand it to setMatrix, so the planes come from the matrix layout GL really uses. They need a
 * current context, hence the GlTest fixture; the level test is plain arithmetic.
 */
#include "ecosystem/render/levelofdetail.h"
#include "ecosystem/render/objectculling.h"
#include "support/gltest.h"

#include <GL/glu.h>

using ecosystem::render::CLevelOfDetail;
using ecosystem::render::CObjectCulling;

TEST(LevelOfDetail, DistanceBandsGrowWithTheSquare)
{
    CLevelOfDetail lod;
    vilgo::Tocka eye(100.0f, 50.0f, -20.0f);
    lod.setCameraPosition(eye);
    struct Case { float distance; int level; };
    // Level n starts at 5 * n * n metres and the bound belongs to the higher level: 19.9 is still
    // 1, 20 is 2, 125 is 5, 405 is 9. Beyond that the level stays at 9.
    const Case cases[] = {
        {0.0f, 0}, {4.9f, 0}, {5.0f, 1}, {19.9f, 1}, {20.0f, 2}, {125.0f, 5},
        {320.0f, 8}, {404.9f, 8}, {405.0f, 9}, {1.0e6f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Along x only, so the distance is exact in single precision.
        EXPECT_EQ(lod.getLODcase(vilgo::Tocka(eye.x + c.distance, eye.y, eye.z)), c.level);
    }
    EXPECT_EQ(lod.getLODcase(vilgo::Tocka(eye.x, eye.y + 3.0f, eye.z - 4.0f)), 1); // 5 m away
}

namespace {

// A frustum made by GL: orthographic box x -100..100, y -100..100, depth
// 1..500 along -z from the origin.
CObjectCulling orthoCulling()
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-100, 100, -100, 100, 1, 500);
    vilgo::Matrika m;
    glGetFloatv(GL_MODELVIEW_MATRIX, m.el);
    glPopMatrix();
    CObjectCulling c;
    c.setMatrix(m);
    return c;
}

} // namespace

class Culling : public GlTest
{
};

TEST_F(Culling, PlanesAreNormalisedAndFaceInwards)
{
    CObjectCulling c = orthoCulling();
    for (const CObjectCulling::Plane& p : c.p_planes)
        EXPECT_NEAR(p.a * p.a + p.b * p.b + p.c * p.c, 1.0, 1e-6);
    // The left plane is x = -100 with the inside towards +x.
    EXPECT_NEAR(c.p_planes[CObjectCulling::LEFT].a, 1.0, 1e-6);
    // a * x + d must be 0 on the plane: 1 * -100 + 100. At the origin it gives 100, the distance
    // inwards.
    EXPECT_NEAR(c.p_planes[CObjectCulling::LEFT].d, 100.0, 1e-3);
    EXPECT_NEAR(c.p_planes[CObjectCulling::FAR_PLANE].c, 1.0, 1e-6);
}

TEST_F(Culling, SpheresInsideOutsideAndStraddling)
{
    CObjectCulling c = orthoCulling();
    struct Case { const char* what; vilgo::Tocka centre; bool drawn; };
    const Case cases[] = {
        {"inside", {0, 0, -50}, true},
        {"4.9 m beyond the left plane", {-104.9f, 0, -50}, true},
        {"5.1 m beyond the left plane", {-105.1f, 0, -50}, false},
        {"beyond the right plane", {120, 0, -50}, false},
        {"above the top plane", {0, 110, -50}, false},
        {"behind the eye", {0, 0, 10}, false},
        {"beyond the far plane", {0, 0, -600}, false},
        // The straddled left plane ends the test before the far plane.
        {"straddling left, beyond far", {-100, 0, -600}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(c.containsSphere(k.centre, 5.0f), k.drawn);
    }
}

TEST_F(Culling, PerspectiveFrustumFromProjectionTimesModelview)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With 90 degrees and a square aspect the half width equals the distance ahead: 900 fits at
    // 1000, while 200 at 100 lies about 71 m outside the side plane.
    gluPerspective(90.0, 1.0, 1.0, 30000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 0, 1, 0, 0, 0, 1, 0); // looking along +x
    vilgo::Matrika p, m;
    glGetFloatv(GL_PROJECTION_MATRIX, p.el);
    glGetFloatv(GL_MODELVIEW_MATRIX, m.el);
    // Loading the projection first and multiplying by the modelview gives P * M, whose planes are
    // in world coordinates.
    glPushMatrix();
    glLoadMatrixf(p.el);
    glMultMatrixf(m.el);
    vilgo::Matrika pm;
    glGetFloatv(GL_MODELVIEW_MATRIX, pm.el);
    glPopMatrix();
    CObjectCulling c;
    c.setMatrix(pm);
    EXPECT_TRUE(c.containsSphere(vilgo::Tocka(1000, 0, 0), 5.0f));
    EXPECT_TRUE(c.containsSphere(vilgo::Tocka(1000, 900, 900), 5.0f));
    EXPECT_FALSE(c.containsSphere(vilgo::Tocka(-1000, 0, 0), 5.0f));
    EXPECT_FALSE(c.containsSphere(vilgo::Tocka(100, 0, 200), 5.0f));
    EXPECT_FALSE(c.containsSphere(vilgo::Tocka(40000, 0, 0), 5.0f));
}

/*
 * Draws overlays on the terrain with fixed-function OpenGL and GLU shapes. The normals and the
 * four maps all go through renderDataOnVertices, which walks the vertex grid and takes its line
 * direction from the terrain normals; the sun goes through renderSunBall, once per sample. Both
 * paths share one GLU quadric, and the terrain data is borrowed, so it must outlive this object.
 * GL state is set back to fixed values rather than to what the caller had.
 */
#include "ecosystem/render/terrainmarkings.h"

#include "ecosystem/simulation/data/sunfactory.h"
#include "ecosystem/simulation/data/terraindata.h"

#include <GL/gl.h>

namespace ecosystem {
namespace render {

TerrainMarkings::TerrainMarkings(ecosystem::data::CTerrainData* terrainData_)
    : terrainData(terrainData_), kvadraticnePloskve(gluNewQuadric())
{
    // gluNewQuadric returns null when memory runs out.
    if (kvadraticnePloskve) {
        gluQuadricDrawStyle(kvadraticnePloskve, GLU_FILL);
        gluQuadricTexture(kvadraticnePloskve, GL_TRUE);
    }
}

TerrainMarkings::~TerrainMarkings()
{
    if (kvadraticnePloskve)
        gluDeleteQuadric(kvadraticnePloskve);
}

void TerrainMarkings::renderNormals()
{
    // Set here because without data the loop sets no colour of its own.
    glColor3f(1.0f, 0.0f, 0.0f);
    renderDataOnVertices(nullptr, 0);
}

void TerrainMarkings::renderInclination()
{
    renderDataOnVertices(terrainData->terrainInclination, 1);
}

void TerrainMarkings::renderMoisture()
{
    renderDataOnVertices(terrainData->terrainMoisture, 2);
}

void TerrainMarkings::renderSunniness()
{
    renderDataOnVertices(terrainData->terrainSunniness, 3);
}

void TerrainMarkings::renderWindiness()
{
    renderDataOnVertices(terrainData->terrainWindiness, 4);
}

void TerrainMarkings::renderLandMarkings()
{
}

void TerrainMarkings::renderDataOnVertices(float* data, int type)
{
    // With blending off, the alpha of 0.5 in the colours below has no effect.
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    const int W = terrainData->stTockX;
    const int H = terrainData->stTockY;
    const ecosystem::data::TerrainVertexData* vertices = terrainData->pTerrainVertexData;
    const vilgo::Tocka* normals = terrainData->terrainNormals;
    if (vertices && normals) {
        for (int j = 0; j < H - 1; ++j)
            for (int i = 0; i < W - 1; ++i) {
                // Row-major index, shared by the vertices, the normals and the maps.
                const int k = i + j * W;
                const vilgo::Tocka p = vertices[k].pos;
                vilgo::Tocka n = normals[k];
                const float v = data ? data[k] : 1.0f;
                glBegin(GL_LINES);
                glVertex3f(p.x, p.y, p.z);
                if (data) {
                    // Scaling the normal shortens the line: with a unit normal, v = 0.5 gives 25
                    // units instead of 50.
                    n = n * v;
                    switch (type) {
                    case 1: glColor4f(v, 0, v, 0.5f); break;
                    case 2: glColor4f(0, v, 0, 0.5f); break;
                    case 3: glColor4f(v, 0, 0, 0.5f); break;
                    case 4: glColor4f(v, v, 0, 0.5f); break;
                    default: break;
                    }
                }
                const vilgo::Tocka q = p + n * 50.0f;
                glVertex3f(q.x, q.y, q.z);
                glEnd();
                if (data && kvadraticnePloskve) {
                    // Without the depth test the terrain cannot hide the disk; it is on again
                    // before the next line is drawn.
                    glDisable(GL_DEPTH_TEST);
                    glPushMatrix();
                    glTranslatef(p.x, p.y, p.z);
                    // Lays the disk flat in the xz plane. Its four slices make it a square, which
                    // the 45 degree turn aligns with the grid: at v = 1 the side is 17.75 *
                    // sqrt(2), about 25.1.
                    glRotatef(90, 1, 0, 0);
                    glRotatef(45, 0, 0, 1);
                    gluDisk(kvadraticnePloskve, 0, 17.75 * v, 4, 1);
                    glPopMatrix();
                    glEnable(GL_DEPTH_TEST);
                }
            }
    }
    // Switched on whatever their state was before the call.
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
}

void TerrainMarkings::renderSun()
{
    const ecosystem::data::CSunFactory* sun = terrainData->getSunFactory();
    if (sun) { // made by the first build of the maps
        const vilgo::Tocka& d = terrainData->dimen;
        for (int s = 0; s < sun->getNrSunSamples(); ++s) {
            const vilgo::Tocka p = sun->getSunPositionAtSample(s);
            // Shifts x and z by half the terrain, so a sample at x = 0 lands at d.x / 2; height is
            // only scaled.
            renderSunBall(vilgo::Tocka((p.x + 0.5f) * d.x, p.y * d.y, (p.z + 0.5f) * d.z));
        }
    }
    glColor3f(1, 1, 1);
}

void TerrainMarkings::renderSunBall(vilgo::Tocka sunPos)
{
    glPushMatrix();
    glColor3f(1, 1, 0);
    glTranslatef(sunPos.x, sunPos.y, sunPos.z);
    // The sphere leaves its last normal and texture coordinate current; what
    // is drawn later without its own, the sky box of the next frame with
    // lighting on, must not take them, so they are given back.
    glPushAttrib(GL_CURRENT_BIT);
    // Plain yellow: no texture of ours belongs on the sun.
    glDisable(GL_TEXTURE_2D);
    gluSphere(kvadraticnePloskve, 50, 10, 10);
    // GL_CURRENT_BIT does not cover this switch, so the pop below would not bring it back.
    glEnable(GL_TEXTURE_2D);
    glPopAttrib();
    glPopMatrix();
}

} // namespace render
} // namespace ecosystem

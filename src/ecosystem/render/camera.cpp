/*
 * Turns an eye point and three angles into the modelview transform of the ecosystem view, with
 * optional terrain following, and steps through saved views. setupEcosystemCamera derives the
 * viewing direction from alfa, lets hodiPoTerenu correct the eye, and only then builds the matrix.
 * Ground heights are read from the grid of terrainData, so that object must outlive the camera's
 * use.
 */
#include "ecosystem/render/camera.h"

#include "ecosystem/simulation/data/terraindata.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace ecosystem {
namespace render {

namespace {
const float CELL = 25.0f;      // metres between grid points
const float EYE_HEIGHT = 1.7f; // of a walker above the ground
} // namespace

Camera::Camera(QObject* parent, ecosystem::data::CTerrainData* terrainData_)
    : QObject(parent), terrainData(terrainData_), currCamera(0)
{
    reset();
}

void Camera::reset()
{
    levo_pomik = 0;
    x_zasuk = 0;
    y_zasuk = 0;
    lx = 0;
    ly = 0;
    gama = 0;
    z_pomik = -15;
    dol_pomik = -13;
    atSurface = false;
    aboveSurface = true;
    lz = -1;

    x = 1243;
    y = 1000;
    z = 192;
    alfa = 180;
    beta = 59;
    saveCamera();

    beta = 0;
    gama = 0;
    x = 1300;
    y = 250;
    z = 790;
    alfa = 270;
    saveCamera();
    // The camera stands at the view just saved; the first switch wraps to
    // view 0.
    currCamera = int(shranjeneLokacije.size()) - 1;
}

void Camera::saveCamera()
{
    shranjeneLokacije.push_back(vilgo::Tocka(x, y, z));
    shranjeniZasuki.push_back(vilgo::Tocka(alfa, beta, gama));
}

void Camera::switchEcosystemCamera()
{
    const int n = int(std::min(shranjeneLokacije.size(), shranjeniZasuki.size()));
    if (n == 0)
        return;
    ++currCamera;
    if (currCamera >= n || currCamera < 0)
        currCamera = 0;
    x = shranjeneLokacije[currCamera].x;
    y = shranjeneLokacije[currCamera].y;
    z = shranjeneLokacije[currCamera].z;
    alfa = shranjeniZasuki[currCamera].x;
    beta = shranjeniZasuki[currCamera].y;
    gama = shranjeniZasuki[currCamera].z;
}

void Camera::setupEcosystemCamera()
{
    const double a = alfa / 180.0 * M_PI;
    // alfa 0 looks along -z and 90 along +x; the view saved with 270 gives lx = -1, lz = 0.
    lx = float(std::sin(a));
    ly = 0;
    lz = float(-std::cos(a));
    // Has to come before gluLookAt, because it may move the eye.
    if (atSurface || aboveSurface)
        hodiPoTerenu();
    // GL applies the last call first, so pitch and roll turn the scene about the eye; a positive
    // beta looks down.
    glRotatef(beta, 1, 0, 0);
    glRotatef(gama, 0, 0, 1);
    gluLookAt(x, y, z, x + lx, y + ly, z + lz, 0, 1, 0);
}

float Camera::visinaTerena(float px, float pz) const
{
    const int W = terrainData->stTockX;
    const int H = terrainData->stTockY;
    // Capped at W - 2 so that i + 1 stays in the grid: on the far edge i = W - 2 and fx = 1.
    const int i = std::max(0, std::min(int(px / CELL), W - 2));
    const int j = std::max(0, std::min(int(pz / CELL), H - 2));
    const float fx = (px - CELL * i) / CELL;
    const float fz = (pz - CELL * j) / CELL;
    const ecosystem::data::TerrainVertexData* v = terrainData->pTerrainVertexData;
    const float h00 = v[i + j * W].pos.y;
    const float h10 = v[i + 1 + j * W].pos.y;
    const float h01 = v[i + (j + 1) * W].pos.y;
    const float h11 = v[i + 1 + (j + 1) * W].pos.y;
    // The cell is split along its diagonal from (i + 1, j) to (i, j + 1).
    if (fx + fz < 1.0f)
        return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
    // Measured from the opposite corner h11. On the diagonal both formulas give h10 * fx + h01 *
    // fz, so the height has no step there.
    return h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
}

void Camera::hodiPoTerenu()
{
    if (!terrainData || !terrainData->pTerrainVertexData)
        return;
    const int W = terrainData->stTockX;
    const int H = terrainData->stTockY;
    if (W < 2 || H < 2)
        return;
    const float maxX = CELL * (W - 1);
    const float maxZ = CELL * (H - 1);
    // Written so that a NaN position counts as outside.
    const bool inside = x >= 0 && x <= maxX && z >= 0 && z <= maxZ;
    if (!inside) {
        // With aboveSurface alone the eye may leave the grid, where there is no height to look up.
        if (!atSurface)
            return;
        // std::clamp would hand a NaN back unchanged, and visinaTerena would then cast it to an
        // index.
        x = std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, maxX);
        z = std::isnan(z) ? 0.0f : std::clamp(z, 0.0f, maxZ);
    }
    const float ground = visinaTerena(x, z) + EYE_HEIGHT;
    if (atSurface)
        y = ground;
    else if (aboveSurface && ground > y)
        y = ground;
}

} // namespace render
} // namespace ecosystem

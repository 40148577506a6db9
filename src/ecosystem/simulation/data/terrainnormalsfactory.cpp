/*
 * Gives each grid point the unit normal of the triangle it forms with its right and next-row
 * neighbours, reading the vertices and writing terrainNormals through the terrain's own pointers.
 */
#include "ecosystem/simulation/data/terrainnormalsfactory.h"

#include "ecosystem/simulation/data/terraindata.h"

namespace ecosystem {
namespace data {

CTerrainNormalsFactory::CTerrainNormalsFactory(CTerrainData& terrainData_)
    : terrainData(terrainData_)
{
}

CTerrainNormalsFactory::~CTerrainNormalsFactory()
{
}

void CTerrainNormalsFactory::buildTriangleNormals()
{
    const int W = terrainData.stTockX;
    const int H = terrainData.stTockY;
    const TerrainVertexData* v = terrainData.pTerrainVertexData;
    vilgo::Tocka* normals = terrainData.terrainNormals;

    // A single row or column holds no triangle, and the border copies below would index before the
    // array, so each normal points straight up.
    if (W < 2 || H < 2) {
        for (int k = 0; k < W * H; ++k)
            normals[k] = vilgo::Tocka(0, 1, 0);
        return;
    }

    for (int r = 0; r < H - 1; ++r) {
        for (int c = 0; c < W - 1; ++c) {
            const int k = r * W + c;
            normals[k] = getNormal(v[k].pos, v[k + 1].pos, v[k + W].pos);
        }
        // No triangle starts in the last column: take the one to its left.
        normals[r * W + W - 1] = normals[r * W + W - 2];
    }
    // Nor in the last row: take the row above.
    for (int c = 0; c < W; ++c)
        normals[(H - 1) * W + c] = normals[(H - 2) * W + c];
}

vilgo::Tocka CTerrainNormalsFactory::getNormal(const vilgo::Tocka& P, const vilgo::Tocka& Q,
                                               const vilgo::Tocka& R) const
{
    // The order of the operands makes normals point up: on flat ground (-25, 0, 0) x (-25, 0, 25)
    // is (0, 625, 0), normalised to (0, 1, 0).
    vilgo::Tocka n = vilgo::Tocka::vektorskiProd(P - Q, R - Q);
    n.normalize();
    return n;
}

} // namespace data
} // namespace ecosystem

/*
 * Scatters new plants over the cells listed in the terrain's nonWaterIndexes. For each plant a
 * cell is drawn, the terrain gives a 3D position in it, and the pair is appended to the caller's
 * two vectors if it lies above water. The stream state is static, so all instances share it and it
 * runs on from call to call.
 */
#include "ecosystem/simulation/sejaleckjerkolirastlinnateren.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/randomgenerator.h"

namespace ecosystem {

std::uint64_t CSejalecKjerkoliRastlinNaTeren::randomPozicijeNovihRastlinKjerkoli = 4;

CSejalecKjerkoliRastlinNaTeren::CSejalecKjerkoliRastlinNaTeren(
    const data::CTerrainData& terrainData_, std::vector<ecosystem::Tocka2i>& pozicije2d_,
    std::vector<vilgo::Tocka>& pozicije3d_)
    : terrainData(terrainData_), pozicije2d(pozicije2d_), pozicije3d(pozicije3d_)
{
}

void CSejalecKjerkoliRastlinNaTeren::dodajRastlineKjerkoli(int n)
{
    if (terrainData.nonWaterIndexes.empty())
        return;
    for (int k = 0; k < n; ++k) {
        ecosystem::Tocka2i pozicija2d;
        dolociPozicijoNoveRastline2Dkjerkoli(pozicija2d);
        vilgo::Tocka pozicija3d;
        terrainData.dolociPozicijoNoveRastline3D(pozicija2d, pozicija3d);
        dodajRastlinoVSeznama(pozicija2d, pozicija3d);
    }
}

void CSejalecKjerkoliRastlinNaTeren::dolociPozicijoNoveRastline2Dkjerkoli(ecosystem::Tocka2i& pozicija2d)
{
    const std::vector<int>& seznam = terrainData.nonWaterIndexes;
    const unsigned int r = CRandomGenerator::randomGenerator(static_cast<int>(seznam.size()),
                                                             randomPozicijeNovihRastlinKjerkoli);
    // An entry is row * stTockX + column: with stTockX 100, entry 205 gives x = 5, y = 2.
    const int indeks = seznam.empty() ? 0 : seznam[r];
    pozicija2d.x = indeks % terrainData.stTockX;
    pozicija2d.y = indeks / terrainData.stTockX;
}

void CSejalecKjerkoliRastlinNaTeren::dodajRastlinoVSeznama(const ecosystem::Tocka2i& pozicija2d,
                                                          const vilgo::Tocka& pozicija3d)
{
    // A refused position is not drawn again, so fewer than n plants may be added; the vectors grow
    // together, keeping equal indices paired.
    if (!terrainData.jeNadVodo(pozicija3d))
        return;
    pozicije2d.push_back(pozicija2d);
    pozicije3d.push_back(pozicija3d);
}

} // namespace ecosystem

/*
 * Turns the whole units pending in a species into positions for new plants. Each unit is first
 * decided as near or anywhere; the parents of the near ones are then sorted and walked, and the
 * rest go to the other sower. Both ways end in the same append to the caller's vectors. The three
 * decisions draw from separate static streams, so extra draws in one do not shift the others.
 */
#include "ecosystem/simulation/sejalecrastlinnateren.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/entities/vrstarastlin.h"
#include "ecosystem/simulation/randomgenerator.h"

#include <algorithm>

namespace ecosystem {

// A state must not be 0: each draw multiplies it, so 0 would stay 0.
std::uint64_t CSejalecRastlinNaTeren::randomRastiBlizu = 1;
std::uint64_t CSejalecRastlinNaTeren::randomIzbireBliznjeRastline = 2;
std::uint64_t CSejalecRastlinNaTeren::randomIzbireStraniRastiObBliznjiRastlini = 3;

CSejalecRastlinNaTeren::CSejalecRastlinNaTeren(const data::CTerrainData& terrainData_,
                                               std::vector<ecosystem::Tocka2i>& pozicije2d_,
                                               std::vector<vilgo::Tocka>& pozicije3d_,
                                               simulationEntities::CVrstaRastlin& vrstaRastlin_)
    : terrainData(terrainData_), pozicije2d(pozicije2d_), pozicije3d(pozicije3d_),
      vrstaRastlin(vrstaRastlin_), sejalecKjerkoliRastlinNaTeren(terrainData_, pozicije2d_, pozicije3d_)
{
}

namespace {

// Sorts the indices of parent plants, all below n: by counting when there
// are many, which gives the same order as any sort.
void sortIndices(std::vector<int>& indices, size_t n)
{
    // Counting also walks all n counters, so it is used only for at least 64 indices and an eighth
    // of n: with n = 1000, 124 indices are sorted and 125 counted.
    if (indices.size() < 64 || indices.size() * 8 < n) {
        std::sort(indices.begin(), indices.end());
        return;
    }
    std::vector<int> counts(n, 0);
    for (int i : indices) {
        // The index would fall outside counts; indices is still unchanged here, so the plain sort
        // can take over.
        if (i < 0 || static_cast<size_t>(i) >= n) {
            std::sort(indices.begin(), indices.end());
            return;
        }
        ++counts[static_cast<size_t>(i)];
    }
    size_t k = 0;
    for (size_t i = 0; i < n; ++i)
        for (int c = counts[i]; c > 0; --c)
            indices[k++] = static_cast<int>(i);
}

} // namespace

void CSejalecRastlinNaTeren::dolociPozicijeRastlin()
{
    std::vector<int> indeksiBlizu;
    int stKjerkoli = 0;
    kreirajIndekseRastlinBlizu(indeksiBlizu, stKjerkoli);
    // Side draws and positions follow the sorted order, so leaving out the sort would change which
    // parent gets which draw.
    sortIndices(indeksiBlizu, vrstaRastlin.ziviPrimerkiTeVrste.size());
    dodajRastlineBlizu(indeksiBlizu);
    sejalecKjerkoliRastlinNaTeren.dodajRastlineKjerkoli(stKjerkoli);
}

void CSejalecRastlinNaTeren::kreirajIndekseRastlinBlizu(std::vector<int>& indeksiBlizu, int& stKjerkoli)
{
    const int stZivih = static_cast<int>(vrstaRastlin.ziviPrimerkiTeVrste.size());
    // A reference, so the units are taken from the species itself: 2.7 gives two plants and leaves
    // about 0.7.
    float& prihajajoce = vrstaRastlin.komulacijaPrihajajocihRastlin;
    while (prihajajoce >= 1.0f) {
        const float prej = prihajajoce;
        prihajajoce -= 1.0f;
        // Far beyond any real count a float no longer changes by 1; stop
        // rather than loop for ever.
        if (prihajajoce == prej)
            break;
        if (!rasteBlizu())
            ++stKjerkoli;
        else if (stZivih > 0)
            indeksiBlizu.push_back(static_cast<int>(
                CRandomGenerator::randomGenerator(stZivih, randomIzbireBliznjeRastline)));
        // Near, but no live plant to grow next to: the plant is lost.
    }
}

bool CSejalecRastlinNaTeren::rasteBlizu()
{
    // A share of 0 never grows near and a share of 1 always does, as the draw divided by 100000
    // stays below 1.
    return CRandomGenerator::zgodiSeZVerjetnostjo(vrstaRastlin.delezRastiBlizuSvojeVrste,
                                                  randomRastiBlizu);
}

void CSejalecRastlinNaTeren::dodajRastlineBlizu(const std::vector<int>& indeksiBlizu)
{
    if (indeksiBlizu.empty())
        return;
    // The parents by their place in the list; the indices are sorted, so
    // the first beyond the list ends the walk.
    const auto& plants = vrstaRastlin.plantOrder.of(vrstaRastlin.ziviPrimerkiTeVrste);
    const size_t n = indeksiBlizu.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t place = static_cast<size_t>(indeksiBlizu[k]);
        if (place >= plants.size())
            break;
        // Only a hint to load the parent eight places ahead; the bounds test keeps the iterator
        // lookup valid.
        if (k + 8 < n && static_cast<size_t>(indeksiBlizu[k + 8]) < plants.size())
            __builtin_prefetch(&*plants[indeksiBlizu[k + 8]]);
        ecosystem::Tocka2i pozicija2d;
        // The side is drawn before the cell is tested, so a refused plant uses up its draw too.
        dolociPozicijoNoveRastline2Dblizu(plants[place]->pozicijaMap2D, pozicija2d);
        // Cells beyond the grid edge are refused here already, whatever
        // the plant area says.
        const bool vMrezi = pozicija2d.x >= 0 && pozicija2d.x < terrainData.stTockX && pozicija2d.y >= 0
            && pozicija2d.y < terrainData.stTockY;
        // The grid test comes first, so jeNadVodo is asked only about cells inside the grid. A
        // refused plant is not tried again, though its unit is already spent.
        if (!vMrezi || !terrainData.jeNadVodo(pozicija2d))
            continue;
        vilgo::Tocka pozicija3d;
        terrainData.dolociPozicijoNoveRastline3D(pozicija2d, pozicija3d);
        dodajRastlinoVSeznama(pozicija2d, pozicija3d);
    }
}

void CSejalecRastlinNaTeren::dolociPozicijoNoveRastline2Dblizu(const ecosystem::Tocka2i& pozicijaStarsa,
                                                               ecosystem::Tocka2i& pozicija2d)
{
    pozicija2d = pozicijaStarsa;
    const unsigned int r =
        CRandomGenerator::randomGenerator(100000, randomIzbireStraniRastiObBliznjiRastlini);
    // Cuts the draw into four equal parts: 0 to 24999 gives 0, 25000 gives 1, 99999 gives 3.
    const int stran = static_cast<int>(r / 100000.0 * 4);
    switch (stran) {
    case 0: pozicija2d.y -= 1; break;
    case 1: pozicija2d.y += 1; break;
    case 2: pozicija2d.x -= 1; break;
    default: pozicija2d.x += 1; break;
    }
}

void CSejalecRastlinNaTeren::dodajRastlinoVSeznama(const ecosystem::Tocka2i& pozicija2d,
                                                   const vilgo::Tocka& pozicija3d)
{
    sejalecKjerkoliRastlinNaTeren.dodajRastlinoVSeznama(pozicija2d, pozicija3d);
}

} // namespace ecosystem

#ifndef ECOSYSTEM_SEJALECRASTLINNATEREN_H
#define ECOSYSTEM_SEJALECRASTLINNATEREN_H

#include "ecosystem/simulation/sejaleckjerkolirastlinnateren.h"
#include "ecosystem/tocka2i.h"
#include "vilgo/tocka.h"

#include <cstdint>
#include <vector>

namespace ecosystem {
namespace data {
class CTerrainData;
}
namespace simulationEntities {
class CVrstaRastlin;
}

// Places the pending plants of one species: each whole pending plant grows
// either next to a live plant of its species (in a neighbouring cell) or
// anywhere in the plant area. Consumes the whole pending units of the
// species and leaves the fraction. Lives for one call.
class CSejalecRastlinNaTeren
{
public:
    CSejalecRastlinNaTeren(const data::CTerrainData& terrainData,
                           std::vector<ecosystem::Tocka2i>& pozicije2d,
                           std::vector<vilgo::Tocka>& pozicije3d,
                           simulationEntities::CVrstaRastlin& vrstaRastlin);

    void dolociPozicijeRastlin();

    // Decides for every whole pending plant: a parent index for one growing
    // near, or one more plant to place anywhere (stTockKjerkoli).
    void kreirajIndekseRastlinBlizu(std::vector<int>& indeksiBlizu, int& stTockKjerkoli);
    bool rasteBlizu();
    // indeksiBlizu sorted in ascending order.
    void dodajRastlineBlizu(const std::vector<int>& indeksiBlizu);
    void dolociPozicijoNoveRastline2Dblizu(const ecosystem::Tocka2i& pozicijaStarsa,
                                           ecosystem::Tocka2i& pozicija2d);
    void dodajRastlinoVSeznama(const ecosystem::Tocka2i& pozicija2d, const vilgo::Tocka& pozicija3d);

    const data::CTerrainData& terrainData;
    std::vector<ecosystem::Tocka2i>& pozicije2d;
    std::vector<vilgo::Tocka>& pozicije3d;
    simulationEntities::CVrstaRastlin& vrstaRastlin;
    CSejalecKjerkoliRastlinNaTeren sejalecKjerkoliRastlinNaTeren;

    // Does a pending plant grow near its species.
    static std::uint64_t randomRastiBlizu;
    // Next to which live plant.
    static std::uint64_t randomIzbireBliznjeRastline;
    // On which side of it.
    static std::uint64_t randomIzbireStraniRastiObBliznjiRastlini;
};

} // namespace ecosystem

#endif

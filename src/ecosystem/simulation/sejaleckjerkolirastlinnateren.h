#ifndef ECOSYSTEM_SEJALECKJERKOLIRASTLINNATEREN_H
#define ECOSYSTEM_SEJALECKJERKOLIRASTLINNATEREN_H

#include "ecosystem/tocka2i.h"
#include "vilgo/tocka.h"

#include <cstdint>
#include <vector>

namespace ecosystem {
namespace data {
class CTerrainData;
}

// Places new plants anywhere in the plant area: in a random cell of the
// terrain's plantable list, at a random position inside it. Lives for one
// call; the output vectors belong to the caller.
class CSejalecKjerkoliRastlinNaTeren
{
public:
    CSejalecKjerkoliRastlinNaTeren(const data::CTerrainData& terrainData,
                                   std::vector<ecosystem::Tocka2i>& pozicije2d,
                                   std::vector<vilgo::Tocka>& pozicije3d);

    // Places n plants; with an empty plantable list it places none and draws
    // nothing.
    void dodajRastlineKjerkoli(int n);
    void dolociPozicijoNoveRastline2Dkjerkoli(ecosystem::Tocka2i& pozicija2d);
    // Appends cell and position when the position is above water.
    void dodajRastlinoVSeznama(const ecosystem::Tocka2i& pozicija2d, const vilgo::Tocka& pozicija3d);

    const data::CTerrainData& terrainData;
    std::vector<ecosystem::Tocka2i>& pozicije2d;
    std::vector<vilgo::Tocka>& pozicije3d;

    // State of the stream that picks the cell of a plant placed anywhere.
    static std::uint64_t randomPozicijeNovihRastlinKjerkoli;
};

} // namespace ecosystem

#endif

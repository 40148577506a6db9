#ifndef ECOSYSTEM_SIMULATIONENTITIES_RASTLINA_H
#define ECOSYSTEM_SIMULATIONENTITIES_RASTLINA_H

#include "ecosystem/tocka2i.h"
#include "vilgo/tocka.h"

#include <cmath>
#include <cstdint>

namespace ecosystem {
namespace simulationEntities {

class CVrstaRastlin;

// One plant: its species, cell and position, its age, size and crown, the
// site values of its cell taken at birth, its vigour and strength, and the
// age at which it dies of age.
class CRastlina
{
public:
    // A newborn plant of the species in the given cell at the given position:
    // reads the site values of the cell, draws its age of death and
    // computes its vigour; takes the next id.
    CRastlina(const CVrstaRastlin& vrstaRastlin, ecosystem::Tocka2i pozicija2d, vilgo::Tocka pozicija3d);

    // Site values of a cell, read from the terrain's maps.
    float dolociVlaznostNoveRastline(const ecosystem::Tocka2i& pozicija2d) const;
    float getStrminaTerena(const ecosystem::Tocka2i& pozicija2d) const;
    // Height above the water level as a share of the height range above it.
    float dolociVisinoTukajNadVodoNormalizirano() const;

    // umreNaKoraku = casStarosti + a draw below casSigurneSmrti - casStarosti.
    void dolociSmrt();
    // prodornost from how well the site suits the species.
    void dolociProdornostRastline();
    // Whether the two crowns overlap (sum of radii greater than the distance).
    bool presekaRadijRastline(const CRastlina& rastlinaSovraznik) const;
    // The same test on two crowns given by centre and radius, with the
    // arithmetic of (a - b).dolzina(), here where the search can inline it.
    static bool krosnjiSePrekrivata(const vilgo::Tocka& a, float radijA, const vilgo::Tocka& b, float radijB)
    {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return radijA + radijB > std::sqrt(dx * dx + dy * dy + dz * dz);
    }

    CVrstaRastlin* vrstaRastline;
    int id;
    int trenutnaStarost;
    float trenutnaVelikost;
    float trenutniRadij;
    ecosystem::Tocka2i pozicijaMap2D;
    vilgo::Tocka pozicija3D;
    float prodornost;
    float trenutnaMoc;
    float strminaTukaj;
    float vlaznostTukaj;
    float sonceTukaj;
    float veterTukaj;
    float visinaTukajNormNadVodo;
    float umreNaKoraku;
    bool jeDominirana;

    // The id of the last plant made in this run; never reset.
    static int lastID;
    // State of the time-of-death stream.
    static std::uint64_t randomCasSmrti;

private:
    int indeksCelice(const ecosystem::Tocka2i& pozicija2d) const;
};

} // namespace simulationEntities
} // namespace ecosystem

#endif

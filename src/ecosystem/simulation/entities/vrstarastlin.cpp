#include "ecosystem/simulation/entities/vrstarastlin.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/sejalecrastlinnateren.h"

#include <algorithm>
#include <cmath>

namespace ecosystem {
namespace simulationEntities {

// Shared by the species. At 1 the competition test covers up to 3 by 3 cells, fewer at the edge of
// the grid.
int CVrstaRastlin::maxStKvadratovNajdemRadijSoseda = 1;

namespace {

// The most plants a species has pending after its seeds are added: up to
// here a float counts whole plants down exactly, so every whole one is
// placed and less than one stays pending. A run reaches it only with more
// than three million mature plants of full strength in one species (the
// built-in valley peaks at about a quarter of a million new plants a step).
const float MOST_PENDING_PLANTS = 16777216.0f;

} // namespace

// Makes no plants; the given count stays pending until dodajKomuliraneRastline runs. Both pointers
// are kept without taking ownership. entitiesStatistics may be null, since the death tests check
// it, but terrainData is dereferenced unchecked.
CVrstaRastlin::CVrstaRastlin(data::CTerrainData* terrainData_,
                             statistics::CEntitiesStatistics* entitiesStatistics_, int tip_,
                             float stNovihRastlinNaSimulacijskiKorak_,
                             float komulacijaPrihajajocihRastlin_, int casZrelosti_, int casStarosti_,
                             int casSigurneSmrti_, float velikostObZrelosti_,
                             float verjetnostUmrtjaObDominiranosti_, float visinaPotreba,
                             float visinaTolerirana, float visinaVerjetnostSmrti, float visinaVpliv,
                             float vlagaPotreba, float vlagaTolerirana, float vlagaVerjetnostSmrti,
                             float vlagaVpliv, float soncePotreba, float sonceTolerirana,
                             float sonceVerjetnostSmrti, float sonceVpliv, float veterPotreba,
                             float veterTolerirana, float veterVerjetnostSmrti, float veterVpliv,
                             float razmerjeMedVelikostjoInRadijemKrosnje_,
                             float delezRastiBlizuSvojeVrste_, float skodljivostNaklona_,
                             float vplivMoci_)
    : tip(tip_), stNovihRastlinNaSimulacijskiKorak(stNovihRastlinNaSimulacijskiKorak_),
      razmerjeMedVelikostjoInRadijemKrosnje(razmerjeMedVelikostjoInRadijemKrosnje_),
      delezRastiBlizuSvojeVrste(delezRastiBlizuSvojeVrste_), velikostObZrelosti(velikostObZrelosti_),
      casZrelosti(casZrelosti_), casStarosti(casStarosti_), casSigurneSmrti(casSigurneSmrti_),
      verjetnostUmrtjaObDominiranosti(verjetnostUmrtjaObDominiranosti_),
      skodljivostNaklona(skodljivostNaklona_), vplivMoci(vplivMoci_),
      visina(visinaPotreba, visinaTolerirana, visinaVerjetnostSmrti, visinaVpliv),
      vlaga(vlagaPotreba, vlagaTolerirana, vlagaVerjetnostSmrti, vlagaVpliv),
      sonce(soncePotreba, sonceTolerirana, sonceVerjetnostSmrti, sonceVpliv),
      veter(veterPotreba, veterTolerirana, veterVerjetnostSmrti, veterVpliv), komulacijaSemen(1.0f),
      komulacijaPrihajajocihRastlin(komulacijaPrihajajocihRastlin_), terrainData(terrainData_),
      entitiesStatistics(entitiesStatistics_)
{
}

void CVrstaRastlin::dodajKomuliraneRastline(float dodanaKomulacija,
                                            std::vector<CRastlina*>* rastlinePoTerenu)
{
    komulacijaPrihajajocihRastlin += dodanaKomulacija;
    if (!(komulacijaPrihajajocihRastlin <= MOST_PENDING_PLANTS))
        komulacijaPrihajajocihRastlin = MOST_PENDING_PLANTS;

    std::vector<ecosystem::Tocka2i> pozicije2d;
    std::vector<vilgo::Tocka> pozicije3d;
    // Room for the whole pending units; a grossly large count must not make
    // the reservation itself fail.
    const float naVrsti = std::ceil(komulacijaPrihajajocihRastlin);
    if (naVrsti > 0.0f) {
        const size_t prostor = static_cast<size_t>(std::min(naVrsti, 1.0e6f));
        pozicije2d.reserve(prostor);
        pozicije3d.reserve(prostor);
    }

    CSejalecRastlinNaTeren sejalec(*terrainData, pozicije2d, pozicije3d, *this);
    sejalec.dolociPozicijeRastlin();

    for (size_t i = 0; i < pozicije2d.size(); ++i)
        dodajNovPrimerek(rastlinePoTerenu, pozicije2d[i], pozicije3d[i]);
}

void CVrstaRastlin::dodajNovPrimerek(std::vector<CRastlina*>* rastlinePoTerenu,
                                     const ecosystem::Tocka2i& pozicija2d,
                                     const vilgo::Tocka& pozicija3d)
{
    // The plant must be in the list before plantOrder is told of it and before its address is
    // taken.
    ziviPrimerkiTeVrste.push_back(CRastlina(*this, pozicija2d, pozicija3d));
    plantOrder.appended(ziviPrimerkiTeVrste);
    // Cells are numbered row by row. A std::list does not move its elements, so the pointer holds
    // until the plant is erased.
    rastlinePoTerenu[pozicija2d.y * terrainData->stTockX + pozicija2d.x].push_back(
        &ziviPrimerkiTeVrste.back());
}

} // namespace simulationEntities
} // namespace ecosystem

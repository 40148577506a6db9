#ifndef ECOSYSTEM_SIMULATIONENTITIES_VRSTARASTLIN_H
#define ECOSYSTEM_SIMULATIONENTITIES_VRSTARASTLIN_H

#include "ecosystem/simulation/entities/bazenrastlin.h"
#include "ecosystem/simulation/entities/plantorder.h"
#include "ecosystem/simulation/entities/pogoj.h"
#include "ecosystem/simulation/entities/rastlina.h"
#include "ecosystem/tocka2i.h"
#include "vilgo/tocka.h"

#include <list>
#include <vector>

namespace ecosystem {
namespace data {
class CTerrainData;
}
namespace statistics {
class CEntitiesStatistics;
}

namespace simulationEntities {

// A plant species: its life-cycle and site parameters, its pending plants
// and its live plants (oldest first).
class CVrstaRastlin
{
public:
    CVrstaRastlin(data::CTerrainData* terrainData, statistics::CEntitiesStatistics* entitiesStatistics,
                  int tip, float stNovihRastlinNaSimulacijskiKorak, float komulacijaPrihajajocihRastlin,
                  int casZrelosti, int casStarosti, int casSigurneSmrti, float velikostObZrelosti,
                  float verjetnostUmrtjaObDominiranosti,
                  float visinaPotreba, float visinaTolerirana, float visinaVerjetnostSmrti, float visinaVpliv,
                  float vlagaPotreba, float vlagaTolerirana, float vlagaVerjetnostSmrti, float vlagaVpliv,
                  float soncePotreba, float sonceTolerirana, float sonceVerjetnostSmrti, float sonceVpliv,
                  float veterPotreba, float veterTolerirana, float veterVerjetnostSmrti, float veterVpliv,
                  float razmerjeMedVelikostjoInRadijemKrosnje, float delezRastiBlizuSvojeVrste,
                  float skodljivostNaklona, float vplivMoci);

    // Adds dodanaKomulacija pending plants and creates the whole ones at the
    // places the seeders find; the fraction stays pending.
    void dodajKomuliraneRastline(float dodanaKomulacija, std::vector<CRastlina*>* rastlinePoTerenu);
    // Creates one plant at the end of the list and enters it in its cell.
    void dodajNovPrimerek(std::vector<CRastlina*>* rastlinePoTerenu, const ecosystem::Tocka2i& pozicija2d,
                          const vilgo::Tocka& pozicija3d);

    int tip;
    float stNovihRastlinNaSimulacijskiKorak;
    float razmerjeMedVelikostjoInRadijemKrosnje;
    float delezRastiBlizuSvojeVrste;
    float velikostObZrelosti;
    int casZrelosti;
    int casStarosti;
    int casSigurneSmrti;
    float verjetnostUmrtjaObDominiranosti;
    float skodljivostNaklona;
    float vplivMoci;
    CPogoj visina;
    CPogoj vlaga;
    CPogoj sonce;
    CPogoj veter;
    float komulacijaSemen;
    float komulacijaPrihajajocihRastlin;
    data::CTerrainData* terrainData;
    // Its elements are kept together in a pool of the list's own.
    std::list<CRastlina, AlokatorRastlin<CRastlina>> ziviPrimerkiTeVrste;
    statistics::CEntitiesStatistics* entitiesStatistics;
    // The live plants in list order, for the passes of a step; a copied
    // species finds its own.
    PlantOrder plantOrder;

    // How many cells around a plant the competition test searches.
    static int maxStKvadratovNajdemRadijSoseda;
};

} // namespace simulationEntities
} // namespace ecosystem

#endif

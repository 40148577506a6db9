#ifndef ECOSYSTEM_LIFEFACTORS_H
#define ECOSYSTEM_LIFEFACTORS_H

#include "ecosystem/simulation/entities/rastlina.h"
#include "ecosystem/simulation/entities/vrstarastlin.h"

#include <cstdint>
#include <vector>

namespace ecosystem {

// The death rules of the simulation with their random streams.
class LifeFactors
{
public:
    explicit LifeFactors(std::vector<simulationEntities::CVrstaRastlin>* rastlinskeVrste);

    void setRastlinePoTerenu(std::vector<simulationEntities::CRastlina*>* rastlinePoTerenu);

    // Whether the plant dies now: of age or weakness, else of competition.
    // The site and slope tests are drawn for every plant tested but decide
    // nothing. Counts the death in the species' statistics.
    bool umreSedaj(simulationEntities::CRastlina& rastlina);

    bool umreZaradiStarosti(const simulationEntities::CRastlina& rastlina);
    bool umreZaradiSibkosti(const simulationEntities::CRastlina& rastlina);
    // Sets jeDominirana; draws only for a dominated plant.
    bool umreZaradiDominiranosti(simulationEntities::CRastlina& rastlina);
    bool umreZaradiVisine(const simulationEntities::CRastlina& rastlina);
    bool umreZaradiNeugodneVlage(const simulationEntities::CRastlina& rastlina);
    bool umreZaradiNeugodnegaSonca(const simulationEntities::CRastlina& rastlina);
    bool umreZaradiNeugodnegaVetra(const simulationEntities::CRastlina& rastlina);
    bool umreZaradiStrmine_oz_Prsti_oz_kislostiTal_Ph(const simulationEntities::CRastlina& rastlina);

    // Whether a plant in the per-cell grid dominates the given one: weighted
    // strength at least as large and overlapping crowns.
    bool imaDominantnegaSoseda(const simulationEntities::CRastlina& rastlina) const;

    std::uint64_t randomSmrtiZaradiDominiranosti;
    std::uint64_t randomSmrtiZaradiNeugodnostiVisine;
    std::uint64_t randomSmrtiZaradiNeugodnostiVlage;
    std::uint64_t randomSmrtiZaradiNeugodnostiSonca;
    std::uint64_t randomSmrtiZaradiNeugodnostiVetra;
    std::uint64_t randomSmrtiZaradiNeugodnostiNaklona;
    std::vector<simulationEntities::CRastlina*>* rastlinePoTerenu;
    std::vector<simulationEntities::CVrstaRastlin>* rastlinskeVrste;
};

} // namespace ecosystem

#endif

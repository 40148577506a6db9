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
    // strength at least as large and overlapping crowns. Searches the cells
    // within the neighbourhood extent, through the search copy while one is
    // prepared.
    bool imaDominantnegaSoseda(const simulationEntities::CRastlina& rastlina) const;

    // For one killing pass, in which no plant moves, grows or gains
    // strength: a compact copy of the per-cell grid, each cell's plants
    // in strips along x and strongest first, so that the competition test
    // reads only the plants near enough to overlap and strong enough to
    // dominate. Plants that die during the pass must be taken out
    // with odstraniIzIskanja.
    void pripraviIskanjeSosedov();
    void koncajIskanjeSosedov();
    void odstraniIzIskanja(const simulationEntities::CRastlina& rastlina);

    std::uint64_t randomSmrtiZaradiDominiranosti;
    std::uint64_t randomSmrtiZaradiNeugodnostiVisine;
    std::uint64_t randomSmrtiZaradiNeugodnostiVlage;
    std::uint64_t randomSmrtiZaradiNeugodnostiSonca;
    std::uint64_t randomSmrtiZaradiNeugodnostiVetra;
    std::uint64_t randomSmrtiZaradiNeugodnostiNaklona;
    std::vector<simulationEntities::CRastlina*>* rastlinePoTerenu;
    std::vector<simulationEntities::CVrstaRastlin>* rastlinskeVrste;

private:
    // One plant of the search copy; a removed plant has no plant pointer.
    struct Sosed
    {
        float x;
        float z;
        float utez;
        float radij;
        float y;
        const simulationEntities::CRastlina* rastlina;
    };
    // A cell of the search copy: bounds of its plants. Its plants lie in
    // sosedje in squares of sirinaPasu metres (stPasov along x times stPasov
    // along z, by rows), each square strongest first: square b of cell c
    // starts at zacetkiPredalov[c * (stPredalov + 1) + b].
    struct Celica
    {
        float x0;
        float z0;
        float najvecjiRadij;
        float najvecjaUtez;
        float najmanjsiZ;
        float najvecjiZ;
    };

    bool imaDominantnegaSosedaVMrezi(const simulationEntities::CRastlina& rastlina) const;
    bool imaDominantnegaSosedaVKopiji(const simulationEntities::CRastlina& rastlina) const;
    // Calls obisci(first, last, margin) with each square of sosedje that the
    // competition test of the plant reads in the cells it searches, until
    // obisci returns true.
    template <typename F>
    void zaObsegIskanja(const simulationEntities::CRastlina& rastlina, F obisci) const;
    // The strip along one axis of a coordinate x in a cell starting at od,
    // and the square of a position.
    static int pas(float od, float x);
    static int predal(const Celica& c, float x, float z);

    static const int stPasov = 5;
    static constexpr float sirinaPasu = 5.0f;
    static const int stPredalov = stPasov * stPasov;
    bool iskanjePripravljeno = false;
    std::vector<Sosed> sosedje;
    std::vector<Celica> celice;
    std::vector<int> zacetkiPredalov;
};

} // namespace ecosystem

#endif

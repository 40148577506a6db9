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
    // One plant of the search copy; red is its place in the order of the
    // killing (-1 when unknown); a removed plant has no plant pointer.
    struct Sosed
    {
        float x;
        float z;
        float utez;
        float radij;
        float y;
        int red;
        const simulationEntities::CRastlina* rastlina;
    };
    // What the competition test needs of the plant tested.
    struct Poizvedba
    {
        int x;
        int y;
        vilgo::Tocka pozicija;
        float utez;
        float radij;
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
    static Poizvedba poizvedba(const simulationEntities::CRastlina& rastlina);
    // Calls najden(neighbour) for each live plant of the search copy that
    // dominates the plant tested, until najden returns true.
    template <typename F>
    void zaDominantne(const Poizvedba& p, const data::CTerrainData& teren, F najden) const;
    // The search copy, cell by cell: cell i is sosedje[zacetkiCelic[i]] up
    // to sosedje[zacetkiCelic[i + 1]]. From the species' lists in the order
    // of the killing (false when they and the grid disagree), or from the
    // grid.
    bool kopijaIzSeznamov(int stCelic, int sirina, std::vector<int>& zacetkiCelic);
    void kopijaIzMreze(int stCelic, std::vector<int>& zacetkiCelic);
    // The competition tests decided before the killing where they can be.
    void pripraviOdlocitve(const data::CTerrainData& teren);
    // Called as the killing tests each plant, in the order of the lists.
    void zacniPreskus(const simulationEntities::CRastlina& rastlina);
    // The strip along one axis of a coordinate x in a cell starting at od,
    // and the square of a position. Plants read from a file may stand
    // outside their cell's square; they go to the first or last strip,
    // which keeps the strips in order.
    static int pas(float od, float x)
    {
        const float d = (x - od) * (1.0f / sirinaPasu);
        if (!(d >= 0.0f))
            return 0;
        return d >= stPasov ? stPasov - 1 : static_cast<int>(d);
    }
    static int predal(const Celica& c, float x, float z) { return pas(c.z0, z) * stPasov + pas(c.x0, x); }

    static const int stPasov = 5;
    static constexpr float sirinaPasu = 5.0f;
    static const int stPredalov = stPasov * stPasov;
    bool iskanjePripravljeno = false;
    std::vector<Sosed> sosedje;
    std::vector<Celica> celice;
    std::vector<int> zacetkiPredalov;
    // Room for sorting one cell into its squares.
    std::vector<int> kvadrati;
    std::vector<Sosed> razvrsceni;

    // Decisions made in advance: the plants in the order of the killing,
    // and for each whether it is dominated, is not, or else the place in
    // sosedje of a neighbour that dominates it while it lives; valid only
    // while the killing keeps to that order.
    static constexpr int jeDominantna = -1;
    static constexpr int niDominantne = -2;
    std::vector<const simulationEntities::CRastlina*> vrstniRed;
    std::vector<int> odlocitve;
    bool odlocitveVeljajo = false;
    size_t naslednji = 0;
    size_t trenutni = 0;
};

} // namespace ecosystem

#endif

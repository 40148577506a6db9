#ifndef ECOSYSTEM_LIFEFACTORS_H
#define ECOSYSTEM_LIFEFACTORS_H

#include "ecosystem/simulation/entities/rastlina.h"
#include "ecosystem/simulation/entities/vrstarastlin.h"

#include <cstdint>
#include <utility>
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
    // in squares and strongest first, a crowded square's in a tree of
    // groups that bound their positions, crowns and strengths, so that the
    // competition test reads only the plants near enough to overlap and
    // strong enough to dominate, however the plants stand in the cell.
    // Plants that die during the pass must be taken out with
    // odstraniIzIskanja.
    void pripraviIskanjeSosedov();
    void koncajIskanjeSosedov();
    void odstraniIzIskanja(const simulationEntities::CRastlina& rastlina);

    // The whole killing pass at once: every plant of the species' lists, in
    // their order, is decided exactly as umreSedaj one after the other would
    // decide it (the same draws in the same order, the same deaths counted,
    // the same competition seen), and the dead are then taken out of the
    // lists and the grid. What does not depend on the order is worked out
    // beforehand on all threads. decidingNs gets the nanoseconds spent
    // deciding. False when the lists and the grid disagree: nothing has
    // been decided, and the search copy is left prepared from the grid for
    // testing the plants one by one.
    bool killAllAtOnce(std::int64_t& decidingNs);
    // Gives back the room the killing pass keeps from one step to the next
    // (about 50 bytes a plant, 20 more in a crowded square); the next pass
    // makes it anew.
    void releaseRoom();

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
    // along z, by rows): square b of cell c is places
    // zacetkiPredalov[c * (stPredalov + 1) + b] up to the next square's
    // start. A square of at most listSize plants holds them strongest
    // first; a larger one holds them in a tree of groups.
    struct Celica
    {
        float x0;
        float z0;
        float najvecjiRadij;
        float najvecjaUtez;
        float najmanjsiX;
        float najvecjiX;
        float najmanjsiZ;
        float najvecjiZ;
    };
    // A group of plants of a crowded square, places lo .. hi - 1 of
    // sosedje: the box of their positions, their largest crown and their
    // largest weight among the live ones with the place of a plant of that
    // weight (-1 when none). Only plants that can overlap a crown count in
    // them (weight and radius numbers, position finite). The groups of
    // square q form a tree in nodes from firstNode[q], the
    // whole square first: a group of more than leafSize plants is split at
    // place split (no nearer than a quarter of its plants to either end)
    // into the group right after it and the one groupsUnder(split - lo)
    // after that; one of at most leafSize plants holds them strongest
    // first. However many plants stand on however small a spot, a search
    // reads only groups that a crown may reach.
    struct Node
    {
        float minX;
        float maxX;
        float minY;
        float maxY;
        float minZ;
        float maxZ;
        float largestRadius;
        float largestWeight;
        int split;
        int strongest;
    };
    // The groups of a square from one group down, left to be built on any
    // thread.
    struct Subtree
    {
        int square;
        int node;
        int lo;
        int hi;
        Node region;
    };
    // A group of a square left to be bound by its halves once they are
    // built.
    struct Joint
    {
        int square;
        int node;
        int first;
        int second;
    };
    // What the killing needs to know of a plant before its turn: the
    // probability of its death by slope, which of the tests decide without
    // a draw, and its species (its place in the species vector).
    struct PlantTest
    {
        float slopeDeath;
        unsigned char flags;
        unsigned char species;
    };
    static constexpr unsigned char diesOfOtherCauses = 1;
    static constexpr unsigned char outsideHeight = 2;
    static constexpr unsigned char outsideMoisture = 4;
    static constexpr unsigned char outsideSun = 8;
    static constexpr unsigned char outsideWind = 16;
    // Set by buildTrees: the plant stands in a crowded square.
    static constexpr unsigned char inGroups = 32;
    // Room of one thread for sorting and checking a cell and building
    // trees.
    struct Scratch
    {
        std::vector<int> kvadrati;
        std::vector<Sosed> razvrsceni;
        std::vector<const simulationEntities::CRastlina*> keys;
        std::vector<int> counts;
        std::vector<Subtree> deferred;
        std::vector<Joint> joints;
    };

    bool imaDominantnegaSosedaVMrezi(const simulationEntities::CRastlina& rastlina) const;
    bool imaDominantnegaSosedaVKopiji(const simulationEntities::CRastlina& rastlina) const;
    static Poizvedba poizvedba(const simulationEntities::CRastlina& rastlina);
    // The query of the plant at place k of the search copy, in cell i.
    Poizvedba poizvedba(int k, int i, int sirina) const;
    // Calls najden(neighbour) for each live plant of the search copy that
    // dominates the plant tested, until najden returns true.
    template <typename F>
    void zaDominantne(const Poizvedba& p, const data::CTerrainData& teren, F najden) const;
    // The plants of a square; true when najden stopped the search. reach
    // bounds the distance along an axis of a crown that may overlap.
    template <typename F>
    bool searchSquare(int square, int lo, int hi, float reach, const Poizvedba& p, F& najden) const;
    // The search copy, cell by cell: cell i is sosedje[zacetkiCelic[i]] up
    // to sosedje[zacetkiCelic[i + 1]]. From the species' lists in the order
    // of the killing (false when they and the grid disagree), or from the
    // grid.
    bool kopijaIzSeznamov(const data::CTerrainData& teren);
    // Prepares the search copy; true when it was taken from the lists.
    bool prepareCopy();
    void kopijaIzMreze(int stCelic);
    // Bounds and squares of cell i, from its plants in sosedje, with each
    // crowded square's first group in firstNode counted from the cell's;
    // the groups the cell keeps. Their trees are built by buildTrees.
    int sortCell(int i, const data::CTerrainData& teren, Scratch& scratch);
    // The trees of the crowded squares; of every one when the copy was
    // taken from the grid (whose plants may search from other cells than
    // their own), else of those some crown may reach.
    void buildTrees(const data::CTerrainData& teren, bool everySquare);
    // Group node of the square over places lo .. hi - 1 and the groups
    // under it, split across the sides of region (the box of the
    // positions that fall to the group); with deferred, the groups under
    // it of at most subtreeSize plants are left there to be built later,
    // and the groups above them in joints, to be bound afterwards.
    void buildGroup(int square, int node, int lo, int hi, const Node& region, std::vector<Subtree>* deferred,
                    std::vector<Joint>* joints);
    // Bounds group node of a tree by its halves.
    static void join(Node* tree, int node, int first, int second);
    // Of two halves of a group, the one whose strongest live plant bounds
    // the group (the first on a tie), when it is built and as plants die.
    static const Node& strongerGroup(const Node& a, const Node& b);
    // The bounds of the live plants lo .. hi - 1.
    void boundPlants(Node& g, int lo, int hi) const;
    // The groups a square of the given number of plants keeps.
    static int nodeCount(int plants);
    // The room in nodes for a group of the given number of plants and those
    // under it, and where the second half of a split group starts.
    static int groupsUnder(int plants);
    static int secondGroup(int node, int lo, int split);
    // Takes the plant at place k of the copy, in cell i, out of the search.
    void takeOut(int k, int i);
    // takeOut of the plant of the test at place k, in the killing.
    void leaveSearch(const PlantTest& t, int k);
    // The cell of the copy that holds place k.
    int cellOf(int k) const;
    // Fills placesByPlant from the copy.
    void indexPlacesByPlant();
    // Whether a plant of the copy can overlap any crown and so counts in
    // its groups' bounds.
    static bool countsInBounds(const Sosed& s);
    // The square of the distance from the plant tested to the box of the
    // group, or -1 when no plant of the group can dominate it.
    static double squaredGap(const Node& g, const Poizvedba& p);
    // Whether cell i of the copy holds the same plants as the grid.
    bool cellMatchesGrid(int i, Scratch& scratch) const;
    // The competition tests decided before the killing where they can be:
    // for the plant at place red, jeDominantna, niDominantne, or the place
    // in sosedje of a neighbour that dominates it while it lives.
    void pripraviOdlocitve(const data::CTerrainData& teren);
    // The killing in order, from what was prepared: the deaths, and apart
    // from them the draws of the site and slope tests.
    void decideDeathsInOrder(const data::CTerrainData& teren);
    void drawSiteTestsInOrder();
    // The dead out of the grid and the lists, the rest marked.
    void removeTheDead(const data::CTerrainData& teren);
    Scratch& scratchOf(int worker);
    // Calls f(place, plant, species) for the places first .. last - 1 of
    // the order of the killing, reading ahead.
    template <typename F>
    void forPlantsInOrder(std::size_t first, std::size_t last, F f) const;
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
    static const int listSize = 64;
    static const int leafSize = 16;
    static const int smallestGroup = (leafSize + 1) / 4;
    static const int subtreeSize = 4096;
    bool iskanjePripravljeno = false;
    std::vector<Sosed> sosedje;
    std::vector<int> zacetkiCelic;
    std::vector<Celica> celice;
    std::vector<int> zacetkiPredalov;
    // By square (cell * stPredalov + square), the first of its groups in
    // nodes; -1 for a crowded square left without a tree.
    std::vector<Node> nodes;
    std::vector<int> firstNode;
    // While the copy is prepared for plants tested one by one: every
    // plant's place in the copy, by plant, for odstraniIzIskanja.
    std::vector<std::pair<const simulationEntities::CRastlina*, int>> placesByPlant;
    std::vector<Scratch> scratchRooms;

    // By place in the order of the killing: what its test needs,
    // its place in sosedje, its decision made in advance, and the outcome.
    static constexpr int jeDominantna = -1;
    static constexpr int niDominantne = -2;
    static constexpr unsigned char dies = 1;
    static constexpr unsigned char dominated = 2;
    std::vector<PlantTest> plantTests;
    std::vector<int> copyPlaces;
    std::vector<int> odlocitve;
    std::vector<unsigned char> outcomes;
    // The plants in that order: each species' list in its order, and where
    // each species begins.
    std::vector<const std::vector<simulationEntities::PlantOrder::Iterator>*> orders;
    std::vector<std::size_t> speciesStarts;
};

} // namespace ecosystem

#endif

#include "ecosystem/simulation/lifefactors.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/parallel.h"
#include "ecosystem/simulation/randomgenerator.h"
#include "ecosystem/simulation/statistics/entitiesstatistics.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace ecosystem {

using simulationEntities::CRastlina;
using simulationEntities::CVrstaRastlin;

// Each cause of death has a random stream of its own, so the number of draws for one cause does
// not shift the results of another. The grid must be set before any neighbour search.
LifeFactors::LifeFactors(std::vector<CVrstaRastlin>* rastlinskeVrste_)
    : randomSmrtiZaradiDominiranosti(1), randomSmrtiZaradiNeugodnostiVisine(1),
      randomSmrtiZaradiNeugodnostiVlage(1), randomSmrtiZaradiNeugodnostiSonca(1),
      randomSmrtiZaradiNeugodnostiVetra(1), randomSmrtiZaradiNeugodnostiNaklona(1),
      rastlinePoTerenu(nullptr), rastlinskeVrste(rastlinskeVrste_)
{
}

// Keeps only the pointer. The array must hold one vector per cell, numbered y * stTockX + x, and
// outlive its use here.
void LifeFactors::setRastlinePoTerenu(std::vector<CRastlina*>* rastlinePoTerenu_)
{
    rastlinePoTerenu = rastlinePoTerenu_;
}

// Reports and counts a death but removes nothing; the caller has to take the plant out. Age and
// weakness come first, so a plant dying of them makes no dominance draw and keeps its old
// jeDominirana.
bool LifeFactors::umreSedaj(CRastlina& rastlina)
{
    const bool ostalo = umreZaradiStarosti(rastlina) || umreZaradiSibkosti(rastlina);

    // Drawn in this order up to the first that reports death; they keep
    // their streams moving but do not decide the plant's fate.
    (void)(umreZaradiVisine(rastlina) || umreZaradiNeugodneVlage(rastlina)
           || umreZaradiNeugodnegaSonca(rastlina) || umreZaradiNeugodnegaVetra(rastlina)
           || umreZaradiStrmine_oz_Prsti_oz_kislostiTal_Ph(rastlina));

    // Null means that deaths are not counted.
    statistics::CEntitiesStatistics* statistika = rastlina.vrstaRastline->entitiesStatistics;
    if (ostalo) {
        if (statistika)
            statistika->dodajSmrtOstalo();
        return true;
    }
    if (umreZaradiDominiranosti(rastlina)) {
        if (statistika)
            statistika->dodajSmrtZaradiDominiranosti();
        return true;
    }
    return false;
}

bool LifeFactors::umreZaradiStarosti(const CRastlina& rastlina)
{
    // An age in whole steps is compared with a fractional limit: with umreNaKoraku 79.6 a plant
    // lives at 79 and dies at 80.
    return rastlina.trenutnaStarost >= rastlina.umreNaKoraku;
}

bool LifeFactors::umreZaradiSibkosti(const CRastlina& rastlina)
{
    // The limit is a double. A prodornost of exactly 0.1f widens to slightly more than 0.1, so
    // that plant lives; a NaN also passes as alive.
    return rastlina.prodornost <= 0.1;
}

namespace {

// The weight by which plants of different species are compared in the competition.
float utez(const CRastlina& r)
{
    return r.trenutnaMoc * r.vrstaRastline->vplivMoci;
}

// Strongest first; a weight that is not a number dominates nothing and
// goes last.
constexpr auto strongerFirst = [](const auto& a, const auto& b) {
    return a.utez > b.utez || (!std::isnan(a.utez) && std::isnan(b.utez));
};

// The cells the competition test searches: the neighbourhood extent around
// the plant's cell, both ends included, cut to the grid.
struct Obmocje
{
    int x0, x1, y0, y1;
};

// With extent 1 on a grid 10 wide, x = 0 gives columns 0 to 1 and x = 9 gives 8 to 9. A cell far
// off the grid gives a start beyond its end, so the loops over it do not run.
Obmocje obmocjeIskanja(int x, int y, const data::CTerrainData& teren)
{
    const int e = CVrstaRastlin::maxStKvadratovNajdemRadijSoseda;
    return {std::max(x - e, 0), std::min(x + e, teren.stTockX - 1), std::max(y - e, 0),
            std::min(y + e, teren.stTockY - 1)};
}

} // namespace

// Both searches apply the same rule, so they agree as long as the copy is told of each death.
bool LifeFactors::imaDominantnegaSoseda(const CRastlina& p) const
{
    return iskanjePripravljeno ? imaDominantnegaSosedaVKopiji(p) : imaDominantnegaSosedaVMrezi(p);
}

bool LifeFactors::imaDominantnegaSosedaVMrezi(const CRastlina& p) const
{
    const data::CTerrainData& teren = *p.vrstaRastline->terrainData;
    const Obmocje o = obmocjeIskanja(p.pozicijaMap2D.x, p.pozicijaMap2D.y, teren);
    const float utezP = utez(p);

    for (int y = o.y0; y <= o.y1; ++y) {
        for (int x = o.x0; x <= o.x1; ++x) {
            for (const CRastlina* q : rastlinePoTerenu[y * teren.stTockX + x]) {
                // Equal weights count as dominant, so two overlapping plants of weight 2.0
                // dominate each other. The cheap weight comparison comes before the crown test,
                // which needs a square root.
                if (q != &p && utez(*q) >= utezP && p.presekaRadijRastline(*q))
                    return true;
            }
        }
    }
    return false;
}

// Gathers what a search needs to know of a plant, so that the search itself need not touch the
// plant again.
LifeFactors::Poizvedba LifeFactors::poizvedba(const CRastlina& p)
{
    return Poizvedba{p.pozicijaMap2D.x, p.pozicijaMap2D.y, p.pozicija3D, utez(p), p.trenutniRadij, &p};
}

inline bool LifeFactors::countsInBounds(const Sosed& s)
{
    return s.utez == s.utez && s.radij == s.radij && std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z);
}

__attribute__((always_inline)) inline double LifeFactors::squaredGap(const Node& g, const Poizvedba& p)
{
    if (!(g.largestWeight >= p.utez))
        return -1.0;
    // No sum of radii at or below 0, nor one that is not a number,
    // overlaps: a distance is never below 0.
    const float reach = p.radij + g.largestRadius;
    if (!(reach > 0.0f))
        return -1.0;
    // First along each axis alone, in floats (a margin as below).
    const float limitAlongAxis = reach * 1.0001f + 1e-20f;
    if (g.minX - p.pozicija.x > limitAlongAxis || p.pozicija.x - g.maxX > limitAlongAxis
        || g.minZ - p.pozicija.z > limitAlongAxis || p.pozicija.z - g.maxZ > limitAlongAxis
        || g.minY - p.pozicija.y > limitAlongAxis || p.pozicija.y - g.maxY > limitAlongAxis)
        return -1.0;
    const double px = p.pozicija.x;
    const double py = p.pozicija.y;
    const double pz = p.pozicija.z;
    const double gx = std::max(std::max(g.minX - px, px - g.maxX), 0.0);
    const double gy = std::max(std::max(g.minY - py, py - g.maxY), 0.0);
    const double gz = std::max(std::max(g.minZ - pz, pz - g.maxZ), 0.0);
    const double gap = gx * gx + gy * gy + gz * gz;
    // The overlap test takes the distance in floats: it may come out
    // smaller than the true one by a relative 2.4e-7, and by 1e-22 where
    // its squares fall below the smallest float. The margin covers both.
    const double limit = static_cast<double>(reach) * (1.0 + 1e-5) + 1e-20;
    return gap < limit * limit ? gap : -1.0;
}

template <typename F>
bool LifeFactors::searchSquare(int square, int lo, int hi, float reach, const Poizvedba& p, F& najden) const
{
    // The plants lo .. hi - 1, strongest first: past the first plant too
    // weak to dominate, none of them can.
    auto plants = [&](int k, int end, float d) {
        for (; k < end; ++k) {
            const Sosed& s = sosedje[static_cast<size_t>(k)];
            if (!(s.utez >= p.utez))
                return false;
            if (std::fabs(s.z - p.pozicija.z) > d || std::fabs(s.x - p.pozicija.x) > d)
                continue;
            if (s.rastlina == p.rastlina || !s.rastlina)
                continue;
            if (CRastlina::krosnjiSePrekrivata(p.pozicija, p.radij, vilgo::Tocka(s.x, s.y, s.z), s.radij)
                && najden(s))
                return true;
        }
        return false;
    };
    if (hi - lo <= listSize)
        return plants(lo, hi, reach);
    // A crowded square without a tree is out of every crown's reach.
    if (firstNode[static_cast<size_t>(square)] < 0)
        return false;
    const Node* tree = nodes.data() + firstNode[static_cast<size_t>(square)];
    if (squaredGap(tree[0], p) < 0.0)
        return false;
    // Depth first, the nearer of two groups first; a tree is less than 80
    // levels deep, and at most one group a level waits.
    struct Group
    {
        int node;
        int lo;
        int hi;
    };
    Group waiting[128];
    int count = 0;
    waiting[count++] = Group{0, lo, hi};
    while (count > 0) {
        const Group g = waiting[--count];
        if (g.hi - g.lo <= leafSize) {
            // Crowns that overlap are nearer than the sum of their radii
            // along every axis, with a margin as in squaredGap.
            if (plants(g.lo, g.hi, (p.radij + tree[g.node].largestRadius) * 1.0001f + 1e-20f))
                return true;
            continue;
        }
        // The group's strongest plant first: in a crowd of overlapping
        // crowns it dominates most of the others.
        if (tree[g.node].strongest >= 0) {
            const Sosed& s = sosedje[static_cast<size_t>(tree[g.node].strongest)];
            if (s.rastlina && s.rastlina != p.rastlina && s.utez >= p.utez
                && CRastlina::krosnjiSePrekrivata(p.pozicija, p.radij, vilgo::Tocka(s.x, s.y, s.z), s.radij)
                && najden(s))
                return true;
        }
        const int split = tree[g.node].split;
        const Group first{g.node + 1, g.lo, split};
        const Group second{secondGroup(g.node, g.lo, split), split, g.hi};
        const double gapFirst = squaredGap(tree[first.node], p);
        const double gapSecond = squaredGap(tree[second.node], p);
        if (gapFirst >= 0.0 && gapSecond >= 0.0) {
            waiting[count++] = gapFirst <= gapSecond ? second : first;
            waiting[count++] = gapFirst <= gapSecond ? first : second;
        } else if (gapFirst >= 0.0) {
            waiting[count++] = first;
        } else if (gapSecond >= 0.0) {
            waiting[count++] = second;
        }
    }
    return false;
}

template <typename F>
void LifeFactors::zaDominantne(const Poizvedba& p, const data::CTerrainData& teren, F najden) const
{
    // A crown at a position that is not finite overlaps none: its distance
    // to every other is infinite or not a number.
    if (!std::isfinite(p.pozicija.x) || !std::isfinite(p.pozicija.y) || !std::isfinite(p.pozicija.z))
        return;
    const Obmocje o = obmocjeIskanja(p.x, p.y, teren);
    const float px = p.pozicija.x;
    const float pz = p.pozicija.z;

    // The squares of a cell that the crown may reach, the plant's own square
    // of its own cell first: a dominant neighbour, if any, is most likely
    // there.
    const bool vMrezi = p.x >= 0 && p.x < teren.stTockX && p.y >= 0 && p.y < teren.stTockY;
    const int lastna = vMrezi ? p.y * teren.stTockX + p.x : -1;
    auto celica = [&](int i) {
        const Celica& c = celice[i];
        // No sum of radii at or below 0 overlaps: a distance is never
        // below 0.
        if (!(c.najvecjaUtez >= p.utez) || !(p.radij + c.najvecjiRadij > 0.0f))
            return false;
        // Crowns that overlap are closer than the sum of their radii on
        // every axis; the margin covers the rounding of the distance.
        const float d = (p.radij + c.najvecjiRadij) * 1.0001f + 0.001f;
        if (pz + d < c.najmanjsiZ || pz - d > c.najvecjiZ || px + d < c.najmanjsiX || px - d > c.najvecjiX)
            return false;
        const int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
        const int squares = i * stPredalov;
        const int prvi = i == lastna ? predal(c, px, pz) : -1;
        if (prvi >= 0 && searchSquare(squares + prvi, predali[prvi], predali[prvi + 1], d, p, najden))
            return true;
        const int sx0 = pas(c.x0, px - d);
        const int sx1 = pas(c.x0, px + d);
        for (int sz = pas(c.z0, pz - d), sz1 = pas(c.z0, pz + d); sz <= sz1; ++sz) {
            for (int sx = sx0; sx <= sx1; ++sx) {
                const int b = sz * stPasov + sx;
                if (b != prvi && searchSquare(squares + b, predali[b], predali[b + 1], d, p, najden))
                    return true;
            }
        }
        return false;
    };

    if (vMrezi && celica(lastna))
        return;
    for (int y = o.y0; y <= o.y1; ++y)
        for (int x = o.x0; x <= o.x1; ++x)
            if (y * teren.stTockX + x != lastna && celica(y * teren.stTockX + x))
                return;
}

bool LifeFactors::imaDominantnegaSosedaVKopiji(const CRastlina& p) const
{
    bool najden = false;
    zaDominantne(poizvedba(p), *p.vrstaRastline->terrainData, [&](const Sosed&) {
        najden = true;
        return true;
    });
    return najden;
}

// Rebuilds the cell from its number: i = 23 at width 10 is x = 3, y = 2. Entry k must belong to
// cell i.
LifeFactors::Poizvedba LifeFactors::poizvedba(int k, int i, int sirina) const
{
    const Sosed& s = sosedje[static_cast<size_t>(k)];
    return Poizvedba{i % sirina, i / sirina, vilgo::Tocka(s.x, s.y, s.z), s.utez, s.radij, s.rastlina};
}

// Each worker has its own room, so no locking is needed. prepareCopy makes at least threadCount()
// of them beforehand.
LifeFactors::Scratch& LifeFactors::scratchOf(int worker)
{
    return scratchRooms[static_cast<size_t>(worker)];
}

// Numbers the plants through all species, one list after another, and visits those from first up
// to last. With lists of 3, 0 and 2 plants the starts are 0, 3, 3, 5; plant 3 is found in species
// 2 at index 0, and the empty list is stepped over. orders and speciesStarts must be filled.
template <typename F>
void LifeFactors::forPlantsInOrder(size_t first, size_t last, F f) const
{
    size_t species =
        static_cast<size_t>(std::upper_bound(speciesStarts.begin(), speciesStarts.end(), first) - speciesStarts.begin() - 1);
    for (size_t g = first; g < last; ++g) {
        // A loop and not a single step, because several empty species may follow each other.
        while (g >= speciesStarts[species + 1])
            ++species;
        const std::vector<simulationEntities::PlantOrder::Iterator>& order = *orders[species];
        const size_t i = g - speciesStarts[species];
        // Only a hint to fetch the plant eight places ahead; it does not change the result.
        if (i + 8 < order.size())
            __builtin_prefetch(&*order[i + 8]);
        f(g, *order[i], species);
    }
}

// Builds the copy from the species lists, which gives each plant its number in the killing order.
// On false the arrays may be half filled, and prepareCopy then fills the copy from the grid.
bool LifeFactors::kopijaIzSeznamov(const data::CTerrainData& teren)
{
    const int width = teren.stTockX;
    const int height = teren.stTockY;
    const int cells = width * height;
    const std::vector<CVrstaRastlin>& allSpecies = *rastlinskeVrste;
    // The species number is stored in an unsigned char.
    if (allSpecies.size() > 255)
        return false;

    // speciesStarts gets one entry more than there are species; the last is the number of plants.
    orders.clear();
    speciesStarts.assign(1, 0);
    for (CVrstaRastlin& v : *rastlinskeVrste) {
        orders.push_back(&v.plantOrder.of(v.ziviPrimerkiTeVrste));
        speciesStarts.push_back(speciesStarts.back() + orders.back()->size());
    }
    const size_t n = speciesStarts.back();
    plantTests.resize(n);
    copyPlaces.resize(n);

    // In parts of the order, each plant read on all threads: its cell, and
    // what its test will need. A plant off the grid, or of another species
    // than its list's, is left to the tests one by one.
    const size_t partSize = size_t(1) << 16;
    // Rounded up: 70000 plants make two parts, of 65536 and 4464. Each part counts into its own
    // row of partPlaces, so threads do not write to the same counter.
    const size_t parts = (n + partSize - 1) / partSize;
    std::vector<int> partPlaces(parts * static_cast<size_t>(cells), 0);
    std::atomic<bool> mismatch{false};
    parallelFor(parts, 1, [&](size_t begin, size_t end, int) {
        for (size_t j = begin; j < end; ++j) {
            int* counts = partPlaces.data() + j * cells;
            forPlantsInOrder(j * partSize, std::min(n, (j + 1) * partSize), [&](size_t k, const CRastlina& r, size_t species) {
                const Tocka2i c = r.pozicijaMap2D;
                const CVrstaRastlin& v = allSpecies[species];
                // Checked before the counter is touched, since a cell off the grid would index
                // outside the row.
                if (c.x < 0 || c.x >= width || c.y < 0 || c.y >= height || r.vrstaRastline != &v) {
                    mismatch = true;
                    return;
                }
                ++counts[c.y * width + c.x];
                // These checks draw no random number, so they may run in any order on several
                // threads; the draws follow later, in plant order.
                unsigned char flags = 0;
                if (umreZaradiStarosti(r) || umreZaradiSibkosti(r))
                    flags |= diesOfOtherCauses;
                if (v.visina.jeZunajTolerance(r.visinaTukajNormNadVodo))
                    flags |= outsideHeight;
                if (v.vlaga.jeZunajTolerance(r.vlaznostTukaj))
                    flags |= outsideMoisture;
                if (v.sonce.jeZunajTolerance(r.sonceTukaj))
                    flags |= outsideSun;
                if (v.veter.jeZunajTolerance(r.veterTukaj))
                    flags |= outsideWind;
                // Must stay the same formula as in the slope test for single plants, or the two
                // ways would draw against different chances.
                const float slopeHarm = v.skodljivostNaklona * r.strminaTukaj;
                plantTests[k] = PlantTest{slopeHarm * slopeHarm, flags, static_cast<unsigned char>(species)};
            });
        }
    });
    if (mismatch)
        return false;

    // Sorted into cells by counting: part j's plants of cell c go after
    // those of the parts before it, so every cell keeps its plants in the
    // order of the killing.
    zacetkiCelic.assign(cells + 1, 0);
    int total = 0;
    for (int c = 0; c < cells; ++c) {
        zacetkiCelic[c] = total;
        for (size_t j = 0; j < parts; ++j) {
            // Turns each count into the first place for that part's plants. If cell 0 has 2 plants
            // in part 0 and 1 in part 1, their places start at 0 and 2, and cell 1 begins at 3.
            int& place = partPlaces[j * cells + c];
            const int count = place;
            place = total;
            total += count;
        }
        // The lists and the grid must hold the same plants in every cell.
        if (static_cast<size_t>(total - zacetkiCelic[c]) != rastlinePoTerenu[c].size())
            return false;
    }
    zacetkiCelic[cells] = total;
    sosedje.resize(n);
    parallelFor(parts, 1, [&](size_t begin, size_t end, int) {
        for (size_t j = begin; j < end; ++j) {
            int* cellPlaces = partPlaces.data() + j * cells;
            forPlantsInOrder(j * partSize, std::min(n, (j + 1) * partSize), [&](size_t k, const CRastlina& r, size_t) {
                // Each part fills only the places reserved for it, so the threads write to
                // different entries. This holds because both passes cut the order into the same
                // parts.
                int& place = cellPlaces[r.pozicijaMap2D.y * width + r.pozicijaMap2D.x];
                sosedje[static_cast<size_t>(place++)] = Sosed{r.pozicija3D.x, r.pozicija3D.z, utez(r), r.trenutniRadij,
                                                              r.pozicija3D.y, static_cast<int>(k), &r};
            });
        }
    });
    // Equal counts do not prove equal plants, so the pointers are compared as well. The first
    // difference stops the remaining work.
    std::atomic<bool> same{true};
    parallelFor(cells, 64, [&](size_t begin, size_t end, int w) {
        for (size_t i = begin; i < end && same; ++i)
            if (!cellMatchesGrid(static_cast<int>(i), scratchOf(w)))
                same = false;
    });
    return same;
}

bool LifeFactors::cellMatchesGrid(int i, Scratch& scratch) const
{
    // The plants of the copy counted in a small hash table, then each of
    // the grid's taken off: with the counts already equal, every one found
    // means the same plants.
    const int n = zacetkiCelic[i + 1] - zacetkiCelic[i];
    // The table has at least 16 slots and is at most half full: 10 plants need 20, which gives 32.
    // A free slot therefore always ends the probing.
    int bits = 4;
    while ((1 << bits) < 2 * n)
        ++bits;
    const size_t mask = (size_t(1) << bits) - 1;
    scratch.keys.assign(mask + 1, nullptr);
    scratch.counts.assign(mask + 1, 0);
    auto slot = [&](const CRastlina* r) {
        size_t h = static_cast<size_t>((reinterpret_cast<std::uint64_t>(r) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
        // On a collision the next slot is tried, and the mask wraps the search round to the start.
        while (scratch.keys[h] && scratch.keys[h] != r)
            h = (h + 1) & mask;
        return h;
    };
    for (int k = zacetkiCelic[i]; k < zacetkiCelic[i + 1]; ++k) {
        const size_t h = slot(sosedje[k].rastlina);
        scratch.keys[h] = sosedje[k].rastlina;
        ++scratch.counts[h];
    }
    for (const CRastlina* r : rastlinePoTerenu[i]) {
        const size_t h = slot(r);
        // Fails on a null pointer, on a plant that is not in the copy, and on one that the grid
        // lists more often than the copy does.
        if (!r || scratch.keys[h] != r || scratch.counts[h] == 0)
            return false;
        --scratch.counts[h];
    }
    return true;
}

// The fallback when the lists do not fit the grid. The order of the killing is unknown here, so
// red is -1; the copy serves single searches but not killAllAtOnce.
void LifeFactors::kopijaIzMreze(int stCelic)
{
    sosedje.clear();
    zacetkiCelic.assign(1, 0);
    for (int i = 0; i < stCelic; ++i) {
        for (const CRastlina* r : rastlinePoTerenu[i])
            sosedje.push_back(
                Sosed{r->pozicija3D.x, r->pozicija3D.z, utez(*r), r->trenutniRadij, r->pozicija3D.y, -1, r});
        zacetkiCelic.push_back(static_cast<int>(sosedje.size()));
    }
}

int LifeFactors::nodeCount(int plants)
{
    return plants <= listSize ? 0 : groupsUnder(plants);
}

int LifeFactors::groupsUnder(int plants)
{
    // With g(n) = 2n / smallestGroup - 1, a group of n plants split into a
    // and n - a takes 1 + g(a) + g(n - a) <= g(n), and a group of at least
    // smallestGroup plants at least 1.
    return static_cast<int>(2 * static_cast<long long>(plants) / smallestGroup) - 1;
}

int LifeFactors::secondGroup(int node, int lo, int split)
{
    return node + 1 + groupsUnder(split - lo);
}

int LifeFactors::sortCell(int i, const data::CTerrainData& teren, Scratch& scratch)
{
    Celica& c = celice[i];
    c.x0 = teren.pTerrainVertexData[i].pos.x;
    c.z0 = teren.pTerrainVertexData[i].pos.z;
    c.najvecjiRadij = 0.0f;
    c.najvecjaUtez = -INFINITY;
    c.najmanjsiX = INFINITY;
    c.najvecjiX = -INFINITY;
    c.najmanjsiZ = INFINITY;
    c.najvecjiZ = -INFINITY;
    const auto zacetek = sosedje.begin() + zacetkiCelic[i];
    const auto konec = sosedje.begin() + zacetkiCelic[i + 1];
    for (auto s = zacetek; s != konec; ++s) {
        c.najvecjiRadij = std::max(c.najvecjiRadij, s->radij);
        c.najvecjaUtez = std::max(c.najvecjaUtez, s->utez);
        c.najmanjsiX = std::min(c.najmanjsiX, s->x);
        c.najvecjiX = std::max(c.najvecjiX, s->x);
        c.najmanjsiZ = std::min(c.najmanjsiZ, s->z);
        c.najvecjiZ = std::max(c.najvecjiZ, s->z);
    }
    // By square, and in a small square the strongest first; a weight that
    // is not a number dominates nothing and goes last. A crowded square
    // counts the groups it will keep.
    const int n = zacetkiCelic[i + 1] - zacetkiCelic[i];
    int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
    std::fill(predali, predali + stPredalov + 1, 0);
    std::vector<int>& kvadrati = scratch.kvadrati;
    kvadrati.resize(n);
    for (int k = 0; k < n; ++k) {
        kvadrati[k] = predal(c, zacetek[k].x, zacetek[k].z);
        ++predali[kvadrati[k] + 1];
    }
    predali[0] = zacetkiCelic[i];
    for (int b = 0; b < stPredalov; ++b)
        predali[b + 1] += predali[b];
    std::vector<Sosed>& razvrsceni = scratch.razvrsceni;
    razvrsceni.resize(n);
    int mestaKvadratov[stPredalov];
    for (int b = 0; b < stPredalov; ++b)
        mestaKvadratov[b] = predali[b] - zacetkiCelic[i];
    for (int k = 0; k < n; ++k)
        razvrsceni[mestaKvadratov[kvadrati[k]]++] = zacetek[k];
    std::copy(razvrsceni.begin(), razvrsceni.end(), zacetek);
    int groups = 0;
    for (int b = 0; b < stPredalov; ++b) {
        const int size = predali[b + 1] - predali[b];
        firstNode[static_cast<size_t>(i) * stPredalov + b] = groups;
        groups += nodeCount(size);
        if (size <= listSize)
            std::sort(sosedje.begin() + predali[b], sosedje.begin() + predali[b + 1], strongerFirst);
    }
    return groups;
}

void LifeFactors::boundPlants(Node& g, int lo, int hi) const
{
    g = Node{INFINITY, -INFINITY, INFINITY, -INFINITY, INFINITY, -INFINITY, -INFINITY, -INFINITY, 0, -1};
    for (int k = lo; k < hi; ++k) {
        const Sosed& s = sosedje[static_cast<size_t>(k)];
        if (!s.rastlina || !countsInBounds(s))
            continue;
        g.minX = std::min(g.minX, s.x);
        g.maxX = std::max(g.maxX, s.x);
        g.minY = std::min(g.minY, s.y);
        g.maxY = std::max(g.maxY, s.y);
        g.minZ = std::min(g.minZ, s.z);
        g.maxZ = std::max(g.maxZ, s.z);
        g.largestRadius = std::max(g.largestRadius, s.radij);
        if (s.utez > g.largestWeight) {
            g.largestWeight = s.utez;
            g.strongest = k;
        }
    }
}

void LifeFactors::buildGroup(int square, int node, int lo, int hi, const Node& region,
                             std::vector<Subtree>* deferred, std::vector<Joint>* joints)
{
    if (deferred && hi - lo <= subtreeSize) {
        deferred->push_back(Subtree{square, node, lo, hi, region});
        return;
    }
    Node* tree = nodes.data() + firstNode[static_cast<size_t>(square)];
    if (hi - lo <= leafSize) {
        std::sort(sosedje.begin() + lo, sosedje.begin() + hi, strongerFirst);
        boundPlants(tree[node], lo, hi);
        tree[node].split = hi;
        return;
    }
    // Halved across the longest side of the region, which the halves then
    // share, with the plants of one coordinate on one side where that
    // leaves each at least a quarter (lots of plants read from a file may
    // share a coordinate; split between the halves, they would put both
    // halves' boxes within reach of each of them). Positions that are not
    // numbers go to the far end.
    const float sides[3] = {region.maxX - region.minX, region.maxY - region.minY, region.maxZ - region.minZ};
    const int axis = sides[1] > sides[0] ? (sides[2] > sides[1] ? 2 : 1) : (sides[2] > sides[0] ? 2 : 0);
    const int mid = lo + (hi - lo) / 2;
    const auto begin = sosedje.begin() + lo;
    const auto middle = sosedje.begin() + mid;
    const auto end = sosedje.begin() + hi;
    int below = mid;
    int through = mid;
    float v = axis == 0 ? region.minX : axis == 1 ? region.minY : region.minZ;
    auto halve = [&](auto coordinate) {
        auto key = [&](const Sosed& s) {
            const float c = coordinate(s);
            return c == c ? c : INFINITY;
        };
        std::nth_element(begin, middle, end, [&](const Sosed& a, const Sosed& b) { return key(a) < key(b); });
        v = key(*middle);
        below = static_cast<int>(std::partition(begin, middle, [&](const Sosed& s) { return key(s) < v; }) - sosedje.begin());
        through = static_cast<int>(std::partition(middle, end, [&](const Sosed& s) { return key(s) == v; }) - sosedje.begin());
    };
    // With every side of the region 0, all the plants that count stand on
    // one spot, and any halves bound them alike.
    if (sides[axis] > 0.0f) {
        if (axis == 0)
            halve([](const Sosed& s) { return s.x; });
        else if (axis == 1)
            halve([](const Sosed& s) { return s.y; });
        else
            halve([](const Sosed& s) { return s.z; });
    }
    const int quarter = (hi - lo) / 4;
    int split = mid;
    if (below - lo >= quarter && (mid - below <= through - mid || hi - through < quarter))
        split = below;
    else if (hi - through >= quarter)
        split = through;
    tree[node].split = split;
    Node first = region;
    Node second = region;
    if (axis == 0)
        first.maxX = second.minX = std::min(v, region.maxX);
    else if (axis == 1)
        first.maxY = second.minY = std::min(v, region.maxY);
    else
        first.maxZ = second.minZ = std::min(v, region.maxZ);
    const int later = secondGroup(node, lo, split);
    buildGroup(square, node + 1, lo, split, first, deferred, joints);
    buildGroup(square, later, split, hi, second, deferred, joints);
    // Above groups left for later, the group is bound once they are built.
    if (deferred)
        joints->push_back(Joint{square, node, node + 1, later});
    else
        join(tree, node, node + 1, later);
}

const LifeFactors::Node& LifeFactors::strongerGroup(const Node& a, const Node& b)
{
    return a.largestWeight >= b.largestWeight ? a : b;
}

void LifeFactors::join(Node* tree, int node, int first, int second)
{
    const Node& a = tree[first];
    const Node& b = tree[second];
    Node& g = tree[node];
    const Node& stronger = strongerGroup(a, b);
    g = Node{std::min(a.minX, b.minX), std::max(a.maxX, b.maxX), std::min(a.minY, b.minY),
             std::max(a.maxY, b.maxY), std::min(a.minZ, b.minZ), std::max(a.maxZ, b.maxZ),
             std::max(a.largestRadius, b.largestRadius), stronger.largestWeight, g.split, stronger.strongest};
}

void LifeFactors::buildTrees(const data::CTerrainData& teren, bool everySquare)
{
    const size_t cells = zacetkiCelic.size() - 1;
    const size_t squares = cells * stPredalov;
    celice.resize(cells);
    zacetkiPredalov.resize(cells * (stPredalov + 1));
    // By square the first group within its cell's, then by cell the first
    // group of the cell.
    firstNode.resize(squares);
    std::vector<int> cellGroups(cells);
    parallelFor(cells, 64, [&](size_t begin, size_t end, int w) {
        for (size_t i = begin; i < end; ++i)
            cellGroups[i] = sortCell(static_cast<int>(i), teren, scratchOf(w));
    });
    int total = 0;
    for (int& groups : cellGroups) {
        const int count = groups;
        groups = total;
        total += count;
    }
    nodes.resize(static_cast<size_t>(total));
    // The trees of the crowded squares: of a small cell whole on any
    // thread, of a large one the groups near the root, and what lies under
    // them afterwards on all threads.
    for (Scratch& scratch : scratchRooms) {
        scratch.deferred.clear();
        scratch.joints.clear();
    }
    // A cell is searched only by the plants of the cells around it, which
    // it searches in turn: when no crown there is above 0 and its own are
    // not either, no search reads its squares, and they need no trees.
    auto reached = [&](size_t i) {
        if (everySquare)
            return true;
        const Obmocje o = obmocjeIskanja(static_cast<int>(i) % teren.stTockX, static_cast<int>(i) / teren.stTockX, teren);
        float largest = 0.0f;
        for (int y = o.y0; y <= o.y1; ++y)
            for (int x = o.x0; x <= o.x1; ++x)
                largest = std::max(largest, celice[static_cast<size_t>(y * teren.stTockX + x)].najvecjiRadij);
        return largest + celice[i].najvecjiRadij > 0.0f;
    };
    parallelFor(cells, 64, [&](size_t begin, size_t end, int w) {
        for (size_t i = begin; i < end; ++i) {
            const int* predali = zacetkiPredalov.data() + i * (stPredalov + 1);
            const bool large = predali[stPredalov] - predali[0] > subtreeSize;
            int searched = -1;
            for (int b = 0; b < stPredalov; ++b) {
                if (predali[b + 1] - predali[b] <= listSize)
                    continue;
                const int square = static_cast<int>(i * stPredalov + b);
                if (searched < 0)
                    searched = reached(i);
                if (!searched) {
                    firstNode[static_cast<size_t>(square)] = -1;
                    continue;
                }
                firstNode[static_cast<size_t>(square)] += cellGroups[i];
                Node region;
                boundPlants(region, predali[b], predali[b + 1]);
                // Their plants' deaths change their groups.
                for (int k = predali[b]; k < predali[b + 1]; ++k)
                    if (sosedje[static_cast<size_t>(k)].red >= 0)
                        plantTests[static_cast<size_t>(sosedje[static_cast<size_t>(k)].red)].flags |= inGroups;
                Scratch& scratch = scratchOf(w);
                buildGroup(square, 0, predali[b], predali[b + 1], region, large ? &scratch.deferred : nullptr,
                           &scratch.joints);
            }
        }
    });
    std::vector<Subtree> subtrees;
    for (const Scratch& scratch : scratchRooms)
        subtrees.insert(subtrees.end(), scratch.deferred.begin(), scratch.deferred.end());
    parallelFor(subtrees.size(), 1, [&](size_t begin, size_t end, int) {
        for (size_t t = begin; t < end; ++t)
            buildGroup(subtrees[t].square, subtrees[t].node, subtrees[t].lo, subtrees[t].hi, subtrees[t].region,
                       nullptr, nullptr);
    });
    // The groups above them, each after the groups under it (as they were
    // left).
    for (const Scratch& scratch : scratchRooms)
        for (const Joint& j : scratch.joints)
            join(nodes.data() + firstNode[static_cast<size_t>(j.square)], j.node, j.first, j.second);
    parallelFor(sosedje.size(), 4096, [&](size_t begin, size_t end, int) {
        for (size_t k = begin; k < end; ++k)
            if (sosedje[k].red >= 0)
                copyPlaces[static_cast<size_t>(sosedje[k].red)] = static_cast<int>(k);
    });
}

int LifeFactors::cellOf(int k) const
{
    return static_cast<int>(std::upper_bound(zacetkiCelic.begin(), zacetkiCelic.end(), k) - zacetkiCelic.begin()) - 1;
}

void LifeFactors::takeOut(int k, int i)
{
    sosedje[static_cast<size_t>(k)].rastlina = nullptr;
    const int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
    const int b = static_cast<int>(std::upper_bound(predali, predali + stPredalov + 1, k) - predali) - 1;
    int lo = predali[b];
    int hi = predali[b + 1];
    if (hi - lo <= listSize || firstNode[static_cast<size_t>(i) * stPredalov + b] < 0)
        return;
    Node* tree = nodes.data() + firstNode[static_cast<size_t>(i) * stPredalov + b];
    // The groups from the root down to the plant's, with both halves of
    // each.
    struct Step
    {
        int node;
        int first;
        int second;
    };
    Step path[128];
    int depth = 0;
    int node = 0;
    while (hi - lo > leafSize) {
        const int split = tree[node].split;
        const Step step{node, node + 1, secondGroup(node, lo, split)};
        path[depth++] = step;
        if (k < split) {
            node = step.first;
            hi = split;
        } else {
            node = step.second;
            lo = split;
        }
    }
    // The strongest live plant bounds the groups from its own to the root,
    // so that a search skips groups whose strong plants have died.
    float weight = -INFINITY;
    int strongest = -1;
    for (int m = lo; m < hi; ++m) {
        const Sosed& s = sosedje[static_cast<size_t>(m)];
        if (s.rastlina && countsInBounds(s) && s.utez > weight) {
            weight = s.utez;
            strongest = m;
        }
    }
    while (tree[node].largestWeight != weight || tree[node].strongest != strongest) {
        tree[node].largestWeight = weight;
        tree[node].strongest = strongest;
        if (depth == 0)
            break;
        const Step& step = path[--depth];
        node = step.node;
        const Node& a = tree[step.first];
        const Node& b = tree[step.second];
        const Node& stronger = strongerGroup(a, b);
        weight = stronger.largestWeight;
        strongest = stronger.strongest;
    }
}

void LifeFactors::leaveSearch(const PlantTest& t, int k)
{
    if (t.flags & inGroups)
        takeOut(k, cellOf(k));
    else
        sosedje[static_cast<size_t>(k)].rastlina = nullptr;
}

void LifeFactors::indexPlacesByPlant()
{
    placesByPlant.resize(sosedje.size());
    for (size_t k = 0; k < sosedje.size(); ++k)
        placesByPlant[k] = {sosedje[k].rastlina, static_cast<int>(k)};
    std::sort(placesByPlant.begin(), placesByPlant.end(), [](const auto& a, const auto& b) {
        return std::less<const CRastlina*>()(a.first, b.first) || (a.first == b.first && a.second < b.second);
    });
}

bool LifeFactors::prepareCopy()
{
    iskanjePripravljeno = false;
    placesByPlant.clear();
    if (!rastlinePoTerenu || !rastlinskeVrste || rastlinskeVrste->empty())
        return false;
    const data::CTerrainData& teren = *rastlinskeVrste->front().terrainData;
    const int cells = teren.stTockX * teren.stTockY;
    scratchRooms.resize(std::max(scratchRooms.size(), static_cast<size_t>(threadCount())));
    // Taken from the lists, the copy knows the order of the killing; taken
    // from the grid, the plants are tested one by one and taken out by
    // plant.
    const bool inOrder = kopijaIzSeznamov(teren);
    if (!inOrder)
        kopijaIzMreze(cells);
    buildTrees(teren, !inOrder);
    if (!inOrder)
        indexPlacesByPlant();
    iskanjePripravljeno = true;
    return inOrder;
}

void LifeFactors::pripraviIskanjeSosedov()
{
    if (prepareCopy())
        indexPlacesByPlant();
}

void LifeFactors::pripraviOdlocitve(const data::CTerrainData& teren)
{
    // Plants die during the pass only at their own test, in the order of
    // the killing. A plant whose first dominant neighbour found is tested
    // after it is dominated whatever happens before its test, and one
    // without any dominant neighbour now never is. Of the others the
    // neighbour found is kept: while it lives at the plant's test, the
    // plant is dominated; only if it has died is the plant searched again.
    // The plants are shared out by place, so that a crowded cell is
    // shared as well.
    const int width = teren.stTockX;
    odlocitve.resize(speciesStarts.back());
    parallelFor(sosedje.size(), 1024, [&](size_t begin, size_t end, int) {
        int i = cellOf(static_cast<int>(begin));
        for (int k = static_cast<int>(begin); k < static_cast<int>(end); ++k) {
            while (k >= zacetkiCelic[i + 1])
                ++i;
            const int place = sosedje[k].red;
            int decision = niDominantne;
            zaDominantne(poizvedba(k, i, width), teren, [&](const Sosed& s) {
                decision = s.red > place ? jeDominantna : static_cast<int>(&s - sosedje.data());
                return true;
            });
            odlocitve[static_cast<size_t>(place)] = decision;
        }
    });
}

void LifeFactors::drawSiteTestsInOrder()
{
    // The site and slope tests of every plant in order, each stopping at
    // the first that reports death. They decide nothing and share no stream
    // with the deaths, so they are drawn beside them.
    std::uint64_t height = randomSmrtiZaradiNeugodnostiVisine;
    // The streams advance in local copies and are stored back at the end. The deaths decided at
    // the same time use another stream.
    std::uint64_t moisture = randomSmrtiZaradiNeugodnostiVlage;
    std::uint64_t sun = randomSmrtiZaradiNeugodnostiSonca;
    std::uint64_t wind = randomSmrtiZaradiNeugodnostiVetra;
    std::uint64_t slope = randomSmrtiZaradiNeugodnostiNaklona;
    const std::vector<CVrstaRastlin>& allSpecies = *rastlinskeVrste;
    // A condition within tolerance is passed over without calling its test. The slope is tested
    // only if none of the four conditions before it reported death.
    for (const PlantTest& t : plantTests) {
        const CVrstaRastlin& v = allSpecies[t.species];
        (void)(((t.flags & outsideHeight) && v.visina.umreZunajTolerance(height))
               || ((t.flags & outsideMoisture) && v.vlaga.umreZunajTolerance(moisture))
               || ((t.flags & outsideSun) && v.sonce.umreZunajTolerance(sun))
               || ((t.flags & outsideWind) && v.veter.umreZunajTolerance(wind))
               || CRandomGenerator::zgodiSeZVerjetnostjo(t.slopeDeath, slope));
    }
    randomSmrtiZaradiNeugodnostiVisine = height;
    randomSmrtiZaradiNeugodnostiVlage = moisture;
    randomSmrtiZaradiNeugodnostiSonca = sun;
    randomSmrtiZaradiNeugodnostiVetra = wind;
    randomSmrtiZaradiNeugodnostiNaklona = slope;
}

void LifeFactors::decideDeathsInOrder(const data::CTerrainData& teren)
{
    // The deaths of umreSedaj, plant after plant, with every draw in its
    // place; only what was prepared is read.
    const int width = teren.stTockX;
    const size_t n = plantTests.size();
    const std::vector<CVrstaRastlin>& allSpecies = *rastlinskeVrste;
    std::uint64_t stream = randomSmrtiZaradiDominiranosti;
    outcomes.assign(n, 0);
    for (size_t g = 0; g < n; ++g) {
        if (g + 16 < n) {
            __builtin_prefetch(&sosedje[static_cast<size_t>(copyPlaces[g + 16])]);
            if (odlocitve[g + 16] >= 0)
                __builtin_prefetch(&sosedje[static_cast<size_t>(odlocitve[g + 16])]);
        }
        const PlantTest& t = plantTests[g];
        const CVrstaRastlin& v = allSpecies[t.species];
        statistics::CEntitiesStatistics* statistics = v.entitiesStatistics;
        const int own = copyPlaces[g];
        if (t.flags & diesOfOtherCauses) {
            if (statistics)
                statistics->dodajSmrtOstalo();
            outcomes[g] = dies;
            leaveSearch(t, own);
            continue;
        }
        const int o = odlocitve[g];
        bool isDominated = o == jeDominantna || (o >= 0 && sosedje[static_cast<size_t>(o)].rastlina);
        if (o >= 0 && !isDominated) {
            zaDominantne(poizvedba(own, cellOf(own), width), teren, [&](const Sosed&) {
                isDominated = true;
                return true;
            });
        }
        if (!isDominated)
            continue;
        outcomes[g] = dominated;
        if (CRandomGenerator::zgodiSeZVerjetnostjo(v.verjetnostUmrtjaObDominiranosti, stream)) {
            if (statistics)
                statistics->dodajSmrtZaradiDominiranosti();
            outcomes[g] |= dies;
            leaveSearch(t, own);
        }
    }
    randomSmrtiZaradiDominiranosti = stream;
}

// The flags are written first, while the orders still point to existing plants; the lists are
// erased last, because that ends the dead plants' lives. The grid is rebuilt in between from the
// entries that are not null.
void LifeFactors::removeTheDead(const data::CTerrainData& teren)
{
    const size_t n = speciesStarts.back();
    parallelFor(n, 4096, [&](size_t begin, size_t end, int) {
        forPlantsInOrder(begin, end, [&](size_t g, CRastlina& r, size_t) {
            // A dead plant's flag is left alone, as the plant is about to be erased.
            if (!(outcomes[g] & dies))
                r.jeDominirana = (outcomes[g] & dominated) != 0;
        });
    });
    // Each cell keeps its live plants, which the copy holds as the grid did
    // (the copy only reads them, the grid holds them to change them).
    parallelFor(static_cast<size_t>(teren.stTockX) * teren.stTockY, 64, [&](size_t begin, size_t end, int) {
        // The plants return in the order of the copy, by square and weight, so their order within
        // a cell may change.
        for (size_t i = begin; i < end; ++i) {
            std::vector<CRastlina*>& cell = rastlinePoTerenu[i];
            cell.clear();
            for (int k = zacetkiCelic[i]; k < zacetkiCelic[i + 1]; ++k)
                if (sosedje[k].rastlina)
                    cell.push_back(const_cast<CRastlina*>(sosedje[k].rastlina));
        }
    });
    // Every species' list and pool is its own.
    parallelFor(rastlinskeVrste->size(), 1, [&](size_t begin, size_t end, int) {
        for (size_t s = begin; s < end; ++s) {
            CVrstaRastlin& v = (*rastlinskeVrste)[s];
            // Each species gets the part of outcomes that starts at its own first plant. The
            // iterators gathered in orders must not be used for erased plants after this.
            v.plantOrder.erase(v.ziviPrimerkiTeVrste, outcomes.data() + speciesStarts[s], dies);
        }
    });
}

// On false no plant has been tested or removed and no stream has moved, so the caller can still
// test the plants one by one. decidingNs covers the neighbour search and the draws, but not the
// copying or the removal.
bool LifeFactors::killAllAtOnce(std::int64_t& decidingNs)
{
    decidingNs = 0;
    if (!prepareCopy())
        return false;
    const data::CTerrainData& teren = *rastlinskeVrste->front().terrainData;
    const auto start = std::chrono::steady_clock::now();
    // Must be finished before the deaths are decided, as they read its decisions.
    pripraviOdlocitve(teren);
    // Two tasks side by side that write to different members. The lambda looks only at the start
    // of its range, so it relies on a grain of 1 giving each index a call of its own.
    parallelFor(2, 1, [&](size_t part, size_t, int) {
        if (part == 0)
            decideDeathsInOrder(teren);
        else
            drawSiteTestsInOrder();
    });
    decidingNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    removeTheDead(teren);
    // Later searches must go to the grid again, because the copy no longer follows the plants.
    koncajIskanjeSosedov();
    return true;
}

void LifeFactors::releaseRoom()
{
    koncajIskanjeSosedov();
    decltype(sosedje)().swap(sosedje);
    decltype(zacetkiCelic)().swap(zacetkiCelic);
    decltype(celice)().swap(celice);
    decltype(zacetkiPredalov)().swap(zacetkiPredalov);
    decltype(nodes)().swap(nodes);
    decltype(firstNode)().swap(firstNode);
    decltype(placesByPlant)().swap(placesByPlant);
    decltype(scratchRooms)().swap(scratchRooms);
    decltype(plantTests)().swap(plantTests);
    decltype(copyPlaces)().swap(copyPlaces);
    decltype(odlocitve)().swap(odlocitve);
    decltype(outcomes)().swap(outcomes);
    decltype(orders)().swap(orders);
    decltype(speciesStarts)().swap(speciesStarts);
}

// Only switches the copy off; the arrays keep their room for the next step.
void LifeFactors::koncajIskanjeSosedov()
{
    iskanjePripravljeno = false;
}

void LifeFactors::odstraniIzIskanja(const CRastlina& r)
{
    if (!iskanjePripravljeno)
        return;
    // The plant's first live place in the copy of its own cell, as the
    // grid loses its first pointer there.
    const data::CTerrainData& teren = *r.vrstaRastline->terrainData;
    const Tocka2i c = r.pozicijaMap2D;
    if (c.x < 0 || c.x >= teren.stTockX || c.y < 0 || c.y >= teren.stTockY)
        return;
    const int i = c.y * teren.stTockX + c.x;
    auto place = std::lower_bound(placesByPlant.begin(), placesByPlant.end(), &r, [](const auto& e, const CRastlina* p) {
        return std::less<const CRastlina*>()(e.first, p);
    });
    for (; place != placesByPlant.end() && place->first == &r; ++place) {
        const int k = place->second;
        if (k >= zacetkiCelic[i] && k < zacetkiCelic[i + 1] && sosedje[static_cast<size_t>(k)].rastlina) {
            takeOut(k, i);
            return;
        }
    }
}

// Sets jeDominirana even if the plant then dies. A plant without a dominant neighbour makes no
// draw.
bool LifeFactors::umreZaradiDominiranosti(CRastlina& rastlina)
{
    rastlina.jeDominirana = imaDominantnegaSoseda(rastlina);
    if (!rastlina.jeDominirana)
        return false;
    return CRandomGenerator::zgodiSeZVerjetnostjo(
        rastlina.vrstaRastline->verjetnostUmrtjaObDominiranosti, randomSmrtiZaradiDominiranosti);
}

// Like the three tests after it, this passes its own stream on to be advanced. umreSedaj discards
// the answers, yet calling them less often would change the later draws.
bool LifeFactors::umreZaradiVisine(const CRastlina& r)
{
    return r.vrstaRastline->visina.umreZaradiNeugodnegaPogoja(randomSmrtiZaradiNeugodnostiVisine,
                                                              r.visinaTukajNormNadVodo);
}

bool LifeFactors::umreZaradiNeugodneVlage(const CRastlina& r)
{
    return r.vrstaRastline->vlaga.umreZaradiNeugodnegaPogoja(randomSmrtiZaradiNeugodnostiVlage,
                                                             r.vlaznostTukaj);
}

bool LifeFactors::umreZaradiNeugodnegaSonca(const CRastlina& r)
{
    return r.vrstaRastline->sonce.umreZaradiNeugodnegaPogoja(randomSmrtiZaradiNeugodnostiSonca,
                                                             r.sonceTukaj);
}

bool LifeFactors::umreZaradiNeugodnegaVetra(const CRastlina& r)
{
    return r.vrstaRastline->veter.umreZaradiNeugodnegaPogoja(randomSmrtiZaradiNeugodnostiVetra,
                                                             r.veterTukaj);
}

bool LifeFactors::umreZaradiStrmine_oz_Prsti_oz_kislostiTal_Ph(const CRastlina& r)
{
    // Squaring makes the chance rise slowly on gentle slopes: a harm of 0.5 on a slope of 0.6
    // gives 0.3 and a chance of 0.09. Doubling the slope makes it four times as large, 0.36.
    const float skoda = r.vrstaRastline->skodljivostNaklona * r.strminaTukaj;
    return CRandomGenerator::zgodiSeZVerjetnostjo(skoda * skoda, randomSmrtiZaradiNeugodnostiNaklona);
}

} // namespace ecosystem

/*
 * Decides which plants die in a step, either one plant at a time or all together. umreSedaj tests
 * a single plant and looks for a dominant neighbour in the grid, or in a sorted copy of it if one
 * is prepared. killAllAtOnce builds that copy, searches it on all threads, makes the random draws
 * in plant order, and then clears the dead from the grid and the species lists. The copy holds
 * pointers and values taken when it was made, so plants must not move, grow or vanish unreported
 * while it is in use.
 */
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

// Calls najden for each living dominant neighbour in the copy until it returns true. The order of
// the visit settles which neighbour comes first, but not whether there is one. Needs a copy sorted
// by sortCell.
template <typename F>
void LifeFactors::zaDominantne(const Poizvedba& p, const data::CTerrainData& teren, F najden) const
{
    const Obmocje o = obmocjeIskanja(p.x, p.y, teren);
    const float px = p.pozicija.x;
    const float pz = p.pozicija.z;

    // The plants of one square; true when najden stops the search.
    auto kvadrat = [&](int k, int konec, float d) {
        for (; k < konec; ++k) {
            const Sosed& s = sosedje[k];
            // A square is sorted by weight, strongest first: past the first
            // plant too weak to dominate, none in the square can.
            if (!(s.utez >= p.utez))
                return false;
            // Compares single axes first, which spares the square root for plants that are plainly
            // too far away.
            if (std::fabs(s.z - pz) > d || std::fabs(s.x - px) > d)
                continue;
            // A null plant has died since the copy was made; its entry stays so that the places of
            // the others do not shift.
            if (s.rastlina == p.rastlina || !s.rastlina)
                continue;
            if (CRastlina::krosnjiSePrekrivata(p.pozicija, p.radij, vilgo::Tocka(s.x, s.y, s.z), s.radij)
                && najden(s))
                return true;
        }
        return false;
    };
    // The squares of a cell that the crown may reach, the plant's own square
    // of its own cell first: a dominant neighbour, if any, is most likely
    // there.
    const bool vMrezi = p.x >= 0 && p.x < teren.stTockX && p.y >= 0 && p.y < teren.stTockY;
    // No cell has the number -1, so a plant off the grid has no cell of its own and the loop at
    // the end skips none.
    const int lastna = vMrezi ? p.y * teren.stTockX + p.x : -1;
    auto celica = [&](int i) {
        const Celica& c = celice[i];
        // An empty cell carries a weight of minus infinity and is passed over here for any finite
        // weight. Written as a negation so that a NaN weight also ends the search.
        if (!(c.najvecjaUtez >= p.utez))
            return false;
        // Crowns that overlap are closer than the sum of their radii on
        // every axis; the margin covers the rounding of the distance.
        const float d = (p.radij + c.najvecjiRadij) * 1.0001f + 0.001f;
        // Compares the reach with the box around the cell's plants: at px = 10 and d = 3 a cell
        // whose largest x is 6 is skipped, as 7 > 6.
        if (pz + d < c.najmanjsiZ || pz - d > c.najvecjiZ || px + d < c.najmanjsiX || px - d > c.najvecjiX)
            return false;
        // Each cell has stPredalov + 1 entries, so that square b runs from predali[b] to predali[b
        // + 1], the last square included.
        const int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
        const int prvi = i == lastna ? predal(c, px, pz) : -1;
        if (prvi >= 0 && kvadrat(predali[prvi], predali[prvi + 1], d))
            return true;
        // The bands must be cut just as predal cuts them when sorting, or a neighbour could lie in
        // a square that is not visited.
        const int sx0 = pas(c.x0, px - d);
        const int sx1 = pas(c.x0, px + d);
        for (int sz = pas(c.z0, pz - d), sz1 = pas(c.z0, pz + d); sz <= sz1; ++sz) {
            for (int sx = sx0; sx <= sx1; ++sx) {
                const int b = sz * stPasov + sx;
                // The plant's own square has been searched already.
                if (b != prvi && kvadrat(predali[b], predali[b + 1], d))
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

// Takes the bounds of one cell, sorts its plants by square and weight, and notes where each one
// ended up. It writes only to the cell's own ranges and the worker's room, so cells can be sorted
// in parallel.
void LifeFactors::sortCell(int i, const data::CTerrainData& teren, Scratch& scratch)
{
    Celica& c = celice[i];
    c.x0 = teren.pTerrainVertexData[i].pos.x;
    c.z0 = teren.pTerrainVertexData[i].pos.z;
    // Starting values that also suit an empty cell: its weight loses against any finite one and
    // its box contains nothing.
    c.najvecjiRadij = 0.0f;
    c.najvecjaUtez = -INFINITY;
    c.najmanjsiX = INFINITY;
    c.najvecjiX = -INFINITY;
    c.najmanjsiZ = INFINITY;
    c.najvecjiZ = -INFINITY;
    const auto zacetek = sosedje.begin() + zacetkiCelic[i];
    const auto konec = sosedje.begin() + zacetkiCelic[i + 1];
    // The order of the arguments matters: std::max and std::min return the first when the
    // comparison is false, so a NaN in a plant does not spoil the bounds.
    for (auto s = zacetek; s != konec; ++s) {
        c.najvecjiRadij = std::max(c.najvecjiRadij, s->radij);
        c.najvecjaUtez = std::max(c.najvecjaUtez, s->utez);
        c.najmanjsiX = std::min(c.najmanjsiX, s->x);
        c.najvecjiX = std::max(c.najvecjiX, s->x);
        c.najmanjsiZ = std::min(c.najmanjsiZ, s->z);
        c.najvecjiZ = std::max(c.najvecjiZ, s->z);
    }
    // By square, and in a square the strongest first; a weight that is
    // not a number dominates nothing and goes last.
    const int n = zacetkiCelic[i + 1] - zacetkiCelic[i];
    int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
    std::fill(predali, predali + stPredalov + 1, 0);
    std::vector<int>& kvadrati = scratch.kvadrati;
    kvadrati.resize(n);
    for (int k = 0; k < n; ++k) {
        kvadrati[k] = predal(c, zacetek[k].x, zacetek[k].z);
        // Counted one entry too high on purpose, so that the running sum below yields starts. A
        // cell beginning at 40 with 2 plants in square 0 and 3 in square 1 gets 40, 42, 45.
        ++predali[kvadrati[k] + 1];
    }
    predali[0] = zacetkiCelic[i];
    for (int b = 0; b < stPredalov; ++b)
        predali[b + 1] += predali[b];
    std::vector<Sosed>& razvrsceni = scratch.razvrsceni;
    razvrsceni.resize(n);
    // The same starts counted from the beginning of the cell, as razvrsceni holds this cell alone:
    // 40 and 42 become 0 and 2.
    int mestaKvadratov[stPredalov];
    for (int b = 0; b < stPredalov; ++b)
        mestaKvadratov[b] = predali[b] - zacetkiCelic[i];
    for (int k = 0; k < n; ++k)
        razvrsceni[mestaKvadratov[kvadrati[k]]++] = zacetek[k];
    std::copy(razvrsceni.begin(), razvrsceni.end(), zacetek);
    for (int b = 0; b < stPredalov; ++b)
        std::sort(sosedje.begin() + predali[b], sosedje.begin() + predali[b + 1],
                  [](const Sosed& a, const Sosed& b) {
                      // The NaN clause gives such weights a fixed place at the end. A plain
                      // greater-than would break the strict weak ordering that std::sort requires.
                      return a.utez > b.utez || (!std::isnan(a.utez) && std::isnan(b.utez));
                  });
    // Has to follow the last sort, as it records final places. Each plant has its own number in
    // the order, so no two threads write the same element.
    for (int k = zacetkiCelic[i]; k < zacetkiCelic[i + 1]; ++k)
        if (sosedje[k].red >= 0)
            copyPlaces[static_cast<size_t>(sosedje[k].red)] = k;
}

// True only if the copy knows the order of the killing. False can mean that nothing was prepared,
// or that a copy from the grid stands ready for single searches.
bool LifeFactors::prepareCopy()
{
    // Switched off first, so that an early return does not leave an outdated copy in use.
    iskanjePripravljeno = false;
    if (!rastlinePoTerenu || !rastlinskeVrste || rastlinskeVrste->empty())
        return false;
    // The first species' terrain gives the size of the grid, so the species must share it.
    const data::CTerrainData& teren = *rastlinskeVrste->front().terrainData;
    const int cells = teren.stTockX * teren.stTockY;
    // Never shrinks, which keeps the workers' buffers from one step to the next.
    scratchRooms.resize(std::max(scratchRooms.size(), static_cast<size_t>(threadCount())));
    // Taken from the lists, the copy knows the order of the killing.
    const bool inOrder = kopijaIzSeznamov(teren);
    if (!inOrder)
        kopijaIzMreze(cells);
    celice.resize(cells);
    zacetkiPredalov.resize(static_cast<size_t>(cells) * (stPredalov + 1));
    parallelFor(cells, 64, [&](size_t begin, size_t end, int w) {
        for (size_t i = begin; i < end; ++i)
            sortCell(static_cast<int>(i), teren, scratchOf(w));
    });
    iskanjePripravljeno = true;
    return inOrder;
}

// The result is ignored because searches for single plants work with either kind of copy.
void LifeFactors::pripraviIskanjeSosedov()
{
    prepareCopy();
}

void LifeFactors::pripraviOdlocitve(const data::CTerrainData& teren)
{
    // Plants die during the pass only at their own test, in the order of
    // the killing. A plant whose first dominant neighbour found is tested
    // after it is dominated whatever happens before its test, and one
    // without any dominant neighbour now never is. Of the others the
    // neighbour found is kept: while it lives at the plant's test, the
    // plant is dominated; only if it has died is the plant searched again.
    // Cells are independent of each other here: all threads share them.
    const int width = teren.stTockX;
    // A decision is jeDominantna, niDominantne or the place of a neighbour in the copy. Both
    // constants must stay negative to be told from a place, and the copy must not be sorted again
    // while the places are in use.
    odlocitve.resize(speciesStarts.back());
    parallelFor(static_cast<size_t>(width) * teren.stTockY, 64, [&](size_t begin, size_t end, int) {
        for (size_t i = begin; i < end; ++i) {
            for (int k = zacetkiCelic[i]; k < zacetkiCelic[i + 1]; ++k) {
                const int place = sosedje[k].red;
                int decision = niDominantne;
                zaDominantne(poizvedba(k, static_cast<int>(i), width), teren, [&](const Sosed& s) {
                    // For plant 5, a neighbour numbered 9 settles the matter, as it is tested
                    // later. A neighbour numbered 2 may be dead by then, so its place is kept.
                    decision = s.red > place ? jeDominantna : static_cast<int>(&s - sosedje.data());
                    return true;
                });
                odlocitve[static_cast<size_t>(place)] = decision;
            }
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

// Runs on one thread, because each death can change the answer for later plants and each draw
// depends on the one before it.
void LifeFactors::decideDeathsInOrder(const data::CTerrainData& teren)
{
    // The deaths of umreSedaj, plant after plant, with every draw in its
    // place; only what was prepared is read.
    const int width = teren.stTockX;
    const size_t n = plantTests.size();
    const std::vector<CVrstaRastlin>& allSpecies = *rastlinskeVrste;
    std::uint64_t stream = randomSmrtiZaradiDominiranosti;
    // Zero means alive and not dominated; the bits dominated and dies are added below.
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
        Sosed& own = sosedje[static_cast<size_t>(copyPlaces[g])];
        if (t.flags & diesOfOtherCauses) {
            if (statistics)
                statistics->dodajSmrtOstalo();
            outcomes[g] = dies;
            // Marks the plant as dead in the copy at once, so that the plants after it no longer
            // count it as a neighbour.
            own.rastlina = nullptr;
            continue;
        }
        const int o = odlocitve[g];
        // A kept neighbour counts only while its entry still has a plant. niDominantne needs no
        // second look, since plants only disappear during this pass.
        bool isDominated = o == jeDominantna || (o >= 0 && sosedje[static_cast<size_t>(o)].rastlina);
        if (o >= 0 && !isDominated) {
            // Finds the cell from the place in the copy: with starts 0, 3, 3, 5, place 4 lies in
            // cell 2, and the empty cell 1 is passed over.
            const int cell = static_cast<int>(
                std::upper_bound(zacetkiCelic.begin(), zacetkiCelic.end(), copyPlaces[g]) - zacetkiCelic.begin() - 1);
            zaDominantne(poizvedba(copyPlaces[g], cell, width), teren, [&](const Sosed&) {
                isDominated = true;
                return true;
            });
        }
        // Leaves before the draw, as umreZaradiDominiranosti does, so the stream moves only for
        // dominated plants.
        if (!isDominated)
            continue;
        outcomes[g] = dominated;
        if (CRandomGenerator::zgodiSeZVerjetnostjo(v.verjetnostUmrtjaObDominiranosti, stream)) {
            if (statistics)
                statistics->dodajSmrtZaradiDominiranosti();
            outcomes[g] |= dies;
            own.rastlina = nullptr;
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

// Swapping with an empty container gives the memory back, where clear would keep the capacity. The
// object stays usable, as prepareCopy sizes the arrays anew.
void LifeFactors::releaseRoom()
{
    koncajIskanjeSosedov();
    decltype(sosedje)().swap(sosedje);
    decltype(zacetkiCelic)().swap(zacetkiCelic);
    decltype(celice)().swap(celice);
    decltype(zacetkiPredalov)().swap(zacetkiPredalov);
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

// To be called for a plant that dies between single tests, while the plant still exists, since its
// cell and position are read here. Without it the dead plant would go on dominating its
// neighbours.
void LifeFactors::odstraniIzIskanja(const CRastlina& r)
{
    if (!iskanjePripravljeno)
        return;
    const int i = r.pozicijaMap2D.y * r.vrstaRastline->terrainData->stTockX + r.pozicijaMap2D.x;
    const int* predali = zacetkiPredalov.data() + static_cast<size_t>(i) * (stPredalov + 1);
    // Finds the square the plant was sorted into, which works only if its position has not changed
    // since. The bounds of the cell stay as they were; being too wide costs time but loses no
    // neighbour.
    const int b = predal(celice[i], r.pozicija3D.x, r.pozicija3D.z);
    for (int k = predali[b]; k < predali[b + 1]; ++k) {
        if (sosedje[k].rastlina == &r) {
            sosedje[k].rastlina = nullptr;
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

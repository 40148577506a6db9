#include "simfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using ecosystem::CEcosystemSimulation;
using ecosystem::Tocka2i;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;

namespace {

// One plant of a crafted population: its species, cell, offset from the
// cell's corner, crown, strength, age, age of death and vigour.
struct Seedling
{
    int species;
    int x;
    int y;
    float dx;
    float dz;
    float radius;
    float strength;
    int age = 50;
    float diesAt = 1000.0f;
    float vigour = 1.0f;
};

using Population = std::vector<Seedling>;

// A draw in 0 .. n - 1 from a stream of its own (the high bits of a
// 64-bit congruential generator).
struct Draws
{
    std::uint64_t state;
    int operator()(int n)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
};

// A killing pass's outcome: the streams, the deaths counted, and of every
// survivor, in list order, its place in the population and its mark.
struct Outcome
{
    std::vector<std::uint64_t> streams;
    int otherDeaths;
    int dominanceDeaths;
    std::vector<std::vector<std::pair<int, bool>>> survivors;
    std::vector<std::vector<int>> cells;
};

// Two species, a third of the dominated dying; the second weighs its
// strength half as much, so that plants of both tie.
struct Killing
{
    Killing(ecosystem::data::CTerrainData& terrain, const Population& plants)
    {
        simtest::setUpByHand(sim, terrain, 2, 0.35f);
        sim.rastlinskeVrste[1].vplivMoci = 0.25f;
        for (size_t k = 0; k < plants.size(); ++k) {
            const Seedling& s = plants[k];
            CVrstaRastlin& v = sim.rastlinskeVrste[s.species];
            const vilgo::Tocka corner = terrain.pTerrainVertexData[s.y * terrain.stTockX + s.x].pos;
            v.dodajNovPrimerek(sim.rastlinePoTerenu, Tocka2i(s.x, s.y),
                               vilgo::Tocka(corner.x + s.dx, corner.y, corner.z + s.dz));
            CRastlina& r = v.ziviPrimerkiTeVrste.back();
            r.id = static_cast<int>(k);
            r.trenutniRadij = s.radius;
            r.trenutnaMoc = s.strength * (s.species == 1 ? 2.0f : 1.0f);
            r.trenutnaStarost = s.age;
            r.umreNaKoraku = s.diesAt;
            r.prodornost = s.vigour;
        }
    }

    Outcome outcome()
    {
        Outcome o{sim.getRandomGeneratorSeeds(), sim.getEntitiesStatistics()->umrliOstalo,
                  sim.getEntitiesStatistics()->umrliZaradiDominiranosti, {}, {}};
        for (const CVrstaRastlin& v : sim.rastlinskeVrste) {
            o.survivors.emplace_back();
            for (const CRastlina& r : v.ziviPrimerkiTeVrste)
                o.survivors.back().emplace_back(r.id, r.jeDominirana);
        }
        for (int c = 0; c < sim.terrainData->stTockX * sim.terrainData->stTockY; ++c) {
            std::vector<int> ids;
            for (const CRastlina* r : sim.rastlinePoTerenu[c])
                ids.push_back(r->id);
            std::sort(ids.begin(), ids.end());
            o.cells.push_back(ids);
        }
        return o;
    }

    // The rule as written, plant after plant in list order; with the
    // search copy, or searching the grid itself.
    void oneByOne(bool withCopy)
    {
        CEcosystemSimulation::myStaticPtr = &sim;
        if (withCopy)
            sim.lifeFactors.pripraviIskanjeSosedov();
        for (CVrstaRastlin& v : sim.rastlinskeVrste) {
            for (auto it = v.ziviPrimerkiTeVrste.begin(); it != v.ziviPrimerkiTeVrste.end();)
                it = CEcosystemSimulation::umreSedaj(*it) ? v.ziviPrimerkiTeVrste.erase(it) : std::next(it);
        }
        sim.lifeFactors.koncajIskanjeSosedov();
    }

    // Takes the plant at place k of the population out of the grid, which
    // then disagrees with the lists.
    void leaveOutOfTheGrid(int k)
    {
        for (CVrstaRastlin& v : sim.rastlinskeVrste) {
            for (CRastlina& r : v.ziviPrimerkiTeVrste) {
                if (r.id != k)
                    continue;
                auto& cell = sim.rastlinePoTerenu[r.pozicijaMap2D.y * sim.terrainData->stTockX + r.pozicijaMap2D.x];
                cell.erase(std::find(cell.begin(), cell.end(), &r));
            }
        }
    }

    CEcosystemSimulation sim;
};

// Crowns of radius 0 all on one spot of a cell, and a few more on another
// spot: no two overlap, and all tie.
Population zeroCrownsOnOneSpot()
{
    Population p;
    for (int k = 0; k < 1500; ++k)
        p.push_back(Seedling{k % 2, 40, 40, 7.0f, 7.0f, 0.0f, 0.5f, 50, k % 97 == 0 ? 10.0f : 1000.0f});
    for (int k = 0; k < 300; ++k)
        p.push_back(Seedling{0, 40, 40, 18.0f, 3.0f, 0.0f, 0.1f * (k % 3)});
    return p;
}

// Crowns so small that only crowns on the very same spot overlap.
Population tinyCrownsOnOneSpot()
{
    Population p;
    for (int k = 0; k < 600; ++k)
        p.push_back(Seedling{k % 2, 70, 70, 3.0f, 21.0f, 1e-30f, 0.1f * (k % 3), 50, k % 29 == 0 ? 0.0f : 1000.0f});
    for (int k = 0; k < 100; ++k)
        p.push_back(Seedling{0, 70, 70, 3.0f + 0.01f * (k + 1), 21.0f, 1e-30f, 0.3f});
    return p;
}

// One spot again, crowns of radius 1, strengths from a few values: all
// overlap, the strongest dominate the rest and tie among themselves. More
// plants than the search sorts in one piece.
Population overlappingCrownsOnOneSpot()
{
    Population p;
    for (int k = 0; k < 10000; ++k)
        p.push_back(Seedling{k % 2, 40, 40, 7.0f, 7.0f, 1.0f, 0.1f * (k % 4), 50, 1000.0f, k % 50 == 0 ? 0.05f : 1.0f});
    return p;
}

// A lattice a quarter metre apart, crowns of an eighth: each crown touches
// its four neighbours (the radii add up to the distance exactly), so none
// overlap, except around a few crowns a hair larger. Strengths tie, with a
// few stronger, and a few plants die of age; 400 plants to a square of
// the cell.
Population touchingLattice()
{
    Population p;
    const float hair = 0.125f + 0x1p-25f;
    for (int i = 0; i < 60; ++i) {
        for (int j = 0; j < 60; ++j) {
            const int k = i * 60 + j;
            p.push_back(Seedling{k % 2, 30, 60, 0.25f * i, 0.25f * j, k % 37 == 0 ? hair : 0.125f,
                                 k % 53 == 0 ? 0.4f : 0.2f, 50, k % 41 == 0 ? 0.0f : 1000.0f});
        }
    }
    return p;
}

// A crowd scattered over one cell on the sub-grid that placed plants take
// (a 4096th of the cell), many sharing a coordinate or a spot; radii and
// strengths from a few values each, some plants dying of age or weakness,
// some whose values no run makes (as a file may hold them).
Population scatteredCrowd(int x, int y, int count, std::uint64_t seed)
{
    Draws draw{seed};
    Population p;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float odd[] = {nan, inf, -1.0f, 0.0f};
    for (int k = 0; k < count; ++k) {
        const float dx = draw(256) * (25.0f / 4096.0f) * 16.0f;
        const float dz = draw(4096) * (25.0f / 4096.0f);
        Seedling s{draw(2), x, y, dx, dz, 0.02f * draw(8), 0.05f * draw(6), 50, draw(40) == 0 ? 0.0f : 1000.0f,
                   draw(40) == 0 ? 0.05f : 1.0f};
        if (k % 50 == 49) {
            s.dx = p.back().dx;
            s.dz = p.back().dz;
        }
        if (k % 401 == 7)
            s.radius = odd[draw(4)];
        if (k % 409 == 9)
            s.strength = odd[draw(4)];
        p.push_back(s);
    }
    return p;
}

// Crowded cells in the corners and along the edges of the grid, each crowd
// in the cell's square nearest the grid's edge, crowns reaching into the
// next cells and some plants beyond their cell.
Population crowdsAtTheEdges()
{
    Population p;
    const int cells[][2] = {{0, 0}, {1, 0}, {99, 0}, {0, 99}, {99, 99}, {98, 99}, {50, 0}, {0, 50}};
    std::uint64_t seed = 77;
    for (const auto& c : cells) {
        Population crowd = scatteredCrowd(c[0], c[1], 300, seed++);
        for (Seedling& s : crowd) {
            s.radius *= 20.0f;
            s.dx = (s.dx < 1.0f ? s.dx - 3.0f : s.dx) * 0.2f;
            s.dz *= 0.2f;
            if (c[0] == 99)
                s.dx = 25.0f - s.dx;
            if (c[1] == 99)
                s.dz = 25.0f - s.dz;
        }
        p.insert(p.end(), crowd.begin(), crowd.end());
    }
    return p;
}

} // namespace

// The killing pass, deciding every plant at once through its search copy,
// takes the same plants, draws the same numbers, counts the same deaths
// and marks the same survivors as the rule taken plant after plant: by
// searching the grid, and through the search copy.
TEST(Competition, KillingAtOnceIsTheRuleTakenPlantAfterPlant)
{
    simtest::silenceMessages();
    const auto terrain = simtest::slopedTerrain();
    struct Case
    {
        const char* name;
        std::function<Population()> plants;
    };
    const Case cases[] = {
        {"zero crowns on one spot", zeroCrownsOnOneSpot},
        {"tiny crowns on one spot", tinyCrownsOnOneSpot},
        {"overlapping crowns on one spot", overlappingCrownsOnOneSpot},
        {"touching lattice", touchingLattice},
        {"scattered crowd", [] { return scatteredCrowd(60, 20, 3000, 5); }},
        {"the same crowd over many cells",
         [] {
             Population p = scatteredCrowd(60, 20, 3000, 5);
             for (size_t k = 0; k < p.size(); ++k) {
                 p[k].x = 30 + static_cast<int>(k % 40);
                 p[k].y = 30 + static_cast<int>(k / 40 % 40);
             }
             return p;
         }},
        {"crowds at the edges", crowdsAtTheEdges},
    };
    int dominanceDeaths = 0, marked = 0, unmarked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Population plants = c.plants();
        Killing atOnce(*terrain, plants);
        Killing byGrid(*terrain, plants);
        Killing byCopy(*terrain, plants);
        std::int64_t ns = 0;
        ASSERT_TRUE(atOnce.sim.lifeFactors.killAllAtOnce(ns));
        byGrid.oneByOne(false);
        byCopy.oneByOne(true);
        const Outcome expected = byGrid.outcome();
        for (Killing* k : {&atOnce, &byCopy}) {
            const Outcome o = k->outcome();
            EXPECT_EQ(o.streams, expected.streams);
            EXPECT_EQ(o.otherDeaths, expected.otherDeaths);
            EXPECT_EQ(o.dominanceDeaths, expected.dominanceDeaths);
            EXPECT_EQ(o.survivors, expected.survivors);
            EXPECT_EQ(o.cells, expected.cells);
        }
        EXPECT_GT(expected.otherDeaths, 0);
        for (const auto& list : expected.survivors) {
            for (const auto& s : list) {
                marked += s.second;
                unmarked += !s.second;
            }
        }
        if (std::string(c.name) == "zero crowns on one spot")
            EXPECT_EQ(expected.dominanceDeaths + marked, 0);
        else
            dominanceDeaths += expected.dominanceDeaths;
    }
    // Across the populations, plants both dominate and spare.
    EXPECT_GT(dominanceDeaths, 1000);
    EXPECT_GT(marked, 1000);
    EXPECT_GT(unmarked, 1000);
}

// With the lists and the grid at odds the pass falls back to the plants one
// by one through a copy of the grid; a plant left out of the grid still
// searches it, crowded squares of crowns of radius 0 included.
TEST(Competition, APlantLeftOutOfTheGridStillSearchesACrowdedSquare)
{
    simtest::silenceMessages();
    const auto terrain = simtest::slopedTerrain();
    Population plants = zeroCrownsOnOneSpot();
    plants.push_back(Seedling{0, 40, 40, 7.5f, 7.0f, 1.0f, 0.0f});
    const int stray = static_cast<int>(plants.size()) - 1;
    Killing fallback(*terrain, plants);
    Killing byGrid(*terrain, plants);
    fallback.leaveOutOfTheGrid(stray);
    byGrid.leaveOutOfTheGrid(stray);
    std::int64_t ns = 0;
    EXPECT_FALSE(fallback.sim.lifeFactors.killAllAtOnce(ns));
    CEcosystemSimulation::myStaticPtr = &fallback.sim;
    fallback.sim.pobijRastline();
    byGrid.oneByOne(false);
    const Outcome o = fallback.outcome();
    const Outcome expected = byGrid.outcome();
    EXPECT_EQ(o.streams, expected.streams);
    EXPECT_EQ(o.dominanceDeaths, expected.dominanceDeaths);
    EXPECT_EQ(o.survivors, expected.survivors);
    EXPECT_EQ(o.cells, expected.cells);
    // The stray is dominated by the plants on the spot, which it overlaps.
    const auto& bushes = expected.survivors[0];
    const auto found = std::find_if(bushes.begin(), bushes.end(), [&](const auto& s) { return s.first == stray; });
    ASSERT_NE(found, bushes.end());
    EXPECT_TRUE(found->second);
}

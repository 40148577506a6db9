#include "benchthreads.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "ecosystem/sporocilo.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

// The killing pass (competition tests, deaths and draws) on old "Bush"
// plants that no longer grow: all in one cell of the built-in valley, or
// the same plants spread evenly over the 2500 cells of the plant area.
// Layouts (third argument):
//   0: crowns of radius 0, all the plants of a cell on one spot;
//   1: crowns of radius 0, scattered over the cell;
//   2: crowns of one small radius on a lattice over the cell, too far
//      apart to overlap (the radius set by the lattice of the one-cell
//      case, so both cases hold the same plants);
//   3: crowns of radius 1 on one spot, all overlapping: every plant is
//      dominated, some die, and those after them search again.
// Every plant has the same strength, so each is strong enough to dominate
// every other. In layouts 0 to 2 no crown overlaps another and the pass
// kills none, so every iteration times the same pass; in layout 3 the
// plants are sown anew, untimed, before each. us_per_plant is the pass's
// time divided by the plants; threads as in the simulation benchmarks
// (GORVANI_BENCH_THREADS).

namespace {

using ecosystem::Tocka2i;
using ecosystem::simulationEntities::CRastlina;
using ecosystem::simulationEntities::CVrstaRastlin;

struct CrowdedValley
{
    CrowdedValley(int plantCount, int cellCount, int layoutNumber)
        : plants(plantCount), cells(cellCount), layout(layoutNumber)
    {
        ecosystem::nastaviPrikazSporocil([](const QString&, const QString&) {});
        threads = useBenchThreads();
        terrain = std::make_unique<ecosystem::data::CTerrainData>();
        sim = std::make_unique<ecosystem::CEcosystemSimulation>();
        sim->setTerrainData(*terrain);
        sim->simulateNextStep();
        sow();
    }

    void sow()
    {
        for (CVrstaRastlin& v : sim->rastlinskeVrste)
            v.ziviPrimerkiTeVrste.clear();
        for (int c = 0; c < terrain->stTockX * terrain->stTockY; ++c)
            sim->rastlinePoTerenu[c].clear();

        const int side = cells == 1 ? 1 : 50;
        const int perCell = plants / (side * side);
        const float radius = layout == 2 ? 0.4f * 25.0f / std::ceil(std::sqrt(static_cast<float>(plants)))
                                         : layout == 3 ? 1.0f : 0.0f;
        const int lattice = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(perCell))));
        std::uint64_t scatter = 7;
        auto next = [&] {
            scatter = scatter * 6364136223846793005ull + 1442695040888963407ull;
            return static_cast<float>(scatter >> 40) / static_cast<float>(1u << 24);
        };
        CVrstaRastlin& bush = sim->rastlinskeVrste[0];
        for (int cy = 0; cy < side; ++cy) {
            for (int cx = 0; cx < side; ++cx) {
                const Tocka2i cell = cells == 1 ? Tocka2i(50, 50) : Tocka2i(25 + cx, 25 + cy);
                const vilgo::Tocka corner = terrain->pTerrainVertexData[cell.y * terrain->stTockX + cell.x].pos;
                for (int k = 0; k < perCell; ++k) {
                    float dx = 12.5f, dz = 12.5f;
                    if (layout == 1) {
                        dx = 25.0f * next();
                        dz = 25.0f * next();
                    } else if (layout == 2) {
                        dx = (k % lattice + 0.5f) * 25.0f / lattice;
                        dz = (k / lattice + 0.5f) * 25.0f / lattice;
                    }
                    bush.dodajNovPrimerek(sim->rastlinePoTerenu, cell,
                                          vilgo::Tocka(corner.x + dx, corner.y, corner.z + dz));
                    CRastlina& r = bush.ziviPrimerkiTeVrste.back();
                    r.trenutnaStarost = bush.casStarosti;
                    r.umreNaKoraku = static_cast<float>(bush.casSigurneSmrti);
                    r.prodornost = 1.0f;
                    r.trenutnaVelikost = radius / bush.razmerjeMedVelikostjoInRadijemKrosnje;
                    r.trenutniRadij = radius;
                    sim->dolociMocRastline(r);
                }
            }
        }
    }

    int plants;
    int cells;
    int layout;
    int threads = 1;
    std::unique_ptr<ecosystem::data::CTerrainData> terrain;
    std::unique_ptr<ecosystem::CEcosystemSimulation> sim;
};

} // namespace

static void BM_CompetitionPass(benchmark::State& state)
{
    const int plants = static_cast<int>(state.range(0));
    const int layout = static_cast<int>(state.range(2));
    CrowdedValley valley(plants, static_cast<int>(state.range(1)), layout);
    const int diedBefore = valley.sim->getEntitiesStatistics()->umrliSkupaj;
    double seconds = 0;
    for (auto _ : state) {
        if (layout == 3)
            valley.sow();
        const auto start = std::chrono::steady_clock::now();
        valley.sim->pobijRastline();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
    }
    const bool killed = valley.sim->getEntitiesStatistics()->umrliSkupaj != diedBefore
        || valley.sim->rastlinskeVrste[0].ziviPrimerkiTeVrste.size() != static_cast<size_t>(plants);
    if (killed != (layout == 3))
        state.SkipWithError(layout == 3 ? "the pass killed no plant" : "the pass killed plants");
    state.counters["us_per_plant"] = seconds / state.iterations() / plants * 1e6;
    state.counters["threads"] = valley.threads;
}
BENCHMARK(BM_CompetitionPass)
    ->ArgNames({"plants", "cells", "layout"})
    ->ArgsProduct({{10000, 100000}, {1, 2500}, {0, 1, 2, 3}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

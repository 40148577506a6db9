#include "benchthreads.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/data/rainfactory.h"
#include "ecosystem/simulation/data/sunfactory.h"
#include "ecosystem/simulation/data/windfactory.h"

#include <benchmark/benchmark.h>

// Building the plantable list and all five environment maps of the built-in
// model, as at start-up, after a reload and at the first simulation step.
static void BM_BuildTerrainData(benchmark::State& state)
{
    state.counters["threads"] = useBenchThreads();
    ecosystem::data::CTerrainData terrain;
    for (auto _ : state) {
        terrain.buildTerrainData();
        benchmark::DoNotOptimize(terrain.terrainSunniness[5050]);
    }
}
BENCHMARK(BM_BuildTerrainData)->Unit(benchmark::kMillisecond);

// The sunniness map alone, the costliest of the five.
static void BM_BuildSunniness(benchmark::State& state)
{
    state.counters["threads"] = useBenchThreads();
    ecosystem::data::CTerrainData terrain;
    terrain.buildTerrainData();
    ecosystem::data::CSunFactory sun(terrain);
    for (auto _ : state) {
        sun.buildSunniness();
        benchmark::DoNotOptimize(terrain.terrainSunniness[5050]);
    }
}
BENCHMARK(BM_BuildSunniness)->Unit(benchmark::kMillisecond);

// Reading the built-in model and making its texture (the terrain's constructor).
static void BM_ReadBuiltInModel(benchmark::State& state)
{
    for (auto _ : state) {
        ecosystem::data::CTerrainData terrain;
        benchmark::DoNotOptimize(terrain.ogliscaTerena[5050].y);
    }
}
BENCHMARK(BM_ReadBuiltInModel)->Unit(benchmark::kMillisecond);

#include "vilgo/parametrivilgesa.h"

#include <benchmark/benchmark.h>

// Recomputing all six order tables, as after every load of a tree file.
static void BM_RecalculateRelativeParams(benchmark::State& state)
{
    vilgo::ParametriVilgesa p;
    for (auto _ : state) {
        p.recalculateRelativeParams();
        benchmark::DoNotOptimize(p.verjetnostVejitve[7][7]);
    }
}
BENCHMARK(BM_RecalculateRelativeParams);



#include "benchthreads.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "ecosystem/sporocilo.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

// One simulation step on the built-in terrain at about 10k, 100k, 500k and
// 700k live plants. The population is grown from a fresh simulation with the
// default species and seeds; the state at each size is saved once and
// loaded again before every timed step, so that every iteration times the
// same step. us_per_plant_step is the step's time divided by the live
// plants before it (the step itself adds about a quarter more). peak_MB is
// the process's peak resident memory so far, growing and loading included;
// run one size per process to read it for that size:
//   gorvani_bench --benchmark_filter='BM_SimulationStep/100000/'
// threads is the number of threads the step works on (GORVANI_BENCH_THREADS,
// every core when unset); bench/simulation.sh runs every size both ways.

namespace {

struct Rastisce
{
    Rastisce()
    {
        ecosystem::nastaviPrikazSporocil([](const QString&, const QString&) {});
        threads = useBenchThreads();
        teren = std::make_unique<ecosystem::data::CTerrainData>();
        sim = std::make_unique<ecosystem::CEcosystemSimulation>();
        sim->setTerrainData(*teren);
    }

    int zivih() const { return sim->getEntitiesStatistics()->stTrenutnoZivih; }

    // The saved state with at least n live plants, grown on demand.
    std::string stanje(int n)
    {
        auto it = posnetki.find(n);
        if (it != posnetki.end())
            return it->second;
        while (zivih() < n)
            sim->simulateNextStep();
        const std::string pot = QDir(mapa.path()).filePath(QString::number(n) + ".sim").toStdString();
        tiho([&] { sim->saveSimulation(pot); });
        posnetki[n] = pot;
        return pot;
    }

    template <typename F>
    static void tiho(F f)
    {
        std::ostringstream nikamor;
        std::streambuf* prej = std::cout.rdbuf(nikamor.rdbuf());
        f();
        std::cout.rdbuf(prej);
    }

    int threads = 1;
    QTemporaryDir mapa;
    std::unique_ptr<ecosystem::data::CTerrainData> teren;
    std::unique_ptr<ecosystem::CEcosystemSimulation> sim;
    std::map<int, std::string> posnetki;
};

Rastisce& rastisce()
{
    static Rastisce r;
    return r;
}

double najvecjiPomnilnikMB()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024.0;
}

} // namespace

static void BM_SimulationStep(benchmark::State& state)
{
    Rastisce& r = rastisce();
    const std::string pot = r.stanje(static_cast<int>(state.range(0)));
    double sekund = 0;
    double rastlin = 0;
    for (auto _ : state) {
        Rastisce::tiho([&] { r.sim->loadSimulation(pot); });
        rastlin = r.zivih();
        const auto zacetek = std::chrono::steady_clock::now();
        r.sim->simulateNextStep();
        const std::chrono::duration<double> cas = std::chrono::steady_clock::now() - zacetek;
        state.SetIterationTime(cas.count());
        sekund += cas.count();
    }
    state.counters["plants"] = rastlin;
    state.counters["us_per_plant_step"] = sekund / state.iterations() / rastlin * 1e6;
    state.counters["peak_MB"] = najvecjiPomnilnikMB();
    state.counters["threads"] = r.threads;
}
BENCHMARK(BM_SimulationStep)->Arg(10000)->Arg(100000)->Arg(500000)->Arg(700000)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(5);

// A real run: the first 200 steps of a fresh simulation with the default
// species and seeds, one after the other as the program runs them (no file
// in between, so the plant lists and the grid carry their history). The
// counters cover steps 121 to 200, where the population stands between
// about 580k and its level of about 730k plants.
static void BM_SimulationRun(benchmark::State& state)
{
    const int firstTimed = 121;
    const int lastStep = 200;
    double seconds = 0;
    double plantSteps = 0;
    double plants = 0;
    int threads = 1;
    for (auto _ : state) {
        Rastisce r;
        threads = r.threads;
        seconds = 0;
        plantSteps = 0;
        for (int step = 1; step <= lastStep; ++step) {
            const double before = r.zivih();
            const auto start = std::chrono::steady_clock::now();
            r.sim->simulateNextStep();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (step >= firstTimed) {
                seconds += took.count();
                plantSteps += before;
            }
        }
        plants = r.zivih();
        state.SetIterationTime(seconds);
    }
    state.counters["plants"] = plants;
    state.counters["us_per_plant_step"] = seconds / plantSteps * 1e6;
    state.counters["peak_MB"] = najvecjiPomnilnikMB();
    state.counters["threads"] = threads;
}
BENCHMARK(BM_SimulationRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

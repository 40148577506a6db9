#include "benchthreads.h"

#include "ecosystem/simulation/data/terraindata.h"
#include "ecosystem/simulation/ecosystemsimulation.h"
#include "ecosystem/sporocilo.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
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

struct GrownSimulation
{
    GrownSimulation()
    {
        ecosystem::nastaviPrikazSporocil([](const QString&, const QString&) {});
        threads = useBenchThreads();
        terrain = std::make_unique<ecosystem::data::CTerrainData>();
        sim = std::make_unique<ecosystem::CEcosystemSimulation>();
        sim->setTerrainData(*terrain);
    }

    int livePlants() const { return sim->getEntitiesStatistics()->stTrenutnoZivih; }

    // The saved state with at least n live plants, grown on demand.
    std::string savedStateWith(int n)
    {
        auto it = savedStates.find(n);
        if (it != savedStates.end())
            return it->second;
        while (livePlants() < n)
            sim->simulateNextStep();
        const std::string path = QDir(folder.path()).filePath(QString::number(n) + ".sim").toStdString();
        quietly([&] { sim->saveSimulation(path); });
        savedStates[n] = path;
        return path;
    }

    template <typename F>
    static void quietly(F f)
    {
        std::ostringstream discard;
        std::streambuf* previous = std::cout.rdbuf(discard.rdbuf());
        f();
        std::cout.rdbuf(previous);
    }

    int threads = 1;
    QTemporaryDir folder;
    std::unique_ptr<ecosystem::data::CTerrainData> terrain;
    std::unique_ptr<ecosystem::CEcosystemSimulation> sim;
    std::map<int, std::string> savedStates;
};

GrownSimulation& grownSimulation()
{
    static GrownSimulation r;
    return r;
}

double peakMemoryMB()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024.0;
}

// Adds the phase times (in ms) of a step's log line to the sums: adding
// the seedlings, growing, killing, and of the killing the deciding of the
// competition tests.
void addPhaseTimes(const std::string& logLine, std::map<std::string, double>& sums)
{
    const std::pair<const char*, const char*> fields[] = {
        {"time(dodaj)=", "add"}, {"time(zrasti)=", "grow"}, {"time(pobij)=", "kill"},
        {"time(pobij_dominir)=", "kill_decide"}};
    for (const auto& [field, name] : fields) {
        const std::size_t at = logLine.find(field);
        if (at != std::string::npos)
            sums[name] += std::atof(logLine.c_str() + at + std::strlen(field));
    }
}

} // namespace

static void BM_SimulationStep(benchmark::State& state)
{
    GrownSimulation& r = grownSimulation();
    const std::string path = r.savedStateWith(static_cast<int>(state.range(0)));
    double seconds = 0;
    double plants = 0;
    for (auto _ : state) {
        GrownSimulation::quietly([&] { r.sim->loadSimulation(path); });
        plants = r.livePlants();
        const auto start = std::chrono::steady_clock::now();
        r.sim->simulateNextStep();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
    }
    state.counters["plants"] = plants;
    state.counters["us_per_plant_step"] = seconds / state.iterations() / plants * 1e6;
    state.counters["peak_MB"] = peakMemoryMB();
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
    std::map<std::string, double> phases;
    for (auto _ : state) {
        GrownSimulation r;
        threads = r.threads;
        seconds = 0;
        plantSteps = 0;
        phases = {};
        for (int step = 1; step <= lastStep; ++step) {
            const double before = r.livePlants();
            const auto start = std::chrono::steady_clock::now();
            GrownSimulation::quietly([&] { r.sim->simulateNextStep(); });
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (step >= firstTimed) {
                seconds += took.count();
                plantSteps += before;
                addPhaseTimes(r.sim->getEntitiesStatistics()->getLogText(), phases);
            }
        }
        plants = r.livePlants();
        state.SetIterationTime(seconds);
    }
    state.counters["plants"] = plants;
    state.counters["us_per_plant_step"] = seconds / plantSteps * 1e6;
    state.counters["peak_MB"] = peakMemoryMB();
    state.counters["threads"] = threads;
    const double timedSteps = lastStep - firstTimed + 1;
    for (const auto& [name, milliseconds] : phases)
        state.counters[name + "_ms"] = milliseconds / timedSteps;
}
BENCHMARK(BM_SimulationRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The number of threads the simulation benchmarks run on: the environment
// variable GORVANI_BENCH_THREADS (0 or unset: every core).
#ifndef BENCH_BENCHTHREADS_H
#define BENCH_BENCHTHREADS_H

#include "ecosystem/simulation/ecosystemsimulation.h"

#include <cstdlib>

inline int useBenchThreads()
{
    const char* value = std::getenv("GORVANI_BENCH_THREADS");
    ecosystem::CEcosystemSimulation::setThreadCount(value ? std::atoi(value) : 0);
    return ecosystem::CEcosystemSimulation::threadCount();
}

#endif

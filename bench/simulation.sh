#!/usr/bin/env bash
# The simulation's speed and memory in one go: the step at 10k, 100k, 500k
# and 700k plants, each size in a process of its own (so that its peak
# memory is that size's), the real run of 200 steps and the building of the
# terrain maps (the real run with the average time of each phase of its
# steps), on one thread and then on every core. The machine's load is
# printed before and after; numbers are only comparable on a quiet machine.
#   bench/simulation.sh [build directory, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build}/bench/gorvani_bench
# These benchmarks draw nothing, so they need no display.
export QT_QPA_PLATFORM=offscreen

# run THREADS FILTER: one benchmark process, its result lines only.
run() {
    GORVANI_BENCH_THREADS=$1 "$bench" --benchmark_filter="$2" 2>/dev/null | grep '^BM_'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
for threads in 1 0; do
    for plants in 10000 100000 500000 700000; do
        run "$threads" "BM_SimulationStep/$plants/"
    done
    run "$threads" BM_SimulationRun
    run "$threads" BM_Build
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

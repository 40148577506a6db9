#ifndef ECOSYSTEM_PARALLEL_H
#define ECOSYSTEM_PARALLEL_H

#include <cstddef>
#include <functional>

namespace ecosystem {

// Work of the simulation spread over a few threads of its own. A caller
// hands over work whose parts are independent of each other (each part
// writes only what no other part reads or writes), so the result is the
// same whatever the number of threads; anything whose result depends on
// order stays with the caller.

// The number of threads that share the work, the calling one included.
int threadCount();
// 0, the default, uses every core the machine reports; 1 keeps all work on
// the calling thread. Not to be called while work is being shared.
void setThreadCount(int n);

// Calls work(begin, end, worker) for consecutive ranges that together cover
// 0 .. n - 1, each at most grain long, and returns when all are done. The
// ranges are shared among the threads as they become free; worker
// (0 .. threadCount() - 1) tells the calls that run at the same time apart,
// for scratch room of their own. Called from inside such work it runs the
// whole range on the calling thread, under that thread's number. Work is
// shared out from one thread at a time (the simulation's).
void parallelFor(std::size_t n, std::size_t grain,
                 const std::function<void(std::size_t begin, std::size_t end, int worker)>& work);

} // namespace ecosystem

#endif

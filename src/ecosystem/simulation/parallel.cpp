#include "ecosystem/simulation/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace ecosystem {

namespace {

using Work = std::function<void(std::size_t, std::size_t, int)>;

// Set on a thread while it does shared work, with the number it does it
// under.
thread_local bool insideWork = false;
thread_local int currentWorker = 0;

// The helper threads, started when work is first shared and kept waiting
// between jobs; the calling thread is worker 0.
class Workers
{
public:
    ~Workers() { stopThreads(); }

    int count()
    {
        std::lock_guard<std::mutex> lock(runMutex);
        return wantedCount();
    }

    void setCount(int n)
    {
        std::lock_guard<std::mutex> lock(runMutex);
        wanted = std::max(n, 0);
        if (static_cast<int>(threads.size()) + 1 != wantedCount())
            stopThreads();
    }

    void run(std::size_t n, std::size_t grain, const Work& work)
    {
        grain = std::max<std::size_t>(grain, 1);
        if (insideWork || n <= grain) {
            runAlone(n, grain, work);
            return;
        }
        std::lock_guard<std::mutex> runLock(runMutex);
        const int count = wantedCount();
        if (count <= 1) {
            runAlone(n, grain, work);
            return;
        }
        if (threads.empty())
            startThreads(count - 1);
        {
            std::lock_guard<std::mutex> lock(mutex);
            job = &work;
            jobSize = n;
            jobGrain = grain;
            next.store(0, std::memory_order_relaxed);
            busy = static_cast<int>(threads.size());
            ++generation;
        }
        wake.notify_all();
        insideWork = true;
        share(0);
        insideWork = false;
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [&] { return busy == 0; });
        job = nullptr;
    }

private:
    int wantedCount() const
    {
        if (wanted > 0)
            return wanted;
        return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }

    // Work too small to share, or inside shared work: here, in order; work
    // inside it stays here too.
    static void runAlone(std::size_t n, std::size_t grain, const Work& work)
    {
        const bool before = insideWork;
        insideWork = true;
        for (std::size_t b = 0; b < n; b += grain)
            work(b, std::min(n, b + grain), currentWorker);
        insideWork = before;
    }

    // Takes ranges of the current job until none is left.
    void share(int worker)
    {
        for (;;) {
            const std::size_t b = next.fetch_add(jobGrain, std::memory_order_relaxed);
            if (b >= jobSize)
                return;
            (*job)(b, std::min(jobSize, b + jobGrain), worker);
        }
    }

    // seen: the last job the thread is not to do.
    void threadLoop(int worker, std::uint64_t seen)
    {
        insideWork = true;
        currentWorker = worker;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return quit || generation != seen; });
                if (quit)
                    return;
                seen = generation;
            }
            share(worker);
            std::lock_guard<std::mutex> lock(mutex);
            if (--busy == 0)
                done.notify_one();
        }
    }

    void startThreads(int n)
    {
        std::uint64_t seen;
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = false;
            seen = generation;
        }
        for (int i = 0; i < n; ++i)
            threads.emplace_back([this, i, seen] { threadLoop(i + 1, seen); });
    }

    void stopThreads()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        wake.notify_all();
        for (std::thread& t : threads)
            t.join();
        threads.clear();
    }

    // Held for the whole of a job: one job at a time.
    std::mutex runMutex;
    int wanted = 0;
    std::vector<std::thread> threads;

    // The current job, under mutex (next is taken without it).
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    const Work* job = nullptr;
    std::size_t jobSize = 0;
    std::size_t jobGrain = 1;
    std::atomic<std::size_t> next{0};
    int busy = 0;
    std::uint64_t generation = 0;
    bool quit = false;
};

Workers& workers()
{
    static Workers w;
    return w;
}

} // namespace

int threadCount()
{
    return workers().count();
}

void setThreadCount(int n)
{
    workers().setCount(n);
}

void parallelFor(std::size_t n, std::size_t grain, const Work& work)
{
    workers().run(n, grain, work);
}

} // namespace ecosystem

#ifndef GORVANI_BENCH_QUIET_H
#define GORVANI_BENCH_QUIET_H

#include <iostream>
#include <sstream>

// Keeps standard output (step log lines, frame rates) out of the benchmark's
// report while it lives.
class Quiet
{
public:
    Quiet() : old_(std::cout.rdbuf(sink_.rdbuf())) {}
    ~Quiet() { std::cout.rdbuf(old_); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    std::ostringstream sink_;
    std::streambuf* old_;
};

#endif

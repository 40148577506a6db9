#include "ecosystem/simulation/randomgenerator.h"

namespace ecosystem {

unsigned int CRandomGenerator::randomGenerator(int n, std::uint64_t& state)
{
    // Only the low 33 bits of the product are kept; they depend only on the
    // low 33 bits of the old state, so the 64-bit wrap-around is harmless.
    state = (state * 69069u) & ((std::uint64_t(1) << 33) - 1);
    if (n <= 0)
        return 0;
    return static_cast<std::uint32_t>(state) % static_cast<unsigned int>(n);
}

bool CRandomGenerator::zgodiSeZVerjetnostjo(float p, std::uint64_t& state)
{
    const unsigned int r = randomGenerator(100000, state);
    return p > r / 100000.0;
}

} // namespace ecosystem

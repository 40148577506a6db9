#ifndef ECOSYSTEM_RANDOMGENERATOR_H
#define ECOSYSTEM_RANDOMGENERATOR_H

#include <cstdint>

namespace ecosystem {

// A small linear congruential generator working on a stream state that the
// caller owns. Every random decision of the simulation draws through it.
class CRandomGenerator
{
public:
    CRandomGenerator() {}
    ~CRandomGenerator() {}

    // Advances the state to (state * 69069) mod 2^33 and returns the low
    // 32 bits of the new state modulo n. A bound of 0 or less still advances
    // the state and returns 0.
    static unsigned int randomGenerator(int n, std::uint64_t& state)
    {
        // Only the low 33 bits of the product are kept; they depend only on
        // the low 33 bits of the old state, so the 64-bit wrap-around is
        // harmless.
        state = (state * 69069u) & ((std::uint64_t(1) << 33) - 1);
        if (n <= 0)
            return 0;
        return static_cast<std::uint32_t>(state) % static_cast<unsigned int>(n);
    }

    // Draws with bound 100000 and tells whether an event of probability p
    // happens: p > r / 100000.
    static bool zgodiSeZVerjetnostjo(float p, std::uint64_t& state)
    {
        const unsigned int r = randomGenerator(100000, state);
        return p > r / 100000.0;
    }
};

} // namespace ecosystem

#endif

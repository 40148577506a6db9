/*
 * Pins the number generator to exact values: a call multiplies the caller's state by 69069, keeps
 * the low 33 bits as the new state and returns its low 32 bits modulo the bound. The state is
 * passed by reference, so a sequence depends only on its start and the number of draws.
 */
#include "ecosystem/simulation/randomgenerator.h"

#include <gtest/gtest.h>

using ecosystem::CRandomGenerator;

TEST(RandomGenerator, KnownSequenceFromStateOne)
{
    struct StepTest { unsigned int r100000; unsigned int r4096; std::uint64_t state; };
    const StepTest steps[] = {
        {69069, 3533, 69069ull},
        {59465, 1577, 4770526761ull},
        {75573, 981, 2801775573ull},
    };
    std::uint64_t a = 1, b = 1;
    // The second state, 4770526761, is below 2^33 and stays whole; its low 32 bits are 475559465,
    // which modulo 100000 gives 59465.
    for (const StepTest& k : steps) {
        EXPECT_EQ(CRandomGenerator::randomGenerator(100000, a), k.r100000);
        EXPECT_EQ(CRandomGenerator::randomGenerator(4096, b), k.r4096);
        EXPECT_EQ(a, k.state);
        EXPECT_EQ(b, k.state);
    }
}

TEST(RandomGenerator, StateEdgeCases)
{
    std::uint64_t zero = 0;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CRandomGenerator::randomGenerator(100000, zero), 0u);
    EXPECT_EQ(zero, 0u);

    // Bits above the 33rd never matter, also for states near 2^64.
    std::uint64_t high = (std::uint64_t(1) << 33) + 5;
    CRandomGenerator::randomGenerator(10, high);
    // Only the 5 counts: 5 * 69069 = 345345.
    EXPECT_EQ(high, 345345u);
    std::uint64_t huge = ~std::uint64_t(0);
    std::uint64_t low = huge & ((std::uint64_t(1) << 33) - 1);
    EXPECT_EQ(CRandomGenerator::randomGenerator(1000, huge),
              CRandomGenerator::randomGenerator(1000, low));
    EXPECT_EQ(huge, low);
}

TEST(RandomGenerator, BoundOfZeroOrLessReturnsZeroAndAdvances)
{
    for (int bound : {0, -1, -100000}) {
        std::uint64_t s = 1;
        EXPECT_EQ(CRandomGenerator::randomGenerator(bound, s), 0u) << bound;
        EXPECT_EQ(s, 69069u) << bound;
    }
}

TEST(RandomGenerator, ProbabilityTestsAtTheEnds)
{
    std::uint64_t s = 12345;
    for (int i = 0; i < 1000; ++i) {
        // The test is strict, probability > draw / 100000: 0 is never greater than a draw, and 1
        // always is, as draws end at 0.99999.
        EXPECT_FALSE(CRandomGenerator::zgodiSeZVerjetnostjo(0.0f, s));
        EXPECT_TRUE(CRandomGenerator::zgodiSeZVerjetnostjo(1.0f, s));
    }
    // From state 1 the draw is 69069: 0.69069 is not greater than itself in
    // double, a float just above it is.
    std::uint64_t a = 1;
    EXPECT_TRUE(CRandomGenerator::zgodiSeZVerjetnostjo(0.6907f, a));
    std::uint64_t b = 1;
    EXPECT_FALSE(CRandomGenerator::zgodiSeZVerjetnostjo(0.6906f, b));
}

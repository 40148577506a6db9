/*
 * Pins down the generator's arithmetic through its draws and the state it updates in place. The
 * recorded steps fit a state multiplied by 69069 and kept to 33 bits, with the draw being its low
 * 32 bits modulo the bound. The other tests cover state zero, oversized states, bounds without a
 * range, and the probability test built on the same draw.
 */
#include "ecosystem/simulation/randomgenerator.h"

#include <gtest/gtest.h>

using ecosystem::CRandomGenerator;

TEST(RandomGenerator, KnownSequenceFromStateOne)
{
    struct Korak { unsigned int r100000; unsigned int r4096; std::uint64_t stanje; };
    const Korak koraki[] = {
        {69069, 3533, 69069ull},
        {59465, 1577, 4770526761ull},
        {75573, 981, 2801775573ull},
    };
    std::uint64_t a = 1, b = 1;
    for (const Korak& k : koraki) {
        // The second step reaches state 4770526761; its low 32 bits are 475559465, and modulo
        // 100000 that is 59465. The bound shapes only the draw, so both states stay equal.
        EXPECT_EQ(CRandomGenerator::randomGenerator(100000, a), k.r100000);
        EXPECT_EQ(CRandomGenerator::randomGenerator(4096, b), k.r4096);
        EXPECT_EQ(a, k.stanje);
        EXPECT_EQ(b, k.stanje);
    }
}

TEST(RandomGenerator, StateEdgeCases)
{
    std::uint64_t nic = 0;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CRandomGenerator::randomGenerator(100000, nic), 0u);
    EXPECT_EQ(nic, 0u);

    // Bits above the 33rd never matter, also for states near 2^64.
    std::uint64_t visoko = (std::uint64_t(1) << 33) + 5;
    CRandomGenerator::randomGenerator(10, visoko);
    EXPECT_EQ(visoko, 345345u);
    std::uint64_t ogromno = ~std::uint64_t(0);
    std::uint64_t nizko = ogromno & ((std::uint64_t(1) << 33) - 1);
    EXPECT_EQ(CRandomGenerator::randomGenerator(1000, ogromno),
              CRandomGenerator::randomGenerator(1000, nizko));
    EXPECT_EQ(ogromno, nizko);
}

TEST(RandomGenerator, BoundOfZeroOrLessReturnsZeroAndAdvances)
{
    for (int meja : {0, -1, -100000}) {
        std::uint64_t s = 1;
        EXPECT_EQ(CRandomGenerator::randomGenerator(meja, s), 0u) << meja;
        EXPECT_EQ(s, 69069u) << meja;
    }
}

TEST(RandomGenerator, ProbabilityTestsAtTheEnds)
{
    std::uint64_t s = 12345;
    for (int i = 0; i < 1000; ++i) {
        // Draws divided by 100000 run from 0 to 0.99999, so a share of 0 never exceeds one and a
        // share of 1 does each time.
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

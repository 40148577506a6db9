/*
 * Checks how control curves become the lookup tables of a parameter set. interpoliraj reads one
 * curve at one position, preracunajParametra fills the table of one code from its G and W curves,
 * and recalculateRelativeParams refreshes the tables after curves have changed. Changing a curve
 * alone leaves its table stale until one of the last two is called, and the tests rely on that.
 */
#include "vilgo/parametrivilgesa.h"

#include <gtest/gtest.h>

using vilgo::Krivulja;
using vilgo::ParametriVilgesa;
using vilgo::Tocka2D;

namespace {

Krivulja krivulja(std::initializer_list<Tocka2D> t)
{
    Krivulja k;
    k.kontrolneTocke.assign(t.begin(), t.end());
    return k;
}

// A flat curve gives y at any position, so a whole table filled from two of them has one known
// value.
Krivulja konstanta(double y)
{
    return krivulja({{0, y}, {1, y}});
}

} // namespace

TEST(ParametriVilgesa, DefaultTables)
{
    ParametriVilgesa p;
    EXPECT_DOUBLE_EQ(p.verjetnostVejitve[0][0], 0.75);
    // Row 7 reads the G curve at 7 / 15: 0.5 + 0.3 * 0.4667 = 0.64. The W curve is flat at 0.5,
    // and the result is 0.5 + 0.5 * 0.64 = 0.82.
    EXPECT_NEAR(p.verjetnostVejitve[7][0], 0.82, 1e-12);
    EXPECT_NEAR(p.verjetnostVejitve[14][49], 0.89, 1e-12);
    EXPECT_NEAR(p.charMin[0][0], 1.0, 1e-12);
    // The three-point G curve falls from 0.1 to 0.045 over its first half, so at 7 / 15 it gives
    // 0.048667, scaled here by 10.
    EXPECT_NEAR(p.charMin[7][0], 0.486667, 1e-6);
    for (int g = 0; g < 15; ++g)
        for (int w = 0; w < 50; ++w) {
            EXPECT_NEAR(p.kotVejitve[g][w], 45.0, 1e-12);
            EXPECT_NEAR(p.charMax[g][w], 1.0, 1e-12);
            EXPECT_NEAR(p.lengthScaling[g][w], 1.0, 1e-12);
            EXPECT_NEAR(p.graviMorfizem[g][w], 0.0, 1e-12);
        }
}

TEST(ParametriVilgesa, DefaultScalarsAndNames)
{
    ParametriVilgesa p;
    EXPECT_EQ(p.stVsehZil, 1000);
    EXPECT_EQ(p.dolzinaDebla, 5.0);
    EXPECT_EQ(p.sirinaSteblaNaZilo, 0.01f);
    EXPECT_EQ(p.phyllotaxisAngle, 85.0);
    EXPECT_EQ(p.graviCentralizem, 0.3);
    EXPECT_TRUE(p.listi);
    EXPECT_EQ(p.listSize, 0.1f);
    EXPECT_EQ(p.gostotaListov, 5);
    EXPECT_EQ(p.tipListov, 0);
    EXPECT_EQ(p.windSpeed, 1.5);
    EXPECT_EQ(p.windSpeedNodirect, 2.5);
    EXPECT_EQ(p.barkTextureFileName, ":/gui/textures/bark.jpg");
    EXPECT_EQ(p.leafTextureFileName, ":/gui/textures/leaf.png");
    ASSERT_EQ(p.minCharacteristicLengthG.kontrolneTocke.size(), 3u);
    EXPECT_EQ(p.minCharacteristicLengthG.kontrolneTocke[1].y, 0.045);
}

struct Lookup {
    std::vector<Tocka2D> tocke;
    double x;
    double pricakovano;
};

TEST(ParametriVilgesa, InterpolirajTable)
{
    // Between points the value is linear: at 0.25 the first segment, of slope 2, gives 0.5. At 1.5
    // that same segment gives 3. Where two inner points share x = 0.5, the later one wins.
    const Lookup primeri[] = {
        {{{0, 0}, {0.5, 1}, {1, 0}}, 0.25, 0.5},
        {{{0, 0}, {0.5, 1}, {1, 0}}, 0.5, 1.0},
        {{{0, 0}, {0.5, 1}, {1, 0}}, 0.75, 0.5},
        {{{0, 0}, {0.5, 1}, {1, 0}}, 1.5, 3.0},    // past the end: first segment extended
        {{{0, 0}, {0.5, 1}, {1, 0}}, -0.5, -1.0},  // left of the start likewise
        {{{0, 0}, {0.5, 1}, {0.5, 3}, {1, 0}}, 0.5, 3.0},
        {{{0.5, 2}, {0.5, 7}}, 0.5, 2.0},          // dx of 0: slope 0
        {{}, 0.3, 0.0},                            // no points
        {{{0.2, 0.7}}, 0.9, 0.7},                  // one point
    };
    ParametriVilgesa p;
    for (const Lookup& l : primeri) {
        Krivulja k;
        k.kontrolneTocke = l.tocke;
        EXPECT_DOUBLE_EQ(p.interpoliraj(l.x, &k), l.pricakovano)
            << "x = " << l.x << " on " << l.tocke.size() << " points";
    }
}

struct Limit {
    int code;
    double g, w;
    double pricakovano;
};

TEST(ParametriVilgesa, TableLimitsTable)
{
    // The expected values follow the lower limit plus 2 * G * W of the range, held at the upper
    // limit. Code 1 with 1.0 and 0.9 would reach 324 degrees and is held at 180; code 5 with 0.5
    // and 0.5 lies halfway between -180 and 180, at 0.
    const Limit primeri[] = {
        {0, 0.0, 0.0, 0.5}, {0, 0.0, 0.5, 0.5}, {0, 1.0, 1.0, 1.0},
        {1, 1.0, 0.9, 180.0}, {1, 0.0, 0.3, 0.0},
        {2, 0.5, 0.5, 5.0}, {3, 1.0, 0.25, 5.0}, {4, 0.1, 0.5, 1.0},
        {5, 0.0, 0.0, -180.0}, {5, 0.5, 0.5, 0.0}, {5, 1.0, 1.0, 180.0},
    };
    for (const Limit& l : primeri) {
        ParametriVilgesa p;
        // Both arrays are indexed by the code, so their rows must stay in the same order as the
        // codes.
        Krivulja* krivulje[6][2] = {
            {&p.verjetnostiVejitveG, &p.verjetnostiVejitveW},
            {&p.kotVejitveG, &p.kotVejitveW},
            {&p.minCharacteristicLengthG, &p.minCharacteristicLengthW},
            {&p.maxCharacteristicLengthG, &p.maxCharacteristicLengthW},
            {&p.lengthScalingG, &p.lengthScalingW},
            {&p.gravimorphismImpactG, &p.gravimorphismImpactW},
        };
        double (*tabele[6])[50] = {p.verjetnostVejitve, p.kotVejitve, p.charMin,
                                   p.charMax, p.lengthScaling, p.graviMorfizem};
        *krivulje[l.code][0] = konstanta(l.g);
        *krivulje[l.code][1] = konstanta(l.w);
        p.preracunajParametra(l.code);
        // First, middle and last indices are enough, because flat curves make the table uniform.
        for (int g : {0, 7, 14})
            for (int w : {0, 25, 49})
                EXPECT_NEAR(tabele[l.code][g][w], l.pricakovano, 1e-9)
                    << "code " << l.code << " at [" << g << "][" << w << "]";
    }
}

TEST(ParametriVilgesa, RecomputesOnlyTheNamedCodeAndIgnoresOthers)
{
    ParametriVilgesa p;
    p.kotVejitveG = konstanta(0.5);
    p.gravimorphismImpactG = konstanta(1.0);
    p.preracunajParametra(1);
    EXPECT_NEAR(p.kotVejitve[3][3], 90.0, 1e-12);
    EXPECT_NEAR(p.graviMorfizem[3][3], 0.0, 1e-12); // code 5 still stale

    ParametriVilgesa prej(p);
    // With G at 1 and W at 0 a recomputed table would hold -180, so an unknown code that touched
    // it could not go unnoticed.
    p.gravimorphismImpactW = konstanta(0.0);
    p.preracunajParametra(6);
    p.preracunajParametra(-1);
    for (int g = 0; g < 15; ++g)
        for (int w = 0; w < 50; ++w)
            ASSERT_EQ(p.graviMorfizem[g][w], prej.graviMorfizem[g][w]);

    p.recalculateRelativeParams();
    EXPECT_NEAR(p.graviMorfizem[3][3], -180.0, 1e-12);
}

TEST(ParametriVilgesa, EmptyAndSinglePointCurvesGiveFiniteTables)
{
    ParametriVilgesa p;
    p.lengthScalingG.kontrolneTocke.clear();
    p.lengthScalingW = krivulja({{0.3, 0.5}});
    p.recalculateRelativeParams();
    // The empty curve counts as 0 and brings the product to 0.
    EXPECT_EQ(p.lengthScaling[4][4], 0.0);
    p.lengthScalingG = krivulja({{0.3, 0.5}});
    p.preracunajParametra(4);
    // Both curves now give 0.5 at any position: 2 * 0.5 * 0.5 * 10 = 5.
    EXPECT_DOUBLE_EQ(p.lengthScaling[4][4], 5.0);
}

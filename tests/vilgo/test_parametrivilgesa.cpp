/*
 * Tests default scalars, lookups on control-point curves, and the 15 by 50 tables computed from
 * pairs of curves. A test replaces the points of a G or W curve, calls preracunajParametra with
 * that pair's code or recalculateRelativeParams, then reads the table. Editing a curve alone
 * leaves its table as it was, so the recompute has to come between the edit and the check.
 */
#include "vilgo/parametrivilgesa.h"

#include <gtest/gtest.h>

using vilgo::Krivulja;
using vilgo::ParametriVilgesa;
using vilgo::Tocka2D;

namespace {

Krivulja curve(std::initializer_list<Tocka2D> t)
{
    Krivulja k;
    k.kontrolneTocke.assign(t.begin(), t.end());
    return k;
}

// Equal heights give slope 0, so a lookup returns y even outside 0 to 1, and the table position
// drops out of the result.
Krivulja constant(double y)
{
    return curve({{0, y}, {1, y}});
}

} // namespace

TEST(ParametriVilgesa, DefaultTables)
{
    ParametriVilgesa p;
    EXPECT_DOUBLE_EQ(p.verjetnostVejitve[0][0], 0.75);
    EXPECT_NEAR(p.verjetnostVejitve[7][0], 0.82, 1e-12);
    EXPECT_NEAR(p.verjetnostVejitve[14][49], 0.89, 1e-12);
    EXPECT_NEAR(p.charMin[0][0], 1.0, 1e-12);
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
    // EXPECT_EQ compares exactly, so the f suffix matters: 0.01f and 0.01 differ once widened to
    // double.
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
    std::vector<Tocka2D> points;
    double x;
    double expectedValue;
};

TEST(ParametriVilgesa, InterpolateTables)
{
    // The first segment has slope 2, so x = 1.5 gives 0 + 2 * 1.5 = 3. Where two inner points
    // share x = 0.5, the segment that starts there wins and gives 3, not 1.
    const Lookup cases[] = {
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
    for (const Lookup& l : cases) {
        Krivulja k;
        k.kontrolneTocke = l.points;
        EXPECT_DOUBLE_EQ(p.interpoliraj(l.x, &k), l.expectedValue)
            << "x = " << l.x << " on " << l.points.size() << " points";
    }
}

// Here g and w are the heights of two flat curves, not table indices.
struct Limit {
    int code;
    double g, w;
    double expectedValue;
};

TEST(ParametriVilgesa, TableLimitsTable)
{
    // Codes 2 to 4 fit 20 times the product of the heights: 0.5 * 0.5, 1 * 0.25 and 0.1 * 0.5 give
    // 5, 5 and 1.
    const Limit cases[] = {
        {0, 0.0, 0.0, 0.5}, {0, 0.0, 0.5, 0.5}, {0, 1.0, 1.0, 1.0},
        {1, 1.0, 0.9, 180.0}, {1, 0.0, 0.3, 0.0},
        {2, 0.5, 0.5, 5.0}, {3, 1.0, 0.25, 5.0}, {4, 0.1, 0.5, 1.0},
        {5, 0.0, 0.0, -180.0}, {5, 0.5, 0.5, 0.0}, {5, 1.0, 1.0, 180.0},
    };
    for (const Limit& l : cases) {
        ParametriVilgesa p;
        // Both arrays are indexed by the code, so their rows must stay in the same order. They
        // point into p and are rebuilt with it for each case.
        Krivulja* curves[6][2] = {
            {&p.verjetnostiVejitveG, &p.verjetnostiVejitveW},
            {&p.kotVejitveG, &p.kotVejitveW},
            {&p.minCharacteristicLengthG, &p.minCharacteristicLengthW},
            {&p.maxCharacteristicLengthG, &p.maxCharacteristicLengthW},
            {&p.lengthScalingG, &p.lengthScalingW},
            {&p.gravimorphismImpactG, &p.gravimorphismImpactW},
        };
        double (*tables[6])[50] = {p.verjetnostVejitve, p.kotVejitve, p.charMin,
                                   p.charMax, p.lengthScaling, p.graviMorfizem};
        *curves[l.code][0] = constant(l.g);
        *curves[l.code][1] = constant(l.w);
        p.preracunajParametra(l.code);
        for (int g : {0, 7, 14})
            for (int w : {0, 25, 49})
                EXPECT_NEAR(tables[l.code][g][w], l.expectedValue, 1e-9)
                    << "code " << l.code << " at [" << g << "][" << w << "]";
    }
}

TEST(ParametriVilgesa, RecomputesOnlyTheNamedCodeAndIgnoresOthers)
{
    ParametriVilgesa p;
    p.kotVejitveG = constant(0.5);
    p.gravimorphismImpactG = constant(1.0);
    p.preracunajParametra(1);
    EXPECT_NEAR(p.kotVejitve[3][3], 90.0, 1e-12);
    EXPECT_NEAR(p.graviMorfizem[3][3], 0.0, 1e-12); // code 5 still stale

    ParametriVilgesa before(p);
    // With G at 1, a W of 0 would turn the entries from 0 to -180 if either unknown code rebuilt
    // this table.
    p.gravimorphismImpactW = constant(0.0);
    p.preracunajParametra(6);
    p.preracunajParametra(-1);
    for (int g = 0; g < 15; ++g)
        for (int w = 0; w < 50; ++w)
            ASSERT_EQ(p.graviMorfizem[g][w], before.graviMorfizem[g][w]);

    p.recalculateRelativeParams();
    EXPECT_NEAR(p.graviMorfizem[3][3], -180.0, 1e-12);
}

TEST(ParametriVilgesa, EmptyAndSinglePointCurvesGiveFiniteTables)
{
    ParametriVilgesa p;
    p.lengthScalingG.kontrolneTocke.clear();
    p.lengthScalingW = curve({{0.3, 0.5}});
    p.recalculateRelativeParams();
    // An empty curve reads as 0, which makes the product 0; the exact comparison also rejects NaN.
    EXPECT_EQ(p.lengthScaling[4][4], 0.0);
    p.lengthScalingG = curve({{0.3, 0.5}});
    p.preracunajParametra(4);
    // A single point reads as 0.5 at any x, so the result is 20 * 0.5 * 0.5 = 5.
    EXPECT_DOUBLE_EQ(p.lengthScaling[4][4], 5.0);
}

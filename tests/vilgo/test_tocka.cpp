/*
 * Checks vector arithmetic on Tocka and the storage and scaling of Matrika. The matrix tests fill
 * the element array directly and then read it under its other names, so they depend on all views
 * sharing one column-by-column layout.
 */
#include "vilgo/matrika.h"
#include "vilgo/tocka.h"

#include <gtest/gtest.h>

using vilgo::Matrika;
using vilgo::Tocka;

TEST(Tocka, CrossProductFollowsTheRightHandRule)
{
    Tocka z = Tocka::vektorskiProd(Tocka(1, 0, 0), Tocka(0, 1, 0));
    EXPECT_EQ(z.x, 0.0f);
    EXPECT_EQ(z.y, 0.0f);
    EXPECT_EQ(z.z, 1.0f);
    Tocka mz = Tocka::vektorskiProd(Tocka(0, 1, 0), Tocka(1, 0, 0));
    EXPECT_EQ(mz.z, -1.0f);
    Tocka y = Tocka::vektorskiProd(Tocka(0, 0, 1), Tocka(1, 0, 0));
    EXPECT_EQ(y.y, 1.0f);
}

TEST(Tocka, ArithmeticLengthAndNormalize)
{
    Tocka a(3, 0, 4);
    EXPECT_FLOAT_EQ(a.dolzina(), 5.0f);
    EXPECT_FLOAT_EQ(a.skalarniProdukt(Tocka(1, 2, 3)), 15.0f);
    Tocka s = a + Tocka(1, 1, 1) - Tocka(0, 2, 0);
    EXPECT_FLOAT_EQ(s.x, 4.0f);
    EXPECT_FLOAT_EQ(s.y, -1.0f);
    EXPECT_FLOAT_EQ(s.z, 5.0f);
    Tocka m = a * 2.0f;
    EXPECT_FLOAT_EQ(m.z, 8.0f);

    a.normalize();
    EXPECT_FLOAT_EQ(a.x, 0.6f);
    EXPECT_FLOAT_EQ(a.y, 0.0f);
    EXPECT_FLOAT_EQ(a.z, 0.8f);
}

TEST(Tocka, NormalizingTheZeroVectorLeavesZeros)
{
    // Dividing by a length of 0 would give NaN, which equals nothing, so these checks would fail.
    Tocka n(0, 0, 0);
    n.normalize();
    EXPECT_EQ(n.x, 0.0f);
    EXPECT_EQ(n.y, 0.0f);
    EXPECT_EQ(n.z, 0.0f);
}

TEST(Matrika, ScalingLeavesTheFourthRow)
{
    Matrika m;
    // Elements 0, 5, 10 and 15 form the diagonal, which makes this the identity.
    for (int i = 0; i < 16; ++i)
        m.el[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    // Mirrored places tell rows from columns: a14 in the first row doubles from 3 to 6, while a41
    // in the fourth row keeps its 7.
    m.a41 = 7.0f;
    m.a14 = 3.0f;
    m *= 2.0f;
    EXPECT_EQ(m.a11, 2.0f);
    EXPECT_EQ(m.a22, 2.0f);
    EXPECT_EQ(m.a33, 2.0f);
    EXPECT_EQ(m.a44, 1.0f);
    EXPECT_EQ(m.a41, 7.0f);
    EXPECT_EQ(m.a14, 6.0f);
}

TEST(Matrika, NamedElementsArrayAndColumnsShareStorage)
{
    Matrika m;
    for (int i = 0; i < 16; ++i)
        m.el[i] = float(i);
    EXPECT_EQ(m.a21, 1.0f);  // down the first column first
    EXPECT_EQ(m.a12, 4.0f);
    EXPECT_EQ(m.a34, 14.0f);
    EXPECT_EQ(m.m4x4[1][0], 4.0f); // [column][row]
    EXPECT_EQ(m.m4x4[2][3], 11.0f);
    EXPECT_EQ(m.a43, 11.0f);
}

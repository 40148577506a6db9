// The recursive generator, witnessed through the geometry export of a frame.
#include "crs.h"
#include "support/gltest.h"

#include "vilgo/vilgo.h"

#include <cstdlib>

using vilgo::Tocka;
using vilgo::Vilgo;

namespace {

class Generator : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        v = std::make_unique<Vilgo>();
        v->createKvadraticnePloskve();
        ASSERT_NE(v->pogled.kvadraticnePloskve, nullptr);
    }
    void TearDown() override
    {
        v.reset();
        GlTest::TearDown();
    }

    std::vector<Record> frame(const char* name = "drevo.crs") { return exportFrame(*v, folder, name); }

    QTemporaryDir folder;
    std::unique_ptr<Vilgo> v;
};

const double W = 0.01; // default branch width per strand

double radius(const Record& z, bool top)
{
    Tocka s = top ? topCentre(z) : bottomCentre(z);
    Tocka p = top ? z.top(0) : z.bottom(0);
    return (p - s).dolzina();
}

// The first record of the given kind and id at index `from` or later.
int find(const std::vector<Record>& z, char type, int id, int from = 0)
{
    for (int i = from; i < static_cast<int>(z.size()); ++i)
        if (z[i].type == type && z[i].id == id)
            return i;
    return -1;
}

} // namespace

TEST_F(Generator, SplitOfTheDefaultRoot)
{
    Vilgo& t = *v;
    int main, side;
    double mainAngle, sideAngle;
    t.postaviPrivzeteLastnostiVilgesa();
    t.deliVejo(0, 0, 1000, main, side, mainAngle, sideAngle);
    EXPECT_EQ(main, 750);
    EXPECT_EQ(side, 250);
    EXPECT_DOUBLE_EQ(mainAngle, 11.25);
    EXPECT_DOUBLE_EQ(sideAngle, 33.75);

    // Two strands always split into one and one, whatever the share.
    for (double share : {0.5, 0.75, 1.0}) {
        t.pd.verjetnostVejitve[3][3] = share;
        t.deliVejo(3, 3, 2, main, side, mainAngle, sideAngle);
        EXPECT_EQ(main, 1) << share;
        EXPECT_EQ(side, 1) << share;
    }
}

TEST_F(Generator, SplitOfSharesNoTableHoldsStaysWithinTheStrands)
{
    // Only a table written by hand holds such shares; the counts must still
    // come out whole and add up (a share that is not a number once reached
    // an undefined conversion to int).
    Vilgo& t = *v;
    t.postaviPrivzeteLastnostiVilgesa();
    struct Case { double share; int main; };
    const Case cases[] = {
        {std::nan(""), 0}, {HUGE_VAL, 1000}, {-HUGE_VAL, 0}, {1e300, 1000}, {-1e300, 0}, {2.0, 1000}, {-3.0, 0},
    };
    for (const Case& p : cases) {
        t.pd.verjetnostVejitve[2][5] = p.share;
        int main = -7, side = -7;
        double mainAngle, sideAngle;
        t.deliVejo(2, 5, 1000, main, side, mainAngle, sideAngle);
        EXPECT_EQ(main, p.main) << p.share;
        EXPECT_EQ(main + side, 1000) << p.share;
    }
}

TEST_F(Generator, DefaultRootAndItsTwoChildrenInTheExport)
{
    std::vector<Record> z = frame();
    ASSERT_GE(z.size(), 3u);

    // The root: 1000 strands, 5 long, straight up from the origin.
    const Record& root = z[0];
    ASSERT_EQ(root.type, 'B');
    EXPECT_EQ(root.id, 0);
    ASSERT_EQ(root.points.size(), 16u);
    Tocka bottom = bottomCentre(root), top = topCentre(root);
    EXPECT_NEAR(bottom.dolzina(), 0.0, 1e-5);
    EXPECT_NEAR(top.x, 0.0, 1e-5);
    EXPECT_NEAR(top.y, 5.0, 1e-5);
    EXPECT_NEAR(top.z, 0.0, 1e-5);
    EXPECT_NEAR(radius(root, false), std::sqrt(1000.0) * W * std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(radius(root, true), std::sqrt(750.0) * W * std::sqrt(2.0), 1e-5);

    // Next comes the minor child: a new branch of 250 strands, one unit long
    // (characteristic length 1 times length scaling 1), turned by the
    // gravicentralism 0.3 * 11.25 and its 33.75 degrees from the vertical.
    const Record& sideBranch = z[1];
    ASSERT_EQ(sideBranch.type, 'B');
    EXPECT_EQ(sideBranch.id, 1);
    EXPECT_NEAR(radius(sideBranch, false), std::sqrt(250.0) * W * std::sqrt(2.0), 1e-5);
    Tocka os = topCentre(sideBranch) - bottomCentre(sideBranch);
    EXPECT_NEAR(os.dolzina(), 1.0, 1e-5);
    EXPECT_NEAR(angleBetween(os, Tocka(0, 1, 0)), 3.375 + 33.75, 1e-3);
    // It grows from inside the parent's top: its base is half the width
    // difference off the trunk axis, in the top's frame turned by the
    // gravicentralism.
    const double shift = (std::sqrt(750.0) - std::sqrt(250.0)) * W * -0.5;
    const double gc = 3.375 * M_PI / 180.0;
    Tocka base = bottomCentre(sideBranch);
    EXPECT_NEAR(base.y, 5.0 + shift * std::sin(gc), 1e-5);
    EXPECT_NEAR(std::hypot(base.x, base.z), std::fabs(shift * std::cos(gc)), 1e-5);

    // The major child continues the trunk after the whole side branch,
    // 7.875 degrees off the vertical (3.375 - 11.25), 750 strands.
    int i = find(z, 'B', 0, 1);
    ASSERT_GT(i, 1);
    for (int k = 1; k < i; ++k)
        EXPECT_NE(z[k].id, 0) << "record " << k;
    const Record& glavna = z[i];
    Tocka osG = topCentre(glavna) - bottomCentre(glavna);
    EXPECT_NEAR(osG.dolzina(), 1.0, 1e-5);
    EXPECT_NEAR(angleBetween(osG, Tocka(0, 1, 0)), 11.25 - 3.375, 1e-3);
}

TEST_F(Generator, BranchIdsAreHandedOutDepthFirst)
{
    std::vector<Record> z = frame();
    int largest = 0;
    for (const Record& r : z) {
        if (r.type != 'B')
            continue;
        // A new side branch takes the next id; a continuing one keeps its own.
        EXPECT_LE(r.id, largest + 1);
        if (r.id > largest)
            largest = r.id;
    }
    EXPECT_GT(largest, 100);
    EXPECT_EQ(v->idVejaNext, largest + 1);
}

TEST_F(Generator, ContinuingSegmentStartsFromThePreviousTopTurnedByAQuarter)
{
    for (bool high : {false, true}) {
        v->pogled.highQualityRendering = high;
        std::vector<Record> z = frame(high ? "v.crs" : "n.crs");
        const int n = high ? 16 : 4;
        ASSERT_GE(z.size(), 2u);
        const Record& root = z[0];
        ASSERT_EQ(root.sideCount(), n);
        // Each segment record holds 4 n point lines, each leaf record 4.
        for (const Record& r : z)
            ASSERT_EQ(r.points.size(), r.type == 'B' ? 4u * n : 4u);

        // Ring points 360 / n degrees apart (a real division).
        Tocka s = bottomCentre(root);
        EXPECT_NEAR(angleBetween(root.bottom(0) - s, root.bottom(1) - s), 360.0 / n, 1e-3);

        int i = find(z, 'B', 0, 1);
        ASSERT_GT(i, 0);
        const Record& glavna = z[i];
        for (int k = 0; k < n; ++k) {
            const Tocka& a = glavna.bottom(k);
            const Tocka& b = root.top((k + n / 4) % n);
            EXPECT_FLOAT_EQ(a.x, b.x) << k;
            EXPECT_FLOAT_EQ(a.y, b.y) << k;
            EXPECT_FLOAT_EQ(a.z, b.z) << k;
        }

        // A side branch's first segment makes its own bottom ring from its
        // base width, centred on its base.
        const Record& sideBranch = z[1];
        EXPECT_EQ(sideBranch.id, 1);
        EXPECT_NEAR(radius(sideBranch, false), std::sqrt(250.0) * W * std::sqrt(2.0), 1e-5);
    }
}

TEST_F(Generator, OneStrandRootDrawsOneSegmentAndItsLeaves)
{
    v->pdPrepared.stVsehZil = 1;
    std::vector<Record> z = frame();
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0].type, 'B');
    EXPECT_EQ(z[0].id, 0);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(z[i].type, 'L');
        EXPECT_EQ(z[i].id, 0);
    }
    // The leaves hang from the tip down the segment, 1 apart (5 / 5).
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(centre(z[1 + i].points).y, 5.0 - i, 1e-4) << i;
}

TEST_F(Generator, NoStrandsDrawsNothing)
{
    for (int n : {0, -3}) {
        v->pdPrepared.stVsehZil = n;
        std::string name = folder.filePath("prazno.crs").toStdString();
        EXPECT_TRUE(frame("prazno.crs").empty());
        EXPECT_TRUE(readFile(name).empty());
    }
}

TEST_F(Generator, CoarsestLevelOfDetailDrawsOnlyTheRootSegment)
{
    v->pogled.lowQuality = 9; // allowed W 1: segments at W 0, leaves from W 2
    std::vector<Record> z = frame();
    EXPECT_EQ(count(z, 'B'), 1);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0].type, 'B');
    // 1000 strands reach W 2 on four twigs of five leaves each.
    EXPECT_EQ(count(z, 'L'), 20);
}

TEST_F(Generator, LevelOfDetailBoundsTheDrawnOrders)
{
    struct Case { int lod; int allowedW; };
    int previous = 1 << 30;
    for (Case p : {Case{0, 50}, Case{3, 7}, Case{5, 5}, Case{8, 2}}) {
        v->pogled.lowQuality = p.lod;
        std::vector<Record> z = frame();
        int b = count(z, 'B');
        EXPECT_GT(b, 0) << p.lod;
        EXPECT_LE(b, previous) << p.lod;
        previous = b;
        // The continuing trunk shows the bound directly: one segment per W.
        if (p.allowedW < 50) {
            EXPECT_EQ(count(z, 'B', 0), p.allowedW) << p.lod;
        }
    }
}

TEST_F(Generator, WireframeExportsSegmentsOnly)
{
    const int segments = count(frame("polno.crs"), 'B');
    v->pogled.wireframe = true;
    std::vector<Record> z = frame("zicno.crs");
    EXPECT_EQ(count(z, 'L'), 0);
    EXPECT_EQ(count(z, 'B'), segments);
    EXPECT_GT(segments, 1000);
}

TEST_F(Generator, FramesWithoutAnimationsAreIdentical)
{
    const std::string a = folder.filePath("a.crs").toStdString();
    const std::string b = folder.filePath("b.crs").toStdString();
    frame("a.crs");
    frame("b.crs");
    const std::string firstText = readFile(a);
    EXPECT_FALSE(firstText.empty());
    EXPECT_EQ(firstText, readFile(b));
}

TEST_F(Generator, WindDrawsTwoRandomNumbersPerSegmentReached)
{
    v->pogled.animateWindSway = true;
    std::vector<Record> z = frame();
    const int next = std::rand();
    // At full detail every segment reached is drawn (all W are below 50).
    const int segments = count(z, 'B');
    ASSERT_GT(segments, 0);
    std::srand(1);
    for (int i = 0; i < 2 * segments; ++i)
        std::rand();
    EXPECT_EQ(next, std::rand());

    // Without the wind no numbers are drawn: the next is the first after srand(1).
    v->pogled.animateWindSway = false;
    frame();
    const int firstRand = std::rand();
    std::srand(1);
    EXPECT_EQ(firstRand, std::rand());
}

TEST_F(Generator, ExtremeValuesAFileMayHoldGiveAWholeFrame)
{
    // Finite, and accepted by the reader, but far beyond any real tree: the
    // frame is still generated without an undefined conversion (the
    // sanitizer build checks every conversion to an integer).
    vilgo::ParametriVilgesa& p = v->pdPrepared;
    p.stVsehZil = 60;
    p.dolzinaDebla = 1e300;
    p.sirinaSteblaNaZilo = 3e38f;
    p.phyllotaxisAngle = -1e300;
    p.graviCentralizem = 1e300;
    p.windSpeed = 1e300;
    p.listSize = 3e38f;
    p.gostotaListov = vilgo::NAJVEC_LISTOV;
    for (vilgo::Krivulja* k : {&p.kotVejitveG, &p.lengthScalingG, &p.gravimorphismImpactG})
        k->kontrolneTocke = {vilgo::Tocka2D(0, 1e150), vilgo::Tocka2D(1, -1e150)};
    p.recalculateRelativeParams();
    v->pogled.animateWindSway = true;
    v->pogled.animateGrow = true;
    v->pogled.starostVilgesa = 0.7;
    std::vector<Record> z = frame("extreme.crs");
    EXPECT_GT(count(z, 'B'), 0);
}

TEST_F(Generator, WindBendsBranchesButNotTheRoot)
{
    std::vector<Record> calm = frame("mirno.crs");
    v->pogled.animateWindSway = true;
    std::vector<Record> wind = frame("veter.crs");
    ASSERT_EQ(calm.size(), wind.size()); // same structure, other positions
    ASSERT_FALSE(calm.empty());
    // The root's steady bend is 0 (identity inverse), but it sways.
    const Record& root = wind[0];
    EXPECT_NEAR(bottomCentre(root).dolzina(), 0.0, 1e-5);
    bool difference = false;
    for (size_t i = 1; i < calm.size() && !difference; ++i)
        difference = (bottomCentre(calm[i]) - bottomCentre(wind[i])).dolzina() > 1e-3;
    EXPECT_TRUE(difference);
}

TEST_F(Generator, GravicentralismOneKeepsTheTrunkUpright)
{
    for (double gc : {1.0, 0.3}) {
        v->pdPrepared.graviCentralizem = gc;
        std::vector<Record> z = frame();
        double most = 0.0;
        for (const Record& r : z)
            if (r.type == 'B' && r.id == 0)
                most = std::max(most, angleBetween(topCentre(r) - bottomCentre(r), Tocka(0, 1, 0)));
        if (gc == 1.0) {
            EXPECT_LT(most, 1e-2);
        } else {
            EXPECT_GT(most, 1.0);
        }
    }
}

TEST_F(Generator, GravimorphismBendsSideBranchesDownButNeverTheRoot)
{
    std::vector<Record> straight = frame("ravno.crs");
    // Both curves at 1: +180 degrees everywhere, toward the ground.
    v->pdPrepared.gravimorphismImpactG.kontrolneTocke = {{0, 1}, {1, 1}};
    v->pdPrepared.gravimorphismImpactW.kontrolneTocke = {{0, 1}, {1, 1}};
    v->pdPrepared.preracunajParametra(5);
    std::vector<Record> curved = frame("ukrivljeno.crs");
    ASSERT_FALSE(curved.empty());
    EXPECT_EQ(curved[0].points.size(), straight[0].points.size());
    for (size_t i = 0; i < straight[0].points.size(); ++i)
        EXPECT_NEAR((straight[0].points[i] - curved[0].points[i]).dolzina(), 0.0, 1e-6);

    // The second segment of the first side branch leans further from the
    // vertical than without gravimorphism.
    auto slopedTerrain = [](const std::vector<Record>& z) {
        int i = find(z, 'B', 1);
        int j = find(z, 'B', 1, i + 1);
        EXPECT_GT(j, i);
        return angleBetween(topCentre(z[j]) - bottomCentre(z[j]), Tocka(0, 1, 0));
    };
    EXPECT_GT(slopedTerrain(curved), slopedTerrain(straight) + 1.0);
}

// The trunk ends past W 49 like every branch: with a split share of 1 it
// loses one strand per split, so 1000 strands would need 999 splits.
TEST_F(Generator, TrunkEndsAtTheLastTableColumn)
{
    v->pdPrepared.verjetnostiVejitveG.kontrolneTocke = {{0, 1}, {1, 1}};
    v->pdPrepared.verjetnostiVejitveW.kontrolneTocke = {{0, 1}, {1, 1}};
    v->pdPrepared.preracunajParametra(0);
    ASSERT_DOUBLE_EQ(v->pdPrepared.verjetnostVejitve[0][49], 1.0);

    EXPECT_TRUE(v->constraint(0, 50, 950));
    EXPECT_FALSE(v->constraint(0, 49, 950));
    EXPECT_TRUE(v->constraint(15, 3, 10));
    EXPECT_TRUE(v->constraint(1, 50, 10));
    EXPECT_TRUE(v->constraint(0, 0, 0));

    for (int lod : {0, 3}) {
        v->pogled.lowQuality = lod;
        std::vector<Record> z = frame();
        std::vector<const Record*> trunk;
        for (const Record& r : z)
            if (r.type == 'B' && r.id == 0)
                trunk.push_back(&r);
        // No leaves on the trunk: it never comes down to one strand.
        EXPECT_EQ(count(z, 'L', 0), 0) << lod;
        if (lod == 0) {
            ASSERT_EQ(trunk.size(), 50u); // W 0 .. 49
            // The last one carries 951 strands, 950 at its top.
            EXPECT_NEAR(radius(*trunk.back(), false), std::sqrt(951.0) * W * std::sqrt(2.0), 1e-5);
            EXPECT_NEAR(radius(*trunk.back(), true), std::sqrt(950.0) * W * std::sqrt(2.0), 1e-5);
        }
    }
}

TEST_F(Generator, SideBranchPastTheOrdersDrawsNothing)
{
    v->postaviPrivzeteLastnostiVilgesa();
    for (int g : {15, 1}) {
        int w = (g == 15) ? 3 : 50;
        std::string name = folder.filePath("veja.crs").toStdString();
        v->serializatorDelckovVilgesa.exportingToPoints = true;
        v->serializatorDelckovVilgesa.zacniSerializacijo(name, 4);
        vilgo::Matrika e;
        for (int i = 0; i < 16; ++i)
            e.el[i] = (i % 5 == 0) ? 1.0f : 0.0f;
        v->vilgca(5, g, w, 1.0, 1.0, e, e, nullptr, 7);
        v->serializatorDelckovVilgesa.koncajSerializacijo();
        EXPECT_TRUE(readFile(name).empty()) << g;
    }
}

TEST_F(Generator, ColourByOrder)
{
    struct Case { int g, w; float r, gr, b; };
    v->postaviPrivzeteLastnostiVilgesa();
    for (Case p : {Case{0, 0, 0.0f, 0.0f, 0.2f}, Case{0, 4, 0.0f, 0.4f, 0.2f},
                     Case{1, 3, 0.1f, 0.3f, 1.0f}}) {
        glColor3f(0.7f, 0.7f, 0.7f);
        v->dolociBarvo(p.g, p.w, true);
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        EXPECT_NEAR(c[0], p.r, 1e-6);
        EXPECT_NEAR(c[1], p.gr, 1e-6);
        EXPECT_NEAR(c[2], p.b, 1e-6);
    }

    // Highlighted ranges: only inside them, and never with the ranges at -1.
    auto colour = [&](int g, int w) {
        v->dolociBarvo(g, w, false);
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        return std::vector<float>(c, c + 3);
    };
    const std::vector<float> white{1, 1, 1}, highlighted{0, 1, 1};
    for (int g = 0; g < 15; ++g)
        for (int w = 0; w < 50; w += 7)
            EXPECT_EQ(colour(g, w), white);
    v->pogled.barvajGMin = 2;
    v->pogled.barvajGMax = 3;
    EXPECT_EQ(colour(2, 40), highlighted);
    EXPECT_EQ(colour(3, 0), highlighted);
    EXPECT_EQ(colour(4, 0), white);
    v->pogled.barvajGMin = v->pogled.barvajGMax = -1;
    v->pogled.barvajWMin = 5;
    v->pogled.barvajWMax = 5;
    EXPECT_EQ(colour(9, 5), highlighted);
    EXPECT_EQ(colour(9, 6), white);
}

TEST_F(Generator, InverseMatrixUpdateIsTheGlProduct)
{
    v->postaviPrivzeteLastnostiVilgesa();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(3, 4, 5); // the caller's matrix stays as it was
    std::array<float, 16> before = gl->modelview();

    vilgo::Matrika m;
    for (int i = 0; i < 16; ++i)
        m.el[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    Tocka os(1, 0, 0), wind(0, 0, 1);
    v->priraviInverznoMatriko(m, 20.0, os, 5.0, 30.0, 10.0, wind);
    EXPECT_EQ(gl->modelview(), before);

    // R(-wind) R(-branching) R(-gravicentralism) R(-phyllotaxis) R(-gravimorphism)
    glLoadIdentity();
    glRotatef(-10, 0, 0, 1);
    glRotatef(-30, 0, 0, 1);
    glRotatef(-5, 0, 0, 1);
    glRotatef(-85, 0, 1, 0);
    glRotatef(-20, 1, 0, 0);
    std::array<float, 16> expectedValue = gl->modelview();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.el[i], expectedValue[i], 1e-6) << i;
}

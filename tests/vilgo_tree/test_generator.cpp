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
        ASSERT_TRUE(mapa.isValid());
        v = std::make_unique<Vilgo>();
        v->createKvadraticnePloskve();
        ASSERT_NE(v->pogled.kvadraticnePloskve, nullptr);
    }
    void TearDown() override
    {
        v.reset();
        GlTest::TearDown();
    }

    std::vector<Zapis> okvir(const char* ime = "drevo.crs") { return izvoziOkvir(*v, mapa, ime); }

    QTemporaryDir mapa;
    std::unique_ptr<Vilgo> v;
};

const double W = 0.01; // default branch width per strand

double polmer(const Zapis& z, bool vrh)
{
    Tocka s = vrh ? sredinaVrha(z) : sredinaDna(z);
    Tocka p = vrh ? z.vrh(0) : z.dno(0);
    return (p - s).dolzina();
}

// The first record of the given kind and id after index od.
int najdi(const std::vector<Zapis>& z, char tip, int id, int od = 0)
{
    for (int i = od; i < static_cast<int>(z.size()); ++i)
        if (z[i].tip == tip && z[i].id == id)
            return i;
    return -1;
}

} // namespace

TEST_F(Generator, SplitOfTheDefaultRoot)
{
    Vilgo& t = *v;
    int glavno, stransko;
    double kotGlavno, kotStransko;
    t.postaviPrivzeteLastnostiVilgesa();
    t.deliVejo(0, 0, 1000, glavno, stransko, kotGlavno, kotStransko);
    EXPECT_EQ(glavno, 750);
    EXPECT_EQ(stransko, 250);
    EXPECT_DOUBLE_EQ(kotGlavno, 11.25);
    EXPECT_DOUBLE_EQ(kotStransko, 33.75);

    // Two strands always split into one and one, whatever the share.
    for (double delez : {0.5, 0.75, 1.0}) {
        t.pd.verjetnostVejitve[3][3] = delez;
        t.deliVejo(3, 3, 2, glavno, stransko, kotGlavno, kotStransko);
        EXPECT_EQ(glavno, 1) << delez;
        EXPECT_EQ(stransko, 1) << delez;
    }
}

TEST_F(Generator, SplitOfSharesNoTableHoldsStaysWithinTheStrands)
{
    // Only a table written by hand holds such shares; the counts must still
    // come out whole and add up (a share that is not a number once reached
    // an undefined conversion to int).
    Vilgo& t = *v;
    t.postaviPrivzeteLastnostiVilgesa();
    struct Primer { double delez; int glavno; };
    const Primer primeri[] = {
        {std::nan(""), 0}, {HUGE_VAL, 1000}, {-HUGE_VAL, 0}, {1e300, 1000}, {-1e300, 0}, {2.0, 1000}, {-3.0, 0},
    };
    for (const Primer& p : primeri) {
        t.pd.verjetnostVejitve[2][5] = p.delez;
        int glavno = -7, stransko = -7;
        double kotGlavno, kotStransko;
        t.deliVejo(2, 5, 1000, glavno, stransko, kotGlavno, kotStransko);
        EXPECT_EQ(glavno, p.glavno) << p.delez;
        EXPECT_EQ(glavno + stransko, 1000) << p.delez;
    }
}

TEST_F(Generator, DefaultRootAndItsTwoChildrenInTheExport)
{
    std::vector<Zapis> z = okvir();
    ASSERT_GE(z.size(), 3u);

    // The root: 1000 strands, 5 long, straight up from the origin.
    const Zapis& koren = z[0];
    ASSERT_EQ(koren.tip, 'B');
    EXPECT_EQ(koren.id, 0);
    ASSERT_EQ(koren.tocke.size(), 16u);
    Tocka dno = sredinaDna(koren), vrh = sredinaVrha(koren);
    EXPECT_NEAR(dno.dolzina(), 0.0, 1e-5);
    EXPECT_NEAR(vrh.x, 0.0, 1e-5);
    EXPECT_NEAR(vrh.y, 5.0, 1e-5);
    EXPECT_NEAR(vrh.z, 0.0, 1e-5);
    EXPECT_NEAR(polmer(koren, false), std::sqrt(1000.0) * W * std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(polmer(koren, true), std::sqrt(750.0) * W * std::sqrt(2.0), 1e-5);

    // Next comes the minor child: a new branch of 250 strands, one unit long
    // (characteristic length 1 times length scaling 1), turned by the
    // gravicentralism 0.3 * 11.25 and its 33.75 degrees from the vertical.
    const Zapis& stranska = z[1];
    ASSERT_EQ(stranska.tip, 'B');
    EXPECT_EQ(stranska.id, 1);
    EXPECT_NEAR(polmer(stranska, false), std::sqrt(250.0) * W * std::sqrt(2.0), 1e-5);
    Tocka os = sredinaVrha(stranska) - sredinaDna(stranska);
    EXPECT_NEAR(os.dolzina(), 1.0, 1e-5);
    EXPECT_NEAR(kotMed(os, Tocka(0, 1, 0)), 3.375 + 33.75, 1e-3);
    // It grows from inside the parent's top: its base is half the width
    // difference off the trunk axis, in the top's frame turned by the
    // gravicentralism.
    const double pomik = (std::sqrt(750.0) - std::sqrt(250.0)) * W * -0.5;
    const double gc = 3.375 * M_PI / 180.0;
    Tocka osnova = sredinaDna(stranska);
    EXPECT_NEAR(osnova.y, 5.0 + pomik * std::sin(gc), 1e-5);
    EXPECT_NEAR(std::hypot(osnova.x, osnova.z), std::fabs(pomik * std::cos(gc)), 1e-5);

    // The major child continues the trunk after the whole side branch,
    // 7.875 degrees off the vertical (3.375 - 11.25), 750 strands.
    int i = najdi(z, 'B', 0, 1);
    ASSERT_GT(i, 1);
    for (int k = 1; k < i; ++k)
        EXPECT_NE(z[k].id, 0) << "record " << k;
    const Zapis& glavna = z[i];
    Tocka osG = sredinaVrha(glavna) - sredinaDna(glavna);
    EXPECT_NEAR(osG.dolzina(), 1.0, 1e-5);
    EXPECT_NEAR(kotMed(osG, Tocka(0, 1, 0)), 11.25 - 3.375, 1e-3);
}

TEST_F(Generator, BranchIdsAreHandedOutDepthFirst)
{
    std::vector<Zapis> z = okvir();
    int najvecji = 0;
    for (const Zapis& r : z) {
        if (r.tip != 'B')
            continue;
        // A new side branch takes the next id; a continuing one keeps its own.
        EXPECT_LE(r.id, najvecji + 1);
        if (r.id > najvecji)
            najvecji = r.id;
    }
    EXPECT_GT(najvecji, 100);
    EXPECT_EQ(v->idVejaNext, najvecji + 1);
}

TEST_F(Generator, ContinuingSegmentStartsFromThePreviousTopTurnedByAQuarter)
{
    for (bool visoka : {false, true}) {
        v->pogled.highQualityRendering = visoka;
        std::vector<Zapis> z = okvir(visoka ? "v.crs" : "n.crs");
        const int n = visoka ? 16 : 4;
        ASSERT_GE(z.size(), 2u);
        const Zapis& koren = z[0];
        ASSERT_EQ(koren.stStranic(), n);
        // Each segment record holds 4 n point lines, each leaf record 4.
        for (const Zapis& r : z)
            ASSERT_EQ(r.tocke.size(), r.tip == 'B' ? 4u * n : 4u);

        // Ring points 360 / n degrees apart (a real division).
        Tocka s = sredinaDna(koren);
        EXPECT_NEAR(kotMed(koren.dno(0) - s, koren.dno(1) - s), 360.0 / n, 1e-3);

        int i = najdi(z, 'B', 0, 1);
        ASSERT_GT(i, 0);
        const Zapis& glavna = z[i];
        for (int k = 0; k < n; ++k) {
            const Tocka& a = glavna.dno(k);
            const Tocka& b = koren.vrh((k + n / 4) % n);
            EXPECT_FLOAT_EQ(a.x, b.x) << k;
            EXPECT_FLOAT_EQ(a.y, b.y) << k;
            EXPECT_FLOAT_EQ(a.z, b.z) << k;
        }

        // A side branch's first segment makes its own bottom ring from its
        // base width, centred on its base.
        const Zapis& stranska = z[1];
        EXPECT_EQ(stranska.id, 1);
        EXPECT_NEAR(polmer(stranska, false), std::sqrt(250.0) * W * std::sqrt(2.0), 1e-5);
    }
}

TEST_F(Generator, OneStrandRootDrawsOneSegmentAndItsLeaves)
{
    v->pdPrepared.stVsehZil = 1;
    std::vector<Zapis> z = okvir();
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0].tip, 'B');
    EXPECT_EQ(z[0].id, 0);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(z[i].tip, 'L');
        EXPECT_EQ(z[i].id, 0);
    }
    // The leaves hang from the tip down the segment, 1 apart (5 / 5).
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(sredina(z[1 + i].tocke).y, 5.0 - i, 1e-4) << i;
}

TEST_F(Generator, NoStrandsDrawsNothing)
{
    for (int n : {0, -3}) {
        v->pdPrepared.stVsehZil = n;
        std::string ime = mapa.filePath("prazno.crs").toStdString();
        EXPECT_TRUE(okvir("prazno.crs").empty());
        EXPECT_TRUE(preberiDatoteko(ime).empty());
    }
}

TEST_F(Generator, CoarsestLevelOfDetailDrawsOnlyTheRootSegment)
{
    v->pogled.lowQuality = 9; // allowed W 1: segments at W 0, leaves from W 2
    std::vector<Zapis> z = okvir();
    EXPECT_EQ(prestej(z, 'B'), 1);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0].tip, 'B');
    // 1000 strands reach W 2 on four twigs of five leaves each.
    EXPECT_EQ(prestej(z, 'L'), 20);
}

TEST_F(Generator, LevelOfDetailBoundsTheDrawnOrders)
{
    struct Primer { int lod; int dopustniW; };
    int prejsnji = 1 << 30;
    for (Primer p : {Primer{0, 50}, Primer{3, 7}, Primer{5, 5}, Primer{8, 2}}) {
        v->pogled.lowQuality = p.lod;
        std::vector<Zapis> z = okvir();
        int b = prestej(z, 'B');
        EXPECT_GT(b, 0) << p.lod;
        EXPECT_LE(b, prejsnji) << p.lod;
        prejsnji = b;
        // The continuing trunk shows the bound directly: one segment per W.
        if (p.dopustniW < 50) {
            EXPECT_EQ(prestej(z, 'B', 0), p.dopustniW) << p.lod;
        }
    }
}

TEST_F(Generator, WireframeExportsSegmentsOnly)
{
    const int segmentov = prestej(okvir("polno.crs"), 'B');
    v->pogled.wireframe = true;
    std::vector<Zapis> z = okvir("zicno.crs");
    EXPECT_EQ(prestej(z, 'L'), 0);
    EXPECT_EQ(prestej(z, 'B'), segmentov);
    EXPECT_GT(segmentov, 1000);
}

TEST_F(Generator, FramesWithoutAnimationsAreIdentical)
{
    const std::string a = mapa.filePath("a.crs").toStdString();
    const std::string b = mapa.filePath("b.crs").toStdString();
    okvir("a.crs");
    okvir("b.crs");
    const std::string prva = preberiDatoteko(a);
    EXPECT_FALSE(prva.empty());
    EXPECT_EQ(prva, preberiDatoteko(b));
}

TEST_F(Generator, WindDrawsTwoRandomNumbersPerSegmentReached)
{
    v->pogled.animateWindSway = true;
    std::vector<Zapis> z = okvir();
    const int next = std::rand();
    // At full detail every segment reached is drawn (all W are below 50).
    const int segmentov = prestej(z, 'B');
    ASSERT_GT(segmentov, 0);
    std::srand(1);
    for (int i = 0; i < 2 * segmentov; ++i)
        std::rand();
    EXPECT_EQ(next, std::rand());

    // Without the wind no numbers are drawn: the next is the first after srand(1).
    v->pogled.animateWindSway = false;
    okvir();
    const int prvo = std::rand();
    std::srand(1);
    EXPECT_EQ(prvo, std::rand());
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
    std::vector<Zapis> z = okvir("extreme.crs");
    EXPECT_GT(prestej(z, 'B'), 0);
}

TEST_F(Generator, WindBendsBranchesButNotTheRoot)
{
    std::vector<Zapis> mirno = okvir("mirno.crs");
    v->pogled.animateWindSway = true;
    std::vector<Zapis> veter = okvir("veter.crs");
    ASSERT_EQ(mirno.size(), veter.size()); // same structure, other positions
    ASSERT_FALSE(mirno.empty());
    // The root's steady bend is 0 (identity inverse), but it sways.
    const Zapis& koren = veter[0];
    EXPECT_NEAR(sredinaDna(koren).dolzina(), 0.0, 1e-5);
    bool razlika = false;
    for (size_t i = 1; i < mirno.size() && !razlika; ++i)
        razlika = (sredinaDna(mirno[i]) - sredinaDna(veter[i])).dolzina() > 1e-3;
    EXPECT_TRUE(razlika);
}

TEST_F(Generator, GravicentralismOneKeepsTheTrunkUpright)
{
    for (double gc : {1.0, 0.3}) {
        v->pdPrepared.graviCentralizem = gc;
        std::vector<Zapis> z = okvir();
        double najvec = 0.0;
        for (const Zapis& r : z)
            if (r.tip == 'B' && r.id == 0)
                najvec = std::max(najvec, kotMed(sredinaVrha(r) - sredinaDna(r), Tocka(0, 1, 0)));
        if (gc == 1.0) {
            EXPECT_LT(najvec, 1e-2);
        } else {
            EXPECT_GT(najvec, 1.0);
        }
    }
}

TEST_F(Generator, GravimorphismBendsSideBranchesDownButNeverTheRoot)
{
    std::vector<Zapis> ravno = okvir("ravno.crs");
    // Both curves at 1: +180 degrees everywhere, toward the ground.
    v->pdPrepared.gravimorphismImpactG.kontrolneTocke = {{0, 1}, {1, 1}};
    v->pdPrepared.gravimorphismImpactW.kontrolneTocke = {{0, 1}, {1, 1}};
    v->pdPrepared.preracunajParametra(5);
    std::vector<Zapis> ukrivljeno = okvir("ukrivljeno.crs");
    ASSERT_FALSE(ukrivljeno.empty());
    EXPECT_EQ(ukrivljeno[0].tocke.size(), ravno[0].tocke.size());
    for (size_t i = 0; i < ravno[0].tocke.size(); ++i)
        EXPECT_NEAR((ravno[0].tocke[i] - ukrivljeno[0].tocke[i]).dolzina(), 0.0, 1e-6);

    // The second segment of the first side branch leans further from the
    // vertical than without gravimorphism.
    auto nagib = [](const std::vector<Zapis>& z) {
        int i = najdi(z, 'B', 1);
        int j = najdi(z, 'B', 1, i + 1);
        EXPECT_GT(j, i);
        return kotMed(sredinaVrha(z[j]) - sredinaDna(z[j]), Tocka(0, 1, 0));
    };
    EXPECT_GT(nagib(ukrivljeno), nagib(ravno) + 1.0);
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
        std::vector<Zapis> z = okvir();
        std::vector<const Zapis*> deblo;
        for (const Zapis& r : z)
            if (r.tip == 'B' && r.id == 0)
                deblo.push_back(&r);
        // No leaves on the trunk: it never comes down to one strand.
        EXPECT_EQ(prestej(z, 'L', 0), 0) << lod;
        if (lod == 0) {
            ASSERT_EQ(deblo.size(), 50u); // W 0 .. 49
            // The last one carries 951 strands, 950 at its top.
            EXPECT_NEAR(polmer(*deblo.back(), false), std::sqrt(951.0) * W * std::sqrt(2.0), 1e-5);
            EXPECT_NEAR(polmer(*deblo.back(), true), std::sqrt(950.0) * W * std::sqrt(2.0), 1e-5);
        }
    }
}

TEST_F(Generator, SideBranchPastTheOrdersDrawsNothing)
{
    v->postaviPrivzeteLastnostiVilgesa();
    for (int g : {15, 1}) {
        int w = (g == 15) ? 3 : 50;
        std::string ime = mapa.filePath("veja.crs").toStdString();
        v->serializatorDelckovVilgesa.exportingToPoints = true;
        v->serializatorDelckovVilgesa.zacniSerializacijo(ime, 4);
        vilgo::Matrika e;
        for (int i = 0; i < 16; ++i)
            e.el[i] = (i % 5 == 0) ? 1.0f : 0.0f;
        v->vilgca(5, g, w, 1.0, 1.0, e, e, nullptr, 7);
        v->serializatorDelckovVilgesa.koncajSerializacijo();
        EXPECT_TRUE(preberiDatoteko(ime).empty()) << g;
    }
}

TEST_F(Generator, ColourByOrder)
{
    struct Primer { int g, w; float r, gr, b; };
    v->postaviPrivzeteLastnostiVilgesa();
    for (Primer p : {Primer{0, 0, 0.0f, 0.0f, 0.2f}, Primer{0, 4, 0.0f, 0.4f, 0.2f},
                     Primer{1, 3, 0.1f, 0.3f, 1.0f}}) {
        glColor3f(0.7f, 0.7f, 0.7f);
        v->dolociBarvo(p.g, p.w, true);
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        EXPECT_NEAR(c[0], p.r, 1e-6);
        EXPECT_NEAR(c[1], p.gr, 1e-6);
        EXPECT_NEAR(c[2], p.b, 1e-6);
    }

    // Highlighted ranges: only inside them, and never with the ranges at -1.
    auto barva = [&](int g, int w) {
        v->dolociBarvo(g, w, false);
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        return std::vector<float>(c, c + 3);
    };
    const std::vector<float> bela{1, 1, 1}, poudarjena{0, 1, 1};
    for (int g = 0; g < 15; ++g)
        for (int w = 0; w < 50; w += 7)
            EXPECT_EQ(barva(g, w), bela);
    v->pogled.barvajGMin = 2;
    v->pogled.barvajGMax = 3;
    EXPECT_EQ(barva(2, 40), poudarjena);
    EXPECT_EQ(barva(3, 0), poudarjena);
    EXPECT_EQ(barva(4, 0), bela);
    v->pogled.barvajGMin = v->pogled.barvajGMax = -1;
    v->pogled.barvajWMin = 5;
    v->pogled.barvajWMax = 5;
    EXPECT_EQ(barva(9, 5), poudarjena);
    EXPECT_EQ(barva(9, 6), bela);
}

TEST_F(Generator, InverseMatrixUpdateIsTheGlProduct)
{
    v->postaviPrivzeteLastnostiVilgesa();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(3, 4, 5); // the caller's matrix stays as it was
    std::array<float, 16> prej = gl->modelview();

    vilgo::Matrika m;
    for (int i = 0; i < 16; ++i)
        m.el[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    Tocka os(1, 0, 0), veter(0, 0, 1);
    v->priraviInverznoMatriko(m, 20.0, os, 5.0, 30.0, 10.0, veter);
    EXPECT_EQ(gl->modelview(), prej);

    // R(-wind) R(-branching) R(-gravicentralism) R(-phyllotaxis) R(-gravimorphism)
    glLoadIdentity();
    glRotatef(-10, 0, 0, 1);
    glRotatef(-30, 0, 0, 1);
    glRotatef(-5, 0, 0, 1);
    glRotatef(-85, 0, 1, 0);
    glRotatef(-20, 1, 0, 0);
    std::array<float, 16> pricakovano = gl->modelview();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.el[i], pricakovano[i], 1e-6) << i;
}

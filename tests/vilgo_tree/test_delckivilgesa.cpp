// Drawing primitives: what a segment and a leaf draw (read back through GL
// feedback) and where each leaf arrangement puts its leaves (read back
// through the export, which is written under each leaf's own matrix).
#include "crs.h"
#include "support/gltest.h"

#include "vilgo/delckivilgesa.h"

using vilgo::DelckiVilgesa;
using vilgo::Pogled;
using vilgo::SerializatorDelckovVilgesa;
using vilgo::Tocka;

namespace {

// What one feedback pass recorded: how many polygons, lines and points GL would have drawn.
struct Povratno
{
    int mnogokotnikov = 0;
    int crt = 0;
    int tock = 0;
    std::vector<std::array<float, 4>> barve; // of every vertex
};

// Sets up the drawing object with its view, exporter and quadric, and offers two ways to see what
// it draws: listi() through the export file, povratno() through GL feedback.
class Delcki : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        ASSERT_TRUE(mapa.isValid());
        pogled.createKvadraticnePloskve();
        ASSERT_NE(pogled.kvadraticnePloskve, nullptr);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Far wider than anything drawn here, because geometry clipped away would be missing from
        // the feedback counts.
        glOrtho(-10, 10, -10, 10, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override
    {
        // The quadric needs freeing by hand, and that happens before the base class tears down.
        gluDeleteQuadric(pogled.kvadraticnePloskve);
        GlTest::TearDown();
    }

    // The leaves of one twig at the origin, as export records.
    std::vector<Zapis> listi(int tip, int n, double globina = 1.0, double velikost = 0.1,
                             Tocka veter = Tocka(0, 0, 0))
    {
        const std::string ime = mapa.filePath("listi.crs").toStdString();
        // On for this drawing only, so that later feedback passes do not export.
        serializator.exportingToPoints = true;
        serializator.zacniSerializacijo(ime, 4);
        // With an identity matrix the exported points are relative to the start of the twig.
        glLoadIdentity();
        delcki.narisiListe(tip, velikost, globina, n, veter, 4);
        // The export has to be finished before the file is read back, or records could still be
        // missing.
        serializator.koncajSerializacijo();
        serializator.exportingToPoints = false;
        std::string napaka;
        std::vector<Zapis> z = preberiCrs(ime, &napaka);
        EXPECT_EQ(napaka, "");
        for (const Zapis& r : z) {
            EXPECT_EQ(r.tip, 'L');
            EXPECT_EQ(r.id, 4);
            EXPECT_EQ(r.tocke.size(), 4u);
        }
        return z;
    }

    // Runs risi in feedback mode, where GL writes transformed vertices into a buffer instead of
    // drawing pixels, and then walks through the recorded tokens.
    template <typename F>
    Povratno povratno(F risi)
    {
        std::vector<GLfloat> buf(1 << 16);
        // GL wants the buffer before feedback mode is entered. In this format a vertex is seven
        // floats: x, y, z and four colour values.
        glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR, buf.data());
        glRenderMode(GL_FEEDBACK);
        glLoadIdentity();
        risi();
        // Leaving feedback mode returns the number of floats written. It is negative if the buffer
        // was too small, and then the loop below does not run and the counts stay 0.
        const int n = glRenderMode(GL_RENDER);
        Povratno p;
        // Steps over k vertices of seven floats and keeps the colour, which starts at the fourth.
        auto oglisca = [&](int& i, int k) {
            for (int j = 0; j < k; ++j, i += 7)
                p.barve.push_back({buf[i + 3], buf[i + 4], buf[i + 5], buf[i + 6]});
        };
        for (int i = 0; i < n;) {
            const int zeton = static_cast<int>(buf[i++]);
            if (zeton == GL_POLYGON_TOKEN) {
                // Only polygons carry a vertex count after the token; lines have two vertices and
                // points one.
                const int k = static_cast<int>(buf[i++]);
                ++p.mnogokotnikov;
                oglisca(i, k);
            } else if (zeton == GL_LINE_TOKEN || zeton == GL_LINE_RESET_TOKEN) {
                ++p.crt;
                oglisca(i, 2);
            } else if (zeton == GL_POINT_TOKEN) {
                ++p.tock;
                oglisca(i, 1);
            } else if (zeton == GL_PASS_THROUGH_TOKEN) {
                ++i;
            } else {
                // The length of an unknown entry is not known, so the walk cannot go on behind it.
                ADD_FAILURE() << "unexpected feedback token " << zeton;
                break;
            }
        }
        return p;
    }

    QTemporaryDir mapa;
    Pogled pogled;
    SerializatorDelckovVilgesa serializator;
    // Declared after the view and the exporter, because members are initialised in this order and
    // it is built from both.
    DelckiVilgesa delcki{pogled, serializator};
};

// Leaf geometry from its four corners.
Tocka normala(const Zapis& z)
{
    // The cross product of the two diagonals. Its sign follows the order of the corners, which
    // lets a test tell an upside-down leaf from an upright one.
    Tocka n = Tocka::vektorskiProd(z.tocke[0] - z.tocke[2], z.tocke[1] - z.tocke[3]);
    n.normalize();
    return n;
}

// Tilt of the leaf in degrees: 0 when its normal points along the twig axis, 180 when it is upside
// down.
double nagib(const Zapis& z) { return kotMed(normala(z), Tocka(0, 1, 0)); }

// Turn of the leaf centre about the twig (y) axis, 0..360 from +z.
double zasuk(const Zapis& z)
{
    Tocka c = sredina(z.tocke);
    // With x before z the angle is 0 at +z and 90 at +x; atan2 gives -180 to 180, so the negative
    // half is moved up by a turn.
    double k = std::atan2(c.x, c.z) * 180.0 / M_PI;
    return k < 0 ? k + 360.0 : k;
}

// How far an angle is from a whole number of turns, 0..180.
double poKrogu(double k)
{
    // fmod keeps the sign of its argument, hence the added turn and the second fmod: -10 becomes
    // 350, and the shorter way round is 10.
    double d = std::fmod(std::fmod(k, 360.0) + 360.0, 360.0);
    return std::min(d, 360.0 - d);
}

} // namespace

TEST_F(Delcki, SegmentCylinderDetail)
{
    // The expected number is two triangles for each slice and stack: 5 slices by 1 stack give 10,
    // the fine cylinder of 10 by 5 gives 100. High quality counts only at level 0 here; at level 3
    // the coarse cylinder is drawn again.
    struct Primer { bool visoka; int lod; int trikotnikov; };
    for (Primer p : {Primer{false, 0, 2 * 5 * 1}, Primer{true, 0, 2 * 10 * 5}, Primer{true, 3, 2 * 5 * 1},
                     Primer{false, 5, 2 * 5 * 1}}) {
        pogled.highQualityRendering = p.visoka;
        pogled.lowQuality = p.lod;
        Povratno r = povratno([&] { delcki.narisiSteblo(2.0, 0.5, 0.3, nullptr, 0); });
        EXPECT_EQ(r.mnogokotnikov, p.trikotnikov) << p.visoka << " " << p.lod;
        EXPECT_EQ(r.crt, 0);
    }
    // From level 6 on, one textured line.
    pogled.lowQuality = 6;
    Povratno r = povratno([&] { delcki.narisiSteblo(2.0, 0.5, 0.3, nullptr, 0); });
    EXPECT_EQ(r.mnogokotnikov, 0);
    EXPECT_EQ(r.crt, 1);
}

TEST_F(Delcki, WireframeSegmentIsABlackBoxAndStillExported)
{
    pogled.wireframe = true;
    // White beforehand, so the black found in the vertices must have been set by the drawing
    // itself.
    glColor3f(1, 1, 1);
    Povratno r = povratno([&] { delcki.narisiSteblo(2.0, 0.5, 0.3, nullptr, 0); });
    EXPECT_EQ(r.mnogokotnikov, 0);
    EXPECT_GT(r.crt, 0);
    for (const auto& b : r.barve)
        EXPECT_EQ(b, (std::array<float, 4>{0, 0, 0, 1}));
    GLint nacin[2];
    // Returns the front and back modes, hence the array of two. The mode has to be back at filled,
    // or whatever is drawn next would be outlines as well.
    glGetIntegerv(GL_POLYGON_MODE, nacin);
    EXPECT_EQ(nacin[0], GL_FILL);

    const std::string ime = mapa.filePath("zicno.crs").toStdString();
    serializator.exportingToPoints = true;
    serializator.zacniSerializacijo(ime, 4);
    delcki.narisiSteblo(2.0, 0.5, 0.3, nullptr, 9);
    Tocka nic(0, 0, 0);
    delcki.narisiListe(0, 0.1, 1.0, 5, nic, 9);
    serializator.koncajSerializacijo();
    std::vector<Zapis> z = preberiCrs(ime);
    EXPECT_EQ(prestej(z, 'B', 9), 1);
    // In wireframe the segment is still exported, but its leaves are not.
    EXPECT_EQ(prestej(z, 'L'), 0);
}

TEST_F(Delcki, WireframeTwigIsOneLineLoop)
{
    pogled.wireframe = true;
    Tocka nic(0, 0, 0);
    Povratno r = povratno([&] { delcki.narisiListe(0, 0.1, 1.0, 5, nic, 0); });
    EXPECT_EQ(r.mnogokotnikov, 0);
    EXPECT_EQ(r.crt, 4 * 5); // a closed loop through four vertices per leaf
    r = povratno([&] { delcki.narisiListe(0, 0.1, 1.0, 0, nic, 0); });
    EXPECT_EQ(r.crt, 0);
}

TEST_F(Delcki, LeafIsAFourSliceDiskAndAPoint)
{
    glColor4f(0.2f, 0.3f, 0.4f, 1.0f);
    Povratno r = povratno([&] { delcki.risiList(0.5f); });
    EXPECT_EQ(r.mnogokotnikov, 4);
    EXPECT_EQ(r.tock, 1);
    ASSERT_FALSE(r.barve.empty());
    // The argument becomes the grey shade and replaces the colour set above, and the leaf is drawn
    // with alpha 0.8.
    EXPECT_EQ(r.barve.front(), (std::array<float, 4>{0.5f, 0.5f, 0.5f, 0.8f}));
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    // Afterwards the shade stays current but alpha is back at 1, so later drawing is not
    // translucent.
    EXPECT_EQ(std::vector<float>(c, c + 4), (std::vector<float>{0.5f, 0.5f, 0.5f, 1.0f}));
    GLfloat velikost;
    glGetFloatv(GL_POINT_SIZE, &velikost);
    EXPECT_FLOAT_EQ(velikost, 1.4f);
}

TEST_F(Delcki, SpiralAndStackedTwigs)
{
    // Spiral, N 5 over 1: 0.2 apart, turned 197 i, tilted 30 i (N - i) / N^2.
    const double nagibi[5] = {0, 4.8, 7.2, 7.2, 4.8};
    for (int tip : {0, 1}) {
        std::vector<Zapis> z = listi(tip, 5, 1.0, 0.1);
        ASSERT_EQ(z.size(), 5u) << tip;
        for (int i = 0; i < 5; ++i) {
            Tocka c = sredina(z[i].tocke);
            EXPECT_NEAR(c.y, -0.2 * i, 1e-5) << tip << " " << i;
            EXPECT_NEAR(std::hypot(c.x, c.z), 0.1, 1e-5) << i;
            // Type 0 turns by 197 degrees per leaf and type 1 by 180. Angles are compared on the
            // circle, since leaf 4 of type 0 stands at 788 degrees, which is measured as 68.
            EXPECT_NEAR(poKrogu(zasuk(z[i]) - (tip == 0 ? 197.0 : 180.0) * i), 0.0, 1e-3) << tip << " " << i;
            EXPECT_NEAR(nagib(z[i]), nagibi[i], 1e-3) << tip << " " << i;
            // The leaf is a square of its size about its centre.
            EXPECT_NEAR((z[i].tocke[0] - c).dolzina(), 0.1, 1e-5);
        }
    }
}

TEST_F(Delcki, StaggeredTwigPutsAnOddLeafOnTheTip)
{
    std::vector<Zapis> z = listi(2, 1, 1.0, 0.1);
    ASSERT_EQ(z.size(), 1u);
    Tocka c = sredina(z[0].tocke);
    // One leaf size beyond the start of the twig and on its axis, where the other leaves sit
    // beside it.
    EXPECT_NEAR(c.y, 0.1, 1e-6);
    EXPECT_NEAR(std::hypot(c.x, c.z), 0.0, 1e-6);
    EXPECT_NEAR(nagib(z[0]), 180.0, 1e-3); // upside down

    z = listi(2, 5, 1.0, 0.1);
    ASSERT_EQ(z.size(), 5u);
    EXPECT_NEAR(sredina(z[0].tocke).y, 0.1, 1e-6);
    // Then four leaves, D / 4 apart, tilted as on a twig of four.
    const double nagibi[4] = {0, 5.625, 7.5, 5.625};
    for (int i = 0; i < 4; ++i) {
        // Record 0 is the tip leaf, so leaf i of the remaining four is record 1 + i.
        EXPECT_NEAR(sredina(z[1 + i].tocke).y, -0.25 * i, 1e-5) << i;
        EXPECT_NEAR(nagib(z[1 + i]), nagibi[i], 1e-3) << i;
        EXPECT_NEAR(poKrogu(zasuk(z[1 + i]) - 197.0 * i), 0.0, 1e-3) << i;
    }

    // An even count has no tip leaf.
    z = listi(2, 4, 1.0, 0.1);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_NEAR(sredina(z[0].tocke).y, 0.0, 1e-6);
}

TEST_F(Delcki, BunchedTwigFansItsLeavesAtTheTip)
{
    // The step is 90 / n in whole degrees: 18 for 5 leaves, 12 for 7 and 90 for a single one. The
    // fan starts at -135, so five leaves reach from -135 to -63.
    struct Primer { int n; int korak; };
    for (Primer p : {Primer{5, 18}, Primer{7, 12}, Primer{1, 90}}) {
        std::vector<Zapis> z = listi(3, p.n, 1.0, 0.1);
        ASSERT_EQ(static_cast<int>(z.size()), p.n);
        for (int i = 0; i < p.n; ++i) {
            // Leaf frame: Rx(angle) T(0, 0, S); its normal is Rx(angle) y.
            Tocka nrm = normala(z[i]);
            // Turning the y axis about x by an angle gives (0, cos, sin), so atan2 of z and y
            // recovers the angle.
            double kot = std::atan2(nrm.z, nrm.y) * 180.0 / M_PI;
            EXPECT_NEAR(poKrogu(kot - (i * p.korak - 135)), 0.0, 1e-3) << p.n << " " << i;
            EXPECT_NEAR(sredina(z[i].tocke).dolzina(), 0.1, 1e-5);
            EXPECT_NEAR(sredina(z[i].tocke).x, 0.0, 1e-6);
        }
    }
}

TEST_F(Delcki, ConiferousTwig)
{
    std::vector<Zapis> z = listi(4, 4, 2.0, 0.1);
    ASSERT_EQ(z.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        Tocka c = sredina(z[i].tocke);
        // Leaves are 2 / 4 = 0.5 apart. The fixed tilt of 70 degrees lifts each centre by 0.1 *
        // sin 70, about 0.094.
        EXPECT_NEAR(c.y, -0.5 * i + 0.1 * std::sin(70 * M_PI / 180), 1e-5) << i;
        EXPECT_NEAR(nagib(z[i]), 70.0, 1e-3) << i;
        EXPECT_NEAR(poKrogu(zasuk(z[i]) - 197.0 * i), 0.0, 1e-3) << i;
    }
}

TEST_F(Delcki, NoLeavesForNoCountOrAnUnknownType)
{
    for (int tip : {0, 1, 2, 3, 4})
        for (int n : {0, -2})
            EXPECT_TRUE(listi(tip, n).empty()) << tip << " " << n;
    for (int tip : {5, -1})
        EXPECT_TRUE(listi(tip, 5).empty()) << tip;
}

TEST_F(Delcki, LeavesSwingNoFurtherThanTheBranchLeans)
{
    // The wind axis (0, 0.5, 0) leans 30 degrees: a swing of 50 is held to
    // 30, about (v.y, v.x, v.z) = the x axis, at full swing (sin 1.97 cas = 1).
    pogled.cas = (M_PI / 2) / 1.97;
    struct Primer { double najvec; double kot; };
    for (Primer p : {Primer{50, 30}, Primer{-50, -30}, Primer{20, 20}, Primer{0, 0}}) {
        // Given with a sign: -50 is held to -30, so the limit works on the amount and keeps the
        // direction.
        delcki.maxKotZasukaVetra = p.najvec;
        std::vector<Zapis> z = listi(0, 1, 1.0, 0.1, Tocka(0, 0.5, 0));
        ASSERT_EQ(z.size(), 1u);
        Tocka c = sredina(z[0].tocke);
        const double r = p.kot * M_PI / 180;
        // The centre starts at (0, 0, 0.1) and turns about x. At 30 degrees it stands at y = -0.05
        // and z = 0.0866.
        EXPECT_NEAR(c.y, -0.1 * std::sin(r), 1e-5) << p.najvec;
        EXPECT_NEAR(c.z, 0.1 * std::cos(r), 1e-5) << p.najvec;
    }
}

TEST_F(Delcki, TwigBindsTheLeafTextureAndSegmentTheBark)
{
    GLuint imena[2];
    glGenTextures(2, imena);
    pogled.textureNames[0] = imena[0];
    pogled.textureNames[1] = imena[1];
    GLint vezana = 0;
    Tocka nic(0, 0, 0);
    // Leaves first, bark second: the second check then shows that a segment binds its own texture
    // instead of using what the twig left bound.
    delcki.narisiListe(0, 0.1, 1.0, 3, nic, 0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &vezana);
    EXPECT_EQ(static_cast<GLuint>(vezana), imena[1]);
    glLoadIdentity();
    delcki.narisiSteblo(1.0, 0.1, 0.1, nullptr, 0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &vezana);
    EXPECT_EQ(static_cast<GLuint>(vezana), imena[0]);
    glDeleteTextures(2, imena);
}

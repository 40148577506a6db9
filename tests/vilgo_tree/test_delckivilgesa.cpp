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

// Tally of the primitives GL emitted for one draw call, with vertex colours in the order they were
// emitted.
struct Feedback
{
    int polygonCount = 0;
    int lines = 0;
    int pointCount = 0;
    std::vector<std::array<float, 4>> colours; // of every vertex
};

// Fixture that draws single parts without a whole tree. The parts object works on the fixture's
// own view and serializator, so a test changes a setting there and the next draw call follows it.
class TreePartsTest : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        view.createKvadraticnePloskve();
        ASSERT_NE(view.kvadraticnePloskve, nullptr);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Feedback reports primitives after clipping, so the volume must hold the whole part; a
        // segment of length 2 fits well inside 10 units each way.
        glOrtho(-10, 10, -10, 10, -10, 10);
        // Later glLoadIdentity calls are meant for the modelview matrix, so it has to be the
        // current one again.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override
    {
        gluDeleteQuadric(view.kvadraticnePloskve);
        GlTest::TearDown();
    }

    // The leaves of one twig at the origin, as export records.
    std::vector<Record> leaves(int type, int n, double depth = 1.0, double size = 0.1,
                             Tocka wind = Tocka(0, 0, 0))
    {
        const std::string name = folder.filePath("listi.crs").toStdString();
        serializator.exportingToPoints = true;
        serializator.zacniSerializacijo(name, 4);
        // Leaf points are exported under the current matrix, so starting from identity makes them
        // coordinates relative to the twig.
        glLoadIdentity();
        parts.narisiListe(type, size, depth, n, wind, 4);
        // The export must be ended before readCrs opens the same file.
        serializator.koncajSerializacijo();
        serializator.exportingToPoints = false;
        std::string error;
        std::vector<Record> z = readCrs(name, &error);
        EXPECT_EQ(error, "");
        for (const Record& r : z) {
            EXPECT_EQ(r.type, 'L');
            EXPECT_EQ(r.id, 4);
            EXPECT_EQ(r.points.size(), 4u);
        }
        return z;
    }

    // Runs draw in GL feedback mode, where nothing is rasterized and the transformed primitives
    // land in a float buffer, then walks that buffer token by token.
    template <typename F>
    Feedback feedback(F draw)
    {
        // A triangle takes 2 + 3 * 7 = 23 floats, so about 2800 fit. On overflow glRenderMode
        // returns a negative count, the loop below is skipped and the tallies stay 0.
        std::vector<GLfloat> buf(1 << 16);
        // The buffer must be set before feedback mode is entered. GL_3D_COLOR writes 7 floats per
        // vertex: x, y, z and then RGBA.
        glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR, buf.data());
        glRenderMode(GL_FEEDBACK);
        glLoadIdentity();
        draw();
        // Leaving feedback mode returns the number of floats written, which bounds the walk.
        const int n = glRenderMode(GL_RENDER);
        Feedback p;
        auto vertices = [&](int& i, int k) {
            // The index is taken by reference, so reading the colours at offsets 3 to 6 also moves
            // the walk past the vertices.
            for (int j = 0; j < k; ++j, i += 7)
                p.colours.push_back({buf[i + 3], buf[i + 4], buf[i + 5], buf[i + 6]});
        };
        for (int i = 0; i < n;) {
            const int token = static_cast<int>(buf[i++]);
            if (token == GL_POLYGON_TOKEN) {
                // A polygon token is followed by its vertex count, while lines and points have a
                // fixed size.
                const int k = static_cast<int>(buf[i++]);
                ++p.polygonCount;
                vertices(i, k);
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                ++p.lines;
                vertices(i, 2);
            } else if (token == GL_POINT_TOKEN) {
                ++p.pointCount;
                vertices(i, 1);
            } else if (token == GL_PASS_THROUGH_TOKEN) {
                ++i;
            } else {
                // The length of an unknown token's data is unknown too, so the walk cannot find
                // the next token and stops.
                ADD_FAILURE() << "unexpected feedback token " << token;
                break;
            }
        }
        return p;
    }

    QTemporaryDir folder;
    Pogled view;
    SerializatorDelckovVilgesa serializator;
    // Must stay below view and serializator: members are initialized in declaration order.
    DelckiVilgesa parts{view, serializator};
};

// Leaf geometry from its four corners.
Tocka normal(const Record& z)
{
    // The cross product of the two diagonals. Its sign follows the corner order, which is how an
    // upside-down leaf shows a tilt of 180 instead of 0.
    Tocka n = Tocka::vektorskiProd(z.points[0] - z.points[2], z.points[1] - z.points[3]);
    n.normalize();
    return n;
}

double tilt(const Record& z) { return angleBetween(normal(z), Tocka(0, 1, 0)); }

// Turn of the leaf centre about the twig (y) axis, 0..360 from +z.
double twist(const Record& z)
{
    Tocka c = centre(z.points);
    // With x as the first argument the angle runs from +z towards +x: a centre at x = 0.1, z = 0
    // gives 90, and one at x = -0.1 gives -90, returned as 270.
    double k = std::atan2(c.x, c.z) * 180.0 / M_PI;
    return k < 0 ? k + 360.0 : k;
}

// How far an angle is from a whole number of turns, 0..180.
double aroundCircle(double k)
{
    // fmod keeps the sign of its argument, so a turn is added and reduced again: -10 becomes 350,
    // and the result is 10.
    double d = std::fmod(std::fmod(k, 360.0) + 360.0, 360.0);
    return std::min(d, 360.0 - d);
}

} // namespace

TEST_F(TreePartsTest, SegmentCylinderDetail)
{
    struct Case { bool high; int lod; int triangles; };
    // The counts are 2 triangles per slice and stack: 5 slices and 1 stack by default, 10 and 5
    // for high quality at level 0. Level 3 drops high quality back to the coarse form.
    for (Case p : {Case{false, 0, 2 * 5 * 1}, Case{true, 0, 2 * 10 * 5}, Case{true, 3, 2 * 5 * 1},
                     Case{false, 5, 2 * 5 * 1}}) {
        view.highQualityRendering = p.high;
        view.lowQuality = p.lod;
        Feedback r = feedback([&] { parts.narisiSteblo(2.0, 0.5, 0.3, nullptr, 0); });
        EXPECT_EQ(r.polygonCount, p.triangles) << p.high << " " << p.lod;
        EXPECT_EQ(r.lines, 0);
    }
    // From level 6 on, one textured line.
    view.lowQuality = 6;
    Feedback r = feedback([&] { parts.narisiSteblo(2.0, 0.5, 0.3, nullptr, 0); });
    EXPECT_EQ(r.polygonCount, 0);
    EXPECT_EQ(r.lines, 1);
}

TEST_F(TreePartsTest, WireframeSegmentIsABlackBoxAndStillExported)
{
    view.wireframe = true;
    // White is set first so that black vertices can come only from the drawing call itself.
    glColor3f(1, 1, 1);
    Feedback r = feedback([&] { parts.narisiSteblo(2.0, 0.5, 0.3, nullptr, 0); });
    EXPECT_EQ(r.polygonCount, 0);
    EXPECT_GT(r.lines, 0);
    for (const auto& b : r.colours)
        EXPECT_EQ(b, (std::array<float, 4>{0, 0, 0, 1}));
    GLint mode[2];
    // Polygon mode is global GL state; left in line mode, it would turn later filled shapes into
    // outlines.
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_FILL);

    const std::string name = folder.filePath("zicno.crs").toStdString();
    serializator.exportingToPoints = true;
    serializator.zacniSerializacijo(name, 4);
    // The id 9 differs from the 4 given to zacniSerializacijo, which shows that a record carries
    // the id of its draw call.
    parts.narisiSteblo(2.0, 0.5, 0.3, nullptr, 9);
    Tocka zero(0, 0, 0);
    parts.narisiListe(0, 0.1, 1.0, 5, zero, 9);
    serializator.koncajSerializacijo();
    std::vector<Record> z = readCrs(name);
    EXPECT_EQ(count(z, 'B', 9), 1);
    EXPECT_EQ(count(z, 'L'), 0);
}

TEST_F(TreePartsTest, WireframeTwigIsOneLineLoop)
{
    view.wireframe = true;
    Tocka zero(0, 0, 0);
    Feedback r = feedback([&] { parts.narisiListe(0, 0.1, 1.0, 5, zero, 0); });
    EXPECT_EQ(r.polygonCount, 0);
    EXPECT_EQ(r.lines, 4 * 5); // a closed loop through four vertices per leaf
    r = feedback([&] { parts.narisiListe(0, 0.1, 1.0, 0, zero, 0); });
    EXPECT_EQ(r.lines, 0);
}

TEST_F(TreePartsTest, LeafIsAFourSliceDiskAndAPoint)
{
    // A start colour unlike the expected grey shows that risiList sets its own. The grey, with
    // alpha back at 1, and the point size stay set afterwards.
    glColor4f(0.2f, 0.3f, 0.4f, 1.0f);
    Feedback r = feedback([&] { parts.risiList(0.5f); });
    EXPECT_EQ(r.polygonCount, 4);
    EXPECT_EQ(r.pointCount, 1);
    ASSERT_FALSE(r.colours.empty());
    EXPECT_EQ(r.colours.front(), (std::array<float, 4>{0.5f, 0.5f, 0.5f, 0.8f}));
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_EQ(std::vector<float>(c, c + 4), (std::vector<float>{0.5f, 0.5f, 0.5f, 1.0f}));
    GLfloat size;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_FLOAT_EQ(size, 1.4f);
}

TEST_F(TreePartsTest, SpiralAndStackedTwigs)
{
    // Spiral, N 5 over 1: 0.2 apart, turned 197 i, tilted 30 i (N - i) / N^2.
    const double tilts[5] = {0, 4.8, 7.2, 7.2, 4.8};
    for (int type : {0, 1}) {
        std::vector<Record> z = leaves(type, 5, 1.0, 0.1);
        ASSERT_EQ(z.size(), 5u) << type;
        for (int i = 0; i < 5; ++i) {
            Tocka c = centre(z[i].points);
            EXPECT_NEAR(c.y, -0.2 * i, 1e-5) << type << " " << i;
            // The tilt leaves the centre in place, so its height and its distance from the twig do
            // not depend on it.
            EXPECT_NEAR(std::hypot(c.x, c.z), 0.1, 1e-5) << i;
            EXPECT_NEAR(aroundCircle(twist(z[i]) - (type == 0 ? 197.0 : 180.0) * i), 0.0, 1e-3) << type << " " << i;
            EXPECT_NEAR(tilt(z[i]), tilts[i], 1e-3) << type << " " << i;
            // The leaf is a square of its size about its centre.
            EXPECT_NEAR((z[i].points[0] - c).dolzina(), 0.1, 1e-5);
        }
    }
}

TEST_F(TreePartsTest, StaggeredTwigPutsAnOddLeafOnTheTip)
{
    std::vector<Record> z = leaves(2, 1, 1.0, 0.1);
    ASSERT_EQ(z.size(), 1u);
    Tocka c = centre(z[0].points);
    EXPECT_NEAR(c.y, 0.1, 1e-6);
    EXPECT_NEAR(std::hypot(c.x, c.z), 0.0, 1e-6);
    EXPECT_NEAR(tilt(z[0]), 180.0, 1e-3); // upside down

    z = leaves(2, 5, 1.0, 0.1);
    ASSERT_EQ(z.size(), 5u);
    // The tip leaf comes first in the export and is left out of the count, so the rest use N = 4:
    // 30 * 1 * 3 / 16 = 5.625.
    EXPECT_NEAR(centre(z[0].points).y, 0.1, 1e-6);
    // Then four leaves, D / 4 apart, tilted as on a twig of four.
    const double tilts[4] = {0, 5.625, 7.5, 5.625};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(centre(z[1 + i].points).y, -0.25 * i, 1e-5) << i;
        EXPECT_NEAR(tilt(z[1 + i]), tilts[i], 1e-3) << i;
        EXPECT_NEAR(aroundCircle(twist(z[1 + i]) - 197.0 * i), 0.0, 1e-3) << i;
    }

    // An even count has no tip leaf.
    z = leaves(2, 4, 1.0, 0.1);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_NEAR(centre(z[0].points).y, 0.0, 1e-6);
}

TEST_F(TreePartsTest, BunchedTwigFansItsLeavesAtTheTip)
{
    struct Case { int n; int step; };
    // The step is 90 / n cut to a whole number, so 7 leaves get 12. Five leaves run from -135 to
    // -63 degrees.
    for (Case p : {Case{5, 18}, Case{7, 12}, Case{1, 90}}) {
        std::vector<Record> z = leaves(3, p.n, 1.0, 0.1);
        ASSERT_EQ(static_cast<int>(z.size()), p.n);
        for (int i = 0; i < p.n; ++i) {
            // Leaf frame: Rx(angle) T(0, 0, S); its normal is Rx(angle) y.
            Tocka nrm = normal(z[i]);
            // Turning the y axis by an angle a about x gives (0, cos a, sin a), so atan2 of z and
            // y recovers a.
            double angle = std::atan2(nrm.z, nrm.y) * 180.0 / M_PI;
            EXPECT_NEAR(aroundCircle(angle - (i * p.step - 135)), 0.0, 1e-3) << p.n << " " << i;
            EXPECT_NEAR(centre(z[i].points).dolzina(), 0.1, 1e-5);
            EXPECT_NEAR(centre(z[i].points).x, 0.0, 1e-6);
        }
    }
}

TEST_F(TreePartsTest, ConiferousTwig)
{
    std::vector<Record> z = leaves(4, 4, 2.0, 0.1);
    ASSERT_EQ(z.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        Tocka c = centre(z[i].points);
        // Here the tilt does lift the centre, by 0.1 * sin 70 = 0.094. It still lies 0.034 off the
        // twig axis, enough to measure its turn.
        EXPECT_NEAR(c.y, -0.5 * i + 0.1 * std::sin(70 * M_PI / 180), 1e-5) << i;
        EXPECT_NEAR(tilt(z[i]), 70.0, 1e-3) << i;
        EXPECT_NEAR(aroundCircle(twist(z[i]) - 197.0 * i), 0.0, 1e-3) << i;
    }
}

TEST_F(TreePartsTest, NoLeavesForNoCountOrAnUnknownType)
{
    for (int type : {0, 1, 2, 3, 4})
        for (int n : {0, -2})
            EXPECT_TRUE(leaves(type, n).empty()) << type << " " << n;
    for (int type : {5, -1})
        EXPECT_TRUE(leaves(type, 5).empty()) << type;
}

TEST_F(TreePartsTest, LeavesSwingNoFurtherThanTheBranchLeans)
{
    // The wind axis (0, 0.5, 0) leans 30 degrees: a swing of 50 is held to
    // 30, about (v.y, v.x, v.z) = the x axis, at full swing (sin 1.97 cas = 1).
    view.cas = (M_PI / 2) / 1.97;
    struct Case { double most; double angle; };
    for (Case p : {Case{50, 30}, Case{-50, -30}, Case{20, 20}, Case{0, 0}}) {
        parts.maxKotZasukaVetra = p.most;
        // A single leaf has no tilt or turn of its own, so the swing alone moves its centre from
        // (0, 0, 0.1). At 30 degrees it lands at y = -0.05, z = 0.087.
        std::vector<Record> z = leaves(0, 1, 1.0, 0.1, Tocka(0, 0.5, 0));
        ASSERT_EQ(z.size(), 1u);
        Tocka c = centre(z[0].points);
        const double r = p.angle * M_PI / 180;
        EXPECT_NEAR(c.y, -0.1 * std::sin(r), 1e-5) << p.most;
        EXPECT_NEAR(c.z, 0.1 * std::cos(r), 1e-5) << p.most;
    }
}

TEST_F(TreePartsTest, TwigBindsTheLeafTextureAndSegmentTheBark)
{
    GLuint names[2];
    // Generated names are nonzero and distinct, so neither the initial 0 nor the other texture can
    // pass for the expected one.
    glGenTextures(2, names);
    view.textureNames[0] = names[0];
    view.textureNames[1] = names[1];
    GLint bound = 0;
    Tocka zero(0, 0, 0);
    parts.narisiListe(0, 0.1, 1.0, 3, zero, 0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), names[1]);
    glLoadIdentity();
    // Drawn after the leaves, while their texture is still bound, so the segment has to bind its
    // own.
    parts.narisiSteblo(1.0, 0.1, 0.1, nullptr, 0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), names[0]);
    glDeleteTextures(2, names);
}

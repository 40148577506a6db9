// The tree look and its frame: parameter hand-over, export arming, clocks,
// the centred and the ecosystem frame, and what a frame really draws.
#include "crs.h"
#include "support/gltest.h"

#include "vilgo/vilgo.h"

#include <QFile>

#include <GL/glu.h>

using vilgo::Pogled;
using vilgo::Tocka;
using vilgo::Vilgo;

namespace {

// Holds one look with its quadric and a temporary folder for exports, both new for each test. A
// test sets pdPrepared and pogled, draws through frame() or directly on v, then checks the
// records, the clocks or the OpenGL state.
class FrameTest : public GlTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the look's quadric is created below and the tests draw into
        // the context that gl gives them.
        GlTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        v = std::make_unique<Vilgo>();
        v->createKvadraticnePloskve();
    }
    void TearDown() override
    {
        // The look goes before the base is torn down, the reverse of the order in SetUp.
        v.reset();
        GlTest::TearDown();
    }

    // Draws and exports one frame, so it moves the clocks on like any other frame. The file stays
    // in the folder under the given name and can be read again through path().
    std::vector<Record> frame(const char* name = "drevo.crs") { return exportFrame(*v, folder, name); }
    std::string path(const char* name) { return folder.filePath(name).toStdString(); }

    // Frames that draw nothing, to move the clocks cheaply.
    void emptyFrames(int n)
    {
        // The count stays 0 afterwards, so later frames of the same test are empty too unless the
        // test sets it again.
        v->pdPrepared.stVsehZil = 0;
        for (int i = 0; i < n; ++i)
            v->upodobiPrikaz();
    }

    QTemporaryDir folder;
    std::unique_ptr<Vilgo> v;
};

// Distance from the first corner of the bottom ring to its centre, taken from the first record,
// which is the root segment. The list must not be empty.
double rootRadius(const std::vector<Record>& z)
{
    return (z[0].bottom(0) - bottomCentre(z[0])).dolzina();
}

} // namespace

TEST(Pogled, StartsWithNoHighlightFullDetailSkyAndNoAnimation)
{
    Pogled p; // needs no OpenGL context
    EXPECT_EQ(p.starostVilgesa, 0.0);
    EXPECT_EQ(p.korak, 0.001);
    EXPECT_EQ(p.windGauss, 0.0);
    EXPECT_EQ(p.cas, 0.0);
    EXPECT_FALSE(p.colorMonopodial);
    EXPECT_FALSE(p.wireframe);
    EXPECT_FALSE(p.highQualityRendering);
    EXPECT_TRUE(p.backgroundSky);
    EXPECT_FALSE(p.animateWindSway);
    EXPECT_FALSE(p.animateGrow);
    EXPECT_FALSE(p.animateOrbitAround);
    EXPECT_EQ(p.orbit, 0.0);
    EXPECT_EQ(p.barvajGMin, -1);
    EXPECT_EQ(p.barvajGMax, -1);
    EXPECT_EQ(p.barvajWMin, -1);
    EXPECT_EQ(p.barvajWMax, -1);
    EXPECT_EQ(p.lowQuality, 0);
    EXPECT_EQ(p.textureNames[0], 0u);
    EXPECT_EQ(p.textureNames[1], 0u);
    EXPECT_EQ(p.kvadraticnePloskve, nullptr);
}

TEST(Vilgo, NewLookHoldsTheDefaults)
{
    Vilgo v; // needs no OpenGL context
    EXPECT_EQ(v.pdPrepared.stVsehZil, 1000);
    EXPECT_EQ(v.pd.stVsehZil, 1000);
    EXPECT_EQ(v.pd.dolzinaDebla, 5.0);
    EXPECT_DOUBLE_EQ(v.pd.kotVejitve[3][3], 45.0);
    EXPECT_DOUBLE_EQ(v.pd.verjetnostVejitve[0][0], 0.75);
    EXPECT_EQ(v.ZACETEK_LISTOV, 1);
    EXPECT_TRUE(v.fileNameExportCRS.empty());
    EXPECT_FALSE(v.serializatorDelckovVilgesa.exportingToPoints);
    EXPECT_EQ(v.delckiVilgesa.maxKotZasukaVetra, 0.0);
    // These two compare addresses: the segments refer to the look's own view and serializer, so a
    // change to v.pogled reaches them without being handed over.
    EXPECT_EQ(&v.delckiVilgesa.pogled, &v.pogled);
    EXPECT_EQ(&v.delckiVilgesa.serializatorDelckovVilgesa, &v.serializatorDelckovVilgesa);
    EXPECT_TRUE(v.pogled.backgroundSky);
    EXPECT_EQ(v.pogled.kvadraticnePloskve, nullptr);
}

// Index 0 is the bark and index 1 the leaf. Each pass reloads one of them and checks that the
// other was left alone.
TEST_F(FrameTest, QuadricAndTextureParameters)
{
    GLUquadricObj* first = v->pogled.kvadraticnePloskve;
    ASSERT_NE(first, nullptr);
    GLuint names[2];
    glGenTextures(2, names);
    v->pogled.textureNames[0] = names[0];
    v->pogled.textureNames[1] = names[1];
    for (bool bark : {true, false}) {
        v->reloadIdTextures(bark, !bark);
        glBindTexture(GL_TEXTURE_2D, names[bark ? 0 : 1]);
        GLint p[4];
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &p[0]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &p[1]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &p[2]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &p[3]);
        EXPECT_EQ(p[0], GL_REPEAT);
        EXPECT_EQ(p[1], GL_REPEAT);
        EXPECT_EQ(p[2], GL_LINEAR);
        EXPECT_EQ(p[3], GL_LINEAR);
        // The other one keeps its default (mipmapped) minification.
        glBindTexture(GL_TEXTURE_2D, names[bark ? 1 : 0]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &p[3]);
        // In the first pass the leaf texture is still untouched and has OpenGL's default. In the
        // second the bark already has GL_LINEAR from the pass before.
        EXPECT_EQ(p[3], bark ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR);
    }
    glDeleteTextures(2, names);
}

TEST_F(FrameTest, EditsReachTheWorkingSetAtTheNextFrame)
{
    v->pdPrepared.stVsehZil = 100;
    // Only pdPrepared has changed so far. The drawing set pd takes the value over when a frame
    // starts.
    EXPECT_EQ(v->pd.stVsehZil, 1000);
    std::vector<Record> z = frame();
    EXPECT_EQ(v->pd.stVsehZil, 100);
    ASSERT_FALSE(z.empty());
    // With 100 strands this is 10 * 0.01 * 1.4142 = 0.1414; the root 2 is there because rootRadius
    // measures to a corner.
    EXPECT_NEAR(rootRadius(z), std::sqrt(100.0) * 0.01 * std::sqrt(2.0), 1e-5);

    // A replaced curve shows only after its table is recomputed.
    const std::string before = readFile(path("drevo.crs"));
    v->pdPrepared.kotVejitveG.kontrolneTocke = {{0, 0.1}, {1, 0.1}};
    frame("b.crs");
    // Comparing whole files works only because two frames with the same parameters export the same
    // bytes.
    EXPECT_EQ(readFile(path("b.crs")), before);
    v->pdPrepared.preracunajParametra(1);
    frame("c.crs");
    EXPECT_NE(readFile(path("c.crs")), before);
}

TEST_F(FrameTest, ArmedExportWritesOneFrameOnce)
{
    v->pdPrepared.stVsehZil = 3;
    v->markSerializingToFile(path("prvo.crs"));
    // Arming again before a frame replaces the path, so only the second file may appear.
    v->markSerializingToFile(path("drugo.crs"));
    EXPECT_TRUE(v->serializatorDelckovVilgesa.exportingToPoints);
    v->upodobiPrikaz();
    EXPECT_FALSE(v->serializatorDelckovVilgesa.exportingToPoints);
    EXPECT_FALSE(QFile::exists(folder.filePath("prvo.crs")));
    ASSERT_TRUE(QFile::exists(folder.filePath("drugo.crs")));
    EXPECT_GT(count(readCrs(path("drugo.crs")), 'B'), 0);

    // The next frame writes nothing.
    ASSERT_TRUE(QFile::remove(folder.filePath("drugo.crs")));
    v->upodobiPrikaz();
    EXPECT_FALSE(QFile::exists(folder.filePath("drugo.crs")));
}

TEST_F(FrameTest, ExportToAnUnwritablePlaceDrawsAsUsualAndDisarms)
{
    v->pdPrepared.stVsehZil = 10;
    // The folder "ni" does not exist, so the file cannot be opened.
    v->markSerializingToFile(path("ni/tu.crs"));
    v->upodobiPrikaz();
    EXPECT_FALSE(v->serializatorDelckovVilgesa.exportingToPoints);
    EXPECT_FALSE(QFile::exists(folder.filePath("ni/tu.crs")));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FrameTest, GrowthFromNothingOverAThousandFrames)
{
    v->pogled.animateGrow = true;
    v->pdPrepared.stVsehZil = 4;
    // Age 0: no strands at the root, nothing drawn.
    EXPECT_TRUE(frame("a.crs").empty());
    EXPECT_DOUBLE_EQ(v->pogled.starostVilgesa, 0.001);
    // The exported frame above was the first, so these 999 make it 1000 steps of 0.001.
    for (int i = 1; i < 1000; ++i)
        v->upodobiPrikaz();
    // The rounding errors of the additions leave the sum just above 1, and it is this excess that
    // makes the next frame start again from age 0.
    EXPECT_GT(v->pogled.starostVilgesa, 1.0);
    EXPECT_LT(v->pogled.starostVilgesa, 1.0 + 1e-9);
    // Frame 1001 starts again from nothing.
    EXPECT_TRUE(frame("b.crs").empty());
    EXPECT_DOUBLE_EQ(v->pogled.starostVilgesa, 0.001);

    // An age above 1 set from outside draws age 0 for that frame.
    v->pogled.starostVilgesa = 3.0;
    EXPECT_TRUE(frame("c.crs").empty());
    EXPECT_DOUBLE_EQ(v->pogled.starostVilgesa, 0.001);
}

TEST_F(FrameTest, HalfGrownTree)
{
    v->pogled.animateGrow = true;
    v->pogled.starostVilgesa = 0.5;
    std::vector<Record> z = frame();
    ASSERT_FALSE(z.empty());
    // Strands from the age before the step, height from the age after it.
    const double k = 0.5 * std::sqrt(1000.0);
    // Here k is 15.81 and its square about 250. The cast cuts off the fraction, so the count is
    // computed this way rather than written as 250, which rounding could turn into 249.
    const int veins = static_cast<int>(k * k);
    EXPECT_NEAR(rootRadius(z), std::sqrt(static_cast<double>(veins)) * 0.01 * std::sqrt(2.0), 1e-5);
    // The height is 2.505, against 2.5 for the age before the step; the tolerance is small enough
    // to tell them apart.
    EXPECT_NEAR(topCentre(z[0]).y, 0.501 * 5.0, 1e-5);
    EXPECT_DOUBLE_EQ(v->pogled.starostVilgesa, 0.501);
}

TEST_F(FrameTest, OrbitWindAndGaussClocks)
{
    v->pogled.animateOrbitAround = true;
    emptyFrames(10);
    EXPECT_NEAR(v->pogled.orbit, 53.7, 1e-9);
    // The step is 2 pi / 100, so the time makes a full turn in 100 frames. It and windGauss
    // advance here although the wind sway is off.
    EXPECT_NEAR(v->pogled.cas, 10 * 0.06283185307179587, 1e-12);
    EXPECT_DOUBLE_EQ(v->pogled.windGauss, 5.0);
    emptyFrames(10);
    EXPECT_DOUBLE_EQ(v->pogled.windGauss, 10.0);
    emptyFrames(1);
    // The value grows by 0.5 a frame, reaches 10 at frame 20 and falls back to 0 at frame 21.
    EXPECT_DOUBLE_EQ(v->pogled.windGauss, 0.0);

    v->pogled.animateOrbitAround = false;
    emptyFrames(1);
    // The orbit keeps the angle of the 21 frames before, 112.77 degrees: switching it off stops
    // the turn but does not reset it.
    EXPECT_NEAR(v->pogled.orbit, 21 * 5.37, 1e-9);
}

TEST_F(FrameTest, LeafSwingLimitOfTheFirstFrame)
{
    v->pogled.animateWindSway = true;
    emptyFrames(1);
    const double s = std::sin(2 * M_PI / 100);
    // The time has already moved one step when the limit is computed: sin(0.0628) squared is
    // 0.00394, times 50 is 0.197, plus 20.
    EXPECT_DOUBLE_EQ(v->delckiVilgesa.maxKotZasukaVetra, s * s * 50 + 20);
    EXPECT_NEAR(v->delckiVilgesa.maxKotZasukaVetra, 20.197, 1e-3);
    v->pogled.animateWindSway = false;
    emptyFrames(1);
    // Without the sway the limit returns to 0 instead of keeping its last value.
    EXPECT_EQ(v->delckiVilgesa.maxKotZasukaVetra, 0.0);
}

TEST_F(FrameTest, CentredFrameClearsPlacesTheLightsAndTheView)
{
    v->pdPrepared.stVsehZil = 0; // the matrix stays where the tree would start
    v->pogled.orbit = 30;
    // A level other than 0, so that the check below shows the centred frame resetting it.
    v->pogled.lowQuality = 7;
    glClearColor(0, 0, 0, 0);
    v->drawSingleTreeCentered(-2, 1, -10, 20, 40);
    EXPECT_EQ(v->pogled.lowQuality, 0);

    GLfloat c[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, c);
    EXPECT_FLOAT_EQ(c[0], 68.0f / 255);
    EXPECT_FLOAT_EQ(c[1], 121.0f / 255);
    EXPECT_FLOAT_EQ(c[2], 137.0f / 255);
    QImage image = gl->readPixels();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(68, 121, 137));

    // OpenGL stores light positions in eye coordinates, transformed by the modelview matrix of the
    // moment they are set. These plain values therefore show that the view offsets and rotations
    // do not move the lights.
    const GLfloat lights[3][4] = {{4609, 0, 0, 5}, {4609, -3, 0, 5}, {4609, -3, 3, 5}};
    for (int i = 0; i < 3; ++i) {
        GLfloat p[4];
        glGetLightfv(GL_LIGHT0 + i, GL_POSITION, p);
        EXPECT_EQ(std::vector<float>(p, p + 4), std::vector<float>(lights[i], lights[i] + 4)) << i;
    }

    // Must be read before the identity is loaded, since it is the matrix the frame left behind.
    std::array<float, 16> m = gl->modelview();
    glLoadIdentity();
    // The first argument of the frame, -2, moves along y and the second, 1, moves along x with its
    // sign turned. The orbit adds to the turn about y, 40 + 30 = 70 degrees, after the tilt about
    // x.
    glTranslatef(-1, -2, -10);
    glRotatef(20, 1, 0, 0);
    glRotatef(40, 0, 1, 0);
    glRotatef(30, 0, 1, 0);
    std::array<float, 16> expectedValue = gl->modelview();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m[i], expectedValue[i], 1e-5) << i;

    v->pogled.backgroundSky = false;
    v->drawSingleTreeCentered(0, 0, 0, 0, 0);
    EXPECT_EQ(gl->readPixels().pixelColor(5, 5), QColor(255, 255, 255));
}

TEST_F(FrameTest, CentredExportHoldsTheTreeWithoutTheViewOffsets)
{
    v->pogled.orbit = 30;
    v->markSerializingToFile(path("sredina.crs"));
    v->drawSingleTreeCentered(-2, 1, -10, 20, 40);
    std::vector<Record> z = readCrs(path("sredina.crs"));
    ASSERT_FALSE(z.empty());
    // With the view included, the root would lie at (-1, -2, -10).
    EXPECT_NEAR(bottomCentre(z[0]).dolzina(), 0.0, 1e-5);
    Tocka top = topCentre(z[0]);
    EXPECT_NEAR(top.x, 0.0, 1e-5);
    EXPECT_NEAR(top.y, 5.0, 1e-5);
    EXPECT_NEAR(top.z, 0.0, 1e-5);
}

TEST_F(FrameTest, EcosystemFrameUsesTheLevelAndIgnoresTheOrbit)
{
    const std::string a = path("a.crs"), b = path("b.crs");
    v->markSerializingToFile(a);
    // The matrix is reset before both frames so that they start from the same place and only the
    // orbit differs.
    glLoadIdentity();
    v->drawSingleTreeAwayLOD(4);
    EXPECT_EQ(v->pogled.lowQuality, 4);
    v->pogled.orbit = 123;
    v->markSerializingToFile(b);
    glLoadIdentity();
    v->drawSingleTreeAwayLOD(4);
    // Two empty files would also compare equal, so this has to hold first.
    EXPECT_FALSE(readFile(a).empty());
    EXPECT_EQ(readFile(a), readFile(b));
    EXPECT_EQ(count(readCrs(a), 'B', 0), 6); // allowed W 6 at level 4
}

TEST_F(FrameTest, FrameSetsTheDrawingState)
{
    // Even a frame that draws no tree must set the state.
    emptyFrames(1);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint i;
    glGetIntegerv(GL_BLEND_SRC, &i);
    EXPECT_EQ(i, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &i);
    EXPECT_EQ(i, GL_ONE_MINUS_SRC_ALPHA);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &i);
    EXPECT_EQ(i, GL_MODULATE);
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &i);
    EXPECT_EQ(i, 1);

    v->pogled.wireframe = true;
    emptyFrames(1);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(FrameTest, DefaultTreeIsReallyDrawn)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 1.0, 0.1, 100.0);
    for (bool wireframe : {false, true}) {
        v->pogled.wireframe = wireframe;
        // The root is 5 below the view axis at a distance of 20, where half the view is 20 *
        // tan(22.5 degrees) = 8.28 high. The trunk, 5 long, thus runs from about 60 percent of the
        // way down the lower half up to the centre.
        v->drawSingleTreeCentered(-5, 0, -20, 0, 0);
        QImage image = gl->readPixels();
        const QColor background(68, 121, 137);
        int tree = 0, black = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                tree += (c != background);
                black += (c == QColor(0, 0, 0));
            }
        EXPECT_GT(tree, 500) << wireframe;
        // The upper bound catches a frame that floods the image, or a background of another
        // colour, which would count as tree.
        EXPECT_LT(tree, image.width() * image.height() / 2) << wireframe;
        EXPECT_EQ(image.pixelColor(2, 2), background);
        if (wireframe) {
            EXPECT_GT(black, 200); // black segment outlines
        } else {
            // The white trunk stands in the middle of the lower half.
            EXPECT_EQ(image.pixelColor(128, 180), QColor(255, 255, 255));
            EXPECT_EQ(black, 0);
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

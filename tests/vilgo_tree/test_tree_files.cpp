// The five species tree files that the model object loads at start-up.

#include "support/offscreengl.h"
#include "vilgo/vilgo.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

struct SpeciesFile
{
    const char* species;
    const char* path; // relative to the working directory of the program
};

const SpeciesFile FILES[5] = {
    {"Bush", "bin/zbirka-4/grm5.tree.xml"},
    {"WeepingWillow", "bin/zbirka-4/Vrba Zalujka (Salix Babylonica).tree.xml"},
    {"Maple", "bin/zbirka-4/javorVelikZgorajGost.tree.xml"},
    {"Pine", "bin/zbirka-4/smrekaMini.tree.xml"},
    {"Beech", "bin/zbirka-4/manjseDefault100_vecjiListi.tree.xml"},
};

std::string inSource(const std::string& relative)
{
    return std::string(GORVANI_SOURCE_DIR) + "/" + relative;
}

std::string bytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Loads a species file, failing the test on any complaint of the reader.
void load(vilgo::ParametriVilgesa& p, const SpeciesFile& file)
{
    testing::internal::CaptureStderr();
    const bool opened = p.loadParameters(inSource(file.path));
    const std::string complaints = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(opened) << file.path;
    ASSERT_EQ(complaints, "") << file.path;
}

// The image behind a texture name: a resource path names a file of src/gui,
// any other name is relative to the working directory (the repository root).
QImage textureImage(const std::string& name)
{
    const std::string resource = ":/gui/";
    if (name.compare(0, resource.size(), resource) == 0)
        return QImage(QString::fromStdString(inSource("src/gui/" + name.substr(resource.size()))));
    return QImage(QString::fromStdString(inSource(name)));
}

void PrintTo(const SpeciesFile& f, std::ostream* os)
{
    *os << f.path;
}

class SpeciesFileTest : public testing::TestWithParam<SpeciesFile>
{
};

TEST_P(SpeciesFileTest, LoadsCleanlyWithCurvesInTheUnitSquare)
{
    vilgo::ParametriVilgesa p;
    p.stVsehZil = -1; // the file must set it
    ASSERT_NO_FATAL_FAILURE(load(p, GetParam()));

    // Moderate, since hundreds of thousands of plants are drawn with it.
    EXPECT_GE(p.stVsehZil, 100);
    EXPECT_LE(p.stVsehZil, 600);
    EXPECT_GT(p.dolzinaDebla, 0.0);
    EXPECT_GT(p.sirinaSteblaNaZilo, 0.0f);
    EXPECT_TRUE(p.listi);
    EXPECT_GT(p.listSize, 0.0f);
    EXPECT_GT(p.gostotaListov, 0);
    EXPECT_GE(p.tipListov, 0);
    EXPECT_LE(p.tipListov, 4);

    const vilgo::Krivulja* curves[12] = {
        &p.verjetnostiVejitveG, &p.verjetnostiVejitveW, &p.kotVejitveG, &p.kotVejitveW,
        &p.minCharacteristicLengthG, &p.minCharacteristicLengthW, &p.maxCharacteristicLengthG,
        &p.maxCharacteristicLengthW, &p.lengthScalingG, &p.lengthScalingW, &p.gravimorphismImpactG,
        &p.gravimorphismImpactW,
    };
    for (int c = 0; c < 12; ++c) {
        const std::vector<vilgo::Tocka2D>& t = curves[c]->kontrolneTocke;
        ASSERT_GE(t.size(), 2u) << "curve " << c;
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_GE(t[i].x, 0.0) << "curve " << c << " point " << i;
            EXPECT_LE(t[i].x, 1.0) << "curve " << c << " point " << i;
            EXPECT_GE(t[i].y, 0.0) << "curve " << c << " point " << i;
            EXPECT_LE(t[i].y, 1.0) << "curve " << c << " point " << i;
            if (i > 0) {
                EXPECT_GT(t[i].x, t[i - 1].x) << "curve " << c << " point " << i;
            }
        }
    }
}

// A texture that cannot be read stops the model at start-up with a message.
TEST_P(SpeciesFileTest, NamesTexturesThatCanBeRead)
{
    vilgo::ParametriVilgesa p;
    ASSERT_NO_FATAL_FAILURE(load(p, GetParam()));
    EXPECT_FALSE(textureImage(p.barkTextureFileName).isNull()) << p.barkTextureFileName;
    EXPECT_FALSE(textureImage(p.leafTextureFileName).isNull()) << p.leafTextureFileName;
}

TEST_P(SpeciesFileTest, SavesBackByteForByte)
{
    vilgo::ParametriVilgesa p;
    ASSERT_NO_FATAL_FAILURE(load(p, GetParam()));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string copy = dir.filePath("copy.tree.xml").toStdString();
    ASSERT_TRUE(p.saveParameters(copy));
    const std::string original = bytes(inSource(GetParam().path));
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(bytes(copy), original);
}

INSTANTIATE_TEST_SUITE_P(Species, SpeciesFileTest, testing::ValuesIn(FILES),
                         [](const testing::TestParamInfo<SpeciesFile>& i) { return std::string(i.param.species); });

// ---------------------------------------------------------------------------
// What a frame of each species draws

const int SIZE = 512;

// A frame of the look, centred as in tree edit mode, untextured and unlit,
// under an orthographic view of the tree's own coordinates: x from left to
// right, y from bottom to top (metres, the root at the origin).
void frame(vilgo::Vilgo& look, float left, float right, float bottom, float top)
{
    glViewport(0, 0, SIZE, SIZE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, right, bottom, top, -200.0, 200.0);
    look.drawSingleTreeCentered(0, 0, 0, 0, 0);
}

struct Coverage
{
    int count = 0;
    int xmin = SIZE, xmax = -1, ymin = SIZE, ymax = -1; // pixels, row 0 at the top
};

Coverage coverage(const QImage& img)
{
    const QRgb background = qRgb(68, 121, 137);
    Coverage c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background))
                    + std::abs(qBlue(p) - qBlue(background))
                < 6)
                continue;
            ++c.count;
            c.xmin = std::min(c.xmin, x);
            c.xmax = std::max(c.xmax, x);
            c.ymin = std::min(c.ymin, y);
            c.ymax = std::max(c.ymax, y);
        }
    return c;
}

struct Measured
{
    double height = 0; // metres above the root
    double lowest = 0; // metres, the lowest point drawn
    double width = 0;  // metres
    double share = 0;  // of a square tile that frames the tree
};

void measure(const SpeciesFile& file, Measured& m)
{
    OffscreenGl gl(SIZE, SIZE);
    ASSERT_TRUE(gl.valid());
    vilgo::Vilgo look;
    ASSERT_NO_FATAL_FAILURE(load(look.pdPrepared, file));
    look.createKvadraticnePloskve();

    // A wide view first, 80 m across, to find the tree.
    const float half = 40.0f, bottom = -10.0f;
    frame(look, -half, half, bottom, bottom + 2 * half);
    const Coverage wide = coverage(gl.readPixels());
    ASSERT_GT(wide.count, 0) << file.path << " draws nothing";
    ASSERT_GT(wide.xmin, 0) << file.path << " is wider than 80 m";
    ASSERT_LT(wide.xmax, SIZE - 1) << file.path << " is wider than 80 m";
    ASSERT_GT(wide.ymin, 0) << file.path << " is higher than 70 m";
    ASSERT_LT(wide.ymax, SIZE - 1) << file.path << " reaches 10 m below its root";
    const double metre = SIZE / (2.0 * half);
    const double x0 = -half + wide.xmin / metre, x1 = -half + (wide.xmax + 1) / metre;
    const double y1 = bottom + (SIZE - wide.ymin) / metre, y0 = bottom + (SIZE - 1 - wide.ymax) / metre;
    m.height = y1;
    m.lowest = y0;
    m.width = x1 - x0;

    // Then a square view that just holds it.
    const double side = std::max(x1 - x0, y1 - y0) * 1.04;
    const double cx = 0.5 * (x0 + x1), cy = 0.5 * (y0 + y1);
    frame(look, float(cx - side / 2), float(cx + side / 2), float(cy - side / 2), float(cy + side / 2));
    m.share = double(coverage(gl.readPixels()).count) / (SIZE * SIZE);
}

TEST(SpeciesFrames, EachStandsOnItsRootAndFillsItsTile)
{
    std::map<std::string, Measured> all;
    for (const SpeciesFile& f : FILES) {
        Measured m;
        ASSERT_NO_FATAL_FAILURE(measure(f, m));
        // Nothing hangs below the ground the plant stands on.
        EXPECT_GT(m.lowest, -0.3) << f.species;
        EXPECT_GT(m.height, 1.0) << f.species;
        EXPECT_LT(m.height, 40.0) << f.species;
        // Neither a bare stick nor a solid block.
        EXPECT_GT(m.share, 0.12) << f.species;
        EXPECT_LT(m.share, 0.85) << f.species;
        all[f.species] = m;
    }
    // The bush is the lowest look and the beech the tallest; the pine is
    // narrow, the bush is wider than high and the maple's crown about as wide
    // as the whole tree is high.
    for (const auto& [species, m] : all) {
        if (species != "Bush") {
            EXPECT_GT(m.height, all["Bush"].height) << species;
        }
        if (species != "Beech") {
            EXPECT_LT(m.height, all["Beech"].height) << species;
        }
    }
    EXPECT_LT(all["Pine"].width, 0.6 * all["Pine"].height);
    EXPECT_GT(all["Maple"].width, 0.8 * all["Maple"].height);
    EXPECT_GT(all["Bush"].width, all["Bush"].height);
}

} // namespace

// The textures the program ships: sizes, the leaf's white background, the
// detail texture's grey level, wrapping tiles and the seams of the sky box.
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

QImage load(const char* name)
{
    const QString path = QStringLiteral(":/gui/textures/") + QString::fromLatin1(name);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

bool powerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

const char* const allImages[] = {"bark.jpg", "leaf.png", "detail.png", "sky_n.png", "sky_s.png",
                                "sky_e.png", "sky_w.png", "sky_u.png", "sky_d.png"};

TEST(Textures, EverySmallImageLoadsWithPowerOfTwoSides)
{
    for (const char* name : allImages) {
        SCOPED_TRACE(name);
        const QImage image = load(name);
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(QFile(QStringLiteral(":/gui/textures/") + QString::fromLatin1(name)).size(), 300 * 1024);
        EXPECT_TRUE(powerOfTwo(image.width())) << image.width();
        EXPECT_TRUE(powerOfTwo(image.height())) << image.height();
    }
    // The sky box insets its texture coordinates by 1/512.
    for (const char* name : {"sky_n.png", "sky_s.png", "sky_e.png", "sky_w.png", "sky_u.png", "sky_d.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(load(name).size(), QSize(512, 512));
    }
}

// The tree look turns every pixel whose red, green and blue all exceed 200
// into transparent white. The leaf image must be pure white around the leaf,
// and every other pixel so clearly coloured that it stays opaque and shows
// no pale fringe along the outline.
TEST(Textures, LeafOnPureWhiteWithoutPaleFringe)
{
    const QImage image = load("leaf.png");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    int leafy = 0, outsideDiamond = 0, pale = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == qRgb(255, 255, 255))
                continue;
            ++leafy;
            // A leaf colour mixed with a fifth of white or more.
            if (std::min({qRed(p), qGreen(p), qBlue(p)}) > 120)
                ++pale;
            // The leaf quad shows only the diamond whose corners are the
            // midpoints of the image edges.
            const double dx = std::abs((x + 0.5) / w - 0.5), dy = std::abs((y + 0.5) / h - 0.5);
            if (dx + dy > 0.5)
                ++outsideDiamond;
        }
    EXPECT_EQ(pale, 0);
    EXPECT_EQ(outsideDiamond, 0);
    // A leaf of sensible size: neither a speck nor the whole diamond.
    EXPECT_GT(leafy, w * h / 10);
    EXPECT_LT(leafy, w * h / 2);
    // The stem starts at the top centre, where the leaf hangs from its twig.
    EXPECT_NE(image.pixel(w / 2, 3), qRgb(255, 255, 255));
    EXPECT_GT(qGreen(image.pixel(w / 2, h / 2)), qRed(image.pixel(w / 2, h / 2)));
}

// The detail texture is added signed (texel minus one half) over the
// terrain, so it must average mid-grey and vary only moderately.
TEST(Textures, DetailIsModerateGreyAroundMiddle)
{
    const QImage image = load("detail.png");
    ASSERT_FALSE(image.isNull());
    double sum = 0.0, squares = 0.0;
    int coloured = 0;
    const int n = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                ++coloured;
            sum += qGray(p);
            squares += double(qGray(p)) * qGray(p);
        }
    const double mean = sum / n;
    const double deviation = std::sqrt(squares / n - mean * mean);
    EXPECT_EQ(coloured, 0);
    EXPECT_NEAR(mean, 128.0, 2.0);
    EXPECT_GT(deviation, 4.0);
    EXPECT_LT(deviation, 30.0);
}

double difference(QRgb a, QRgb b)
{
    return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))) / 3.0;
}

// Mean difference between columns a and b (rows, if byRows).
double lineDifference(const QImage& s, int a, int b, bool byRows)
{
    const int n = byRows ? s.width() : s.height();
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += byRows ? difference(s.pixel(i, a), s.pixel(i, b)) : difference(s.pixel(a, i), s.pixel(b, i));
    return sum / n;
}

// Bark repeats round and along every branch, the detail texture a hundred
// times over the terrain and the lower sky face about five times: across
// the wrap (last line to first) the picture must change no more than it
// does between neighbouring lines inside.
TEST(Textures, RepeatedTilesWrapWithoutSeams)
{
    for (const char* name : {"bark.jpg", "detail.png", "sky_d.png"}) {
        SCOPED_TRACE(name);
        const QImage s = load(name);
        ASSERT_FALSE(s.isNull());
        for (bool byRows : {false, true}) {
            const int n = byRows ? s.height() : s.width();
            double inside = 0.0;
            for (int i = 0; i + 1 < n; ++i)
                inside += lineDifference(s, i, i + 1, byRows);
            inside /= n - 1;
            EXPECT_LE(lineDifference(s, n - 1, 0, byRows), 1.5 * inside + 1.0) << (byRows ? "rows" : "columns");
        }
    }
}

// ---------------------------------------------------------------- sky box

struct T3
{
    double x, y, z;
};

// The sky box: corners (half-width 1, floor at 0), faces north, south,
// east, west, upper and lower with their corners in drawing order, and the
// texture coordinates of those corners.
const T3 vertices[8] = {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
const int faces[6][4] = {{5, 4, 0, 1}, {7, 6, 2, 3}, {4, 7, 3, 0}, {6, 5, 1, 2}, {1, 0, 3, 2}, {5, 6, 7, 4}};
const char* const faceNames[6] = {"sky_n.png", "sky_s.png", "sky_e.png", "sky_w.png", "sky_u.png", "sky_d.png"};
const double lo = 0.001953125, hi = 0.998046875, hiGround = 4.990234375;

std::pair<double, double> texCoord(int face, int angle)
{
    const double h = face == 5 ? hiGround : hi;
    const double u[4] = {lo, h, h, lo}, v[4] = {lo, lo, h, h};
    return {u[angle], v[angle]};
}

// What GL_LINEAR with GL_REPEAT samples at (u, v) of an image uploaded
// bottom row first.
std::vector<double> sample(const QImage& s, double u, double v)
{
    const int w = s.width(), h = s.height();
    const double fx = u * w - 0.5, fy = v * h - 0.5;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    auto texel = [&](int x, int y) {
        x = ((x % w) + w) % w;
        y = ((y % h) + h) % h;
        return s.pixel(x, h - 1 - y);
    };
    std::vector<double> c(3, 0.0);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const QRgb p = texel(x0 + i, y0 + j);
            const double weight = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            c[0] += weight * qRed(p);
            c[1] += weight * qGreen(p);
            c[2] += weight * qBlue(p);
        }
    return c;
}

// Along every edge that two faces share, both faces must show the same
// colours where their quads meet, sampled as GL samples them.
TEST(Textures, SkyFacesJoinWithoutSeams)
{
    QImage images[6];
    for (int f = 0; f < 6; ++f) {
        images[f] = load(faceNames[f]);
        ASSERT_FALSE(images[f].isNull()) << faceNames[f];
    }
    // Each face's edges as (corner a, corner b) with the positions of a and b
    // in that face's drawing order.
    struct Edge
    {
        int face, cornerA, cornerB;
    };
    std::vector<std::pair<Edge, Edge>> shared;
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 4; ++k)
            for (int g = f + 1; g < 6; ++g)
                for (int m = 0; m < 4; ++m) {
                    const int a = faces[f][k], b = faces[f][(k + 1) % 4];
                    const int c = faces[g][m], d = faces[g][(m + 1) % 4];
                    if (a == d && b == c)
                        shared.push_back({{f, k, (k + 1) % 4}, {g, (m + 1) % 4, m}});
                    else if (a == c && b == d)
                        shared.push_back({{f, k, (k + 1) % 4}, {g, m, (m + 1) % 4}});
                }
    ASSERT_EQ(shared.size(), 12u);

    for (const auto& edgePair : shared) {
        SCOPED_TRACE(std::string(faceNames[edgePair.first.face]) + " / " + faceNames[edgePair.second.face]);
        double most = 0.0;
        const int steps = 200;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            std::vector<double> colours[2];
            int j = 0;
            for (const Edge& r : {edgePair.first, edgePair.second}) {
                const auto a = texCoord(r.face, r.cornerA), b = texCoord(r.face, r.cornerB);
                colours[j++] = sample(images[r.face], a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
            }
            for (int k = 0; k < 3; ++k)
                most = std::max(most, std::abs(colours[0][k] - colours[1][k]));
        }
        EXPECT_LE(most, 2.0);
    }
}

// The four sides show haze at the horizon and darker ground under it, the
// upper face blue sky and the lower face dim neutral ground.
TEST(Textures, SkyBoxShowsSkyAboveHazeAboveGround)
{
    for (const char* name : {"sky_n.png", "sky_s.png", "sky_e.png", "sky_w.png"}) {
        SCOPED_TRACE(name);
        const QImage s = load(name);
        ASSERT_FALSE(s.isNull());
        const int x = s.width() / 2;
        const QRgb ground = s.pixel(x, s.height() - 2);
        int brightest = 0; // brightest grey in the lowest quarter
        for (int y = s.height() * 3 / 4; y < s.height(); ++y)
            brightest = std::max(brightest, qGray(s.pixel(x, y)));
        EXPECT_GT(brightest, qGray(ground) + 60);
        EXPECT_LT(qGray(ground), 128);
        double blueness = 0.0; // along the top row
        for (int i = 0; i < s.width(); ++i)
            blueness += qBlue(s.pixel(i, 0)) - qRed(s.pixel(i, 0));
        EXPECT_GT(blueness / s.width(), 20.0);
    }
    const QImage top = load("sky_u.png");
    double blueness = 0.0;
    for (int y = 0; y < top.height(); y += 8)
        for (int x = 0; x < top.width(); x += 8)
            blueness += qBlue(top.pixel(x, y)) - qRed(top.pixel(x, y));
    EXPECT_GT(blueness / (64 * 64), 30.0);
    const QImage bottom = load("sky_d.png");
    const QRgb p = bottom.pixel(bottom.width() / 2, bottom.height() / 2);
    EXPECT_LT(qGray(p), 128);
    EXPECT_LT(std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}), 20);
}

} // namespace

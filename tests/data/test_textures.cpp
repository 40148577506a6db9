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

QImage nalozi(const char* ime)
{
    const QString pot = QStringLiteral(":/gui/textures/") + QString::fromLatin1(ime);
    return QImage(pot).convertToFormat(QImage::Format_RGB32);
}

bool potencaDvojke(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

const char* const vseSlike[] = {"bark.jpg", "leaf.png", "detail.png", "sky_n.png", "sky_s.png",
                                "sky_e.png", "sky_w.png", "sky_u.png", "sky_d.png"};

TEST(Textures, EverySmallImageLoadsWithPowerOfTwoSides)
{
    for (const char* ime : vseSlike) {
        SCOPED_TRACE(ime);
        const QImage slika = nalozi(ime);
        ASSERT_FALSE(slika.isNull());
        EXPECT_LE(QFile(QStringLiteral(":/gui/textures/") + QString::fromLatin1(ime)).size(), 300 * 1024);
        EXPECT_TRUE(potencaDvojke(slika.width())) << slika.width();
        EXPECT_TRUE(potencaDvojke(slika.height())) << slika.height();
    }
    // The sky box insets its texture coordinates by 1/512.
    for (const char* ime : {"sky_n.png", "sky_s.png", "sky_e.png", "sky_w.png", "sky_u.png", "sky_d.png"}) {
        SCOPED_TRACE(ime);
        EXPECT_EQ(nalozi(ime).size(), QSize(512, 512));
    }
}

// The tree look turns every pixel whose red, green and blue all exceed 200
// into transparent white. The leaf image must be pure white around the leaf,
// and every other pixel so clearly coloured that it stays opaque and shows
// no pale fringe along the outline.
TEST(Textures, LeafOnPureWhiteWithoutPaleFringe)
{
    const QImage slika = nalozi("leaf.png");
    ASSERT_FALSE(slika.isNull());
    const int w = slika.width(), h = slika.height();
    int listnih = 0, zunajRomba = 0, bledih = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = slika.pixel(x, y);
            if (p == qRgb(255, 255, 255))
                continue;
            ++listnih;
            // A leaf colour mixed with a fifth of white or more.
            if (std::min({qRed(p), qGreen(p), qBlue(p)}) > 120)
                ++bledih;
            // The leaf quad shows only the diamond whose corners are the
            // midpoints of the image edges.
            const double dx = std::abs((x + 0.5) / w - 0.5), dy = std::abs((y + 0.5) / h - 0.5);
            if (dx + dy > 0.5)
                ++zunajRomba;
        }
    EXPECT_EQ(bledih, 0);
    EXPECT_EQ(zunajRomba, 0);
    // A leaf of sensible size: neither a speck nor the whole diamond.
    EXPECT_GT(listnih, w * h / 10);
    EXPECT_LT(listnih, w * h / 2);
    // The stem starts at the top centre, where the leaf hangs from its twig.
    EXPECT_NE(slika.pixel(w / 2, 3), qRgb(255, 255, 255));
    EXPECT_GT(qGreen(slika.pixel(w / 2, h / 2)), qRed(slika.pixel(w / 2, h / 2)));
}

// The detail texture is added signed (texel minus one half) over the
// terrain, so it must average mid-grey and vary only moderately.
TEST(Textures, DetailIsModerateGreyAroundMiddle)
{
    const QImage slika = nalozi("detail.png");
    ASSERT_FALSE(slika.isNull());
    double vsota = 0.0, kvadrati = 0.0;
    int barvnih = 0;
    const int n = slika.width() * slika.height();
    for (int y = 0; y < slika.height(); ++y)
        for (int x = 0; x < slika.width(); ++x) {
            const QRgb p = slika.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                ++barvnih;
            vsota += qGray(p);
            kvadrati += double(qGray(p)) * qGray(p);
        }
    const double povprecje = vsota / n;
    const double odklon = std::sqrt(kvadrati / n - povprecje * povprecje);
    EXPECT_EQ(barvnih, 0);
    EXPECT_NEAR(povprecje, 128.0, 2.0);
    EXPECT_GT(odklon, 4.0);
    EXPECT_LT(odklon, 30.0);
}

double razlika(QRgb a, QRgb b)
{
    return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))) / 3.0;
}

// Mean difference between columns a and b (rows, if poVrsticah).
double razlikaCrt(const QImage& s, int a, int b, bool poVrsticah)
{
    const int n = poVrsticah ? s.width() : s.height();
    double vsota = 0.0;
    for (int i = 0; i < n; ++i)
        vsota += poVrsticah ? razlika(s.pixel(i, a), s.pixel(i, b)) : razlika(s.pixel(a, i), s.pixel(b, i));
    return vsota / n;
}

// Bark repeats round and along every branch, the detail texture a hundred
// times over the terrain and the lower sky face about five times: across
// the wrap (last line to first) the picture must change no more than it
// does between neighbouring lines inside.
TEST(Textures, RepeatedTilesWrapWithoutSeams)
{
    for (const char* ime : {"bark.jpg", "detail.png", "sky_d.png"}) {
        SCOPED_TRACE(ime);
        const QImage s = nalozi(ime);
        ASSERT_FALSE(s.isNull());
        for (bool poVrsticah : {false, true}) {
            const int n = poVrsticah ? s.height() : s.width();
            double notri = 0.0;
            for (int i = 0; i + 1 < n; ++i)
                notri += razlikaCrt(s, i, i + 1, poVrsticah);
            notri /= n - 1;
            EXPECT_LE(razlikaCrt(s, n - 1, 0, poVrsticah), 1.5 * notri + 1.0) << (poVrsticah ? "rows" : "columns");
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
const T3 oglisca[8] = {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
const int ploskve[6][4] = {{5, 4, 0, 1}, {7, 6, 2, 3}, {4, 7, 3, 0}, {6, 5, 1, 2}, {1, 0, 3, 2}, {5, 6, 7, 4}};
const char* const imenaPloskev[6] = {"sky_n.png", "sky_s.png", "sky_e.png", "sky_w.png", "sky_u.png", "sky_d.png"};
const double lo = 0.001953125, hi = 0.998046875, hiTla = 4.990234375;

std::pair<double, double> teksturnaKoordinata(int ploskev, int kot)
{
    const double h = ploskev == 5 ? hiTla : hi;
    const double u[4] = {lo, h, h, lo}, v[4] = {lo, lo, h, h};
    return {u[kot], v[kot]};
}

// What GL_LINEAR with GL_REPEAT samples at (u, v) of an image uploaded
// bottom row first.
std::vector<double> vzorec(const QImage& s, double u, double v)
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
            const double utez = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            c[0] += utez * qRed(p);
            c[1] += utez * qGreen(p);
            c[2] += utez * qBlue(p);
        }
    return c;
}

// Along every edge that two faces share, both faces must show the same
// colours where their quads meet, sampled as GL samples them.
TEST(Textures, SkyFacesJoinWithoutSeams)
{
    QImage slike[6];
    for (int f = 0; f < 6; ++f) {
        slike[f] = nalozi(imenaPloskev[f]);
        ASSERT_FALSE(slike[f].isNull()) << imenaPloskev[f];
    }
    // Each face's edges as (corner a, corner b) with the positions of a and b
    // in that face's drawing order.
    struct Rob
    {
        int ploskev, kotA, kotB;
    };
    std::vector<std::pair<Rob, Rob>> skupni;
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 4; ++k)
            for (int g = f + 1; g < 6; ++g)
                for (int m = 0; m < 4; ++m) {
                    const int a = ploskve[f][k], b = ploskve[f][(k + 1) % 4];
                    const int c = ploskve[g][m], d = ploskve[g][(m + 1) % 4];
                    if (a == d && b == c)
                        skupni.push_back({{f, k, (k + 1) % 4}, {g, (m + 1) % 4, m}});
                    else if (a == c && b == d)
                        skupni.push_back({{f, k, (k + 1) % 4}, {g, m, (m + 1) % 4}});
                }
    ASSERT_EQ(skupni.size(), 12u);

    for (const auto& par : skupni) {
        SCOPED_TRACE(std::string(imenaPloskev[par.first.ploskev]) + " / " + imenaPloskev[par.second.ploskev]);
        double najvec = 0.0;
        const int koraki = 200;
        for (int i = 0; i <= koraki; ++i) {
            const double t = double(i) / koraki;
            std::vector<double> barve[2];
            int j = 0;
            for (const Rob& r : {par.first, par.second}) {
                const auto a = teksturnaKoordinata(r.ploskev, r.kotA), b = teksturnaKoordinata(r.ploskev, r.kotB);
                barve[j++] = vzorec(slike[r.ploskev], a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
            }
            for (int k = 0; k < 3; ++k)
                najvec = std::max(najvec, std::abs(barve[0][k] - barve[1][k]));
        }
        EXPECT_LE(najvec, 2.0);
    }
}

// The four sides show haze at the horizon and darker ground under it, the
// upper face blue sky and the lower face dim neutral ground.
TEST(Textures, SkyBoxShowsSkyAboveHazeAboveGround)
{
    for (const char* ime : {"sky_n.png", "sky_s.png", "sky_e.png", "sky_w.png"}) {
        SCOPED_TRACE(ime);
        const QImage s = nalozi(ime);
        ASSERT_FALSE(s.isNull());
        const int x = s.width() / 2;
        const QRgb tla = s.pixel(x, s.height() - 2);
        int najsvetlejsa = 0; // brightest grey in the lowest quarter
        for (int y = s.height() * 3 / 4; y < s.height(); ++y)
            najsvetlejsa = std::max(najsvetlejsa, qGray(s.pixel(x, y)));
        EXPECT_GT(najsvetlejsa, qGray(tla) + 60);
        EXPECT_LT(qGray(tla), 128);
        double modrina = 0.0; // along the top row
        for (int i = 0; i < s.width(); ++i)
            modrina += qBlue(s.pixel(i, 0)) - qRed(s.pixel(i, 0));
        EXPECT_GT(modrina / s.width(), 20.0);
    }
    const QImage zgoraj = nalozi("sky_u.png");
    double modrina = 0.0;
    for (int y = 0; y < zgoraj.height(); y += 8)
        for (int x = 0; x < zgoraj.width(); x += 8)
            modrina += qBlue(zgoraj.pixel(x, y)) - qRed(zgoraj.pixel(x, y));
    EXPECT_GT(modrina / (64 * 64), 30.0);
    const QImage spodaj = nalozi("sky_d.png");
    const QRgb p = spodaj.pixel(spodaj.width() / 2, spodaj.height() / 2);
    EXPECT_LT(qGray(p), 128);
    EXPECT_LT(std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}), 20);
}

} // namespace

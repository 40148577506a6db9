// Draws the bark, leaf and terrain detail textures and the six faces of the
// sky box. Every picture comes from fixed formulas and fixed noise seeds, so
// every run writes the same files.
//
// Usage: gorvani_textures <output folder> [preview.png]
// writes bark.jpg, leaf.png, detail.png and sky_n/s/e/w/u/d.png there; the
// optional preview is a contact sheet of them all (write it elsewhere).

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// ---------------------------------------------------------------- noise

const double pi = 3.14159265358979323846;

std::uint32_t scramble(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A value in [0, 1) fixed for every lattice point and seed.
double latticeValue(int x, int y, std::uint32_t seed)
{
    const std::uint32_t h = scramble(seed ^ scramble(std::uint32_t(x) + scramble(std::uint32_t(y) ^ 0x9e3779b9u)));
    return (h >> 8) / double(1u << 24);
}

double gladko(double t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

int wrap(int i, int period)
{
    if (period <= 0)
        return i;
    const int r = i % period;
    return r < 0 ? r + period : r;
}

// Gradient noise, about -1 .. 1, on a unit lattice: every lattice point
// has a slope in a direction of its own, so the noise shows no rows and
// columns of the lattice. With a period above 0 it repeats every period
// lattice cells along that axis, so a tile built from it wraps.
double sum(double x, double y, int periodX, int periodY, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = int(fx);
    const int y0 = int(fy);
    const double rx = x - fx, ry = y - fy;
    auto steepness = [&](int i, int j) {
        const double angle = 2.0 * pi * latticeValue(wrap(x0 + i, periodX), wrap(y0 + j, periodY), seed);
        return std::cos(angle) * (rx - i) + std::sin(angle) * (ry - j);
    };
    const double tx = gladko(rx), ty = gladko(ry);
    const double a = steepness(0, 0) + (steepness(1, 0) - steepness(0, 0)) * tx;
    const double b = steepness(0, 1) + (steepness(1, 1) - steepness(0, 1)) * tx;
    return 1.4 * (a + (b - a) * ty);
}

// Octaves of gradient noise, about -1 .. 1. (x, y) are in units of the coarsest
// lattice; periods (0 = none) are counted in that lattice too and double with
// every octave, so a periodic sum stays periodic.
double octaves(double x, double y, int periodX, int periodY, int octaveCount, std::uint32_t seed)
{
    double total = 0.0, weights = 0.0, amplitude = 1.0;
    for (int k = 0; k < octaveCount; ++k) {
        total += amplitude * sum(x, y, periodX, periodY, seed + 7919u * std::uint32_t(k));
        weights += amplitude;
        amplitude *= 0.5;
        x *= 2.0;
        y *= 2.0;
        periodX *= 2;
        periodY *= 2;
    }
    return total / weights;
}

double clamp(double v, double lo, double hi)
{
    return std::min(hi, std::max(lo, v));
}

double smoothStep(double edge0, double edge1, double x)
{
    const double t = clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

struct Colour
{
    double r, g, b;
};

Colour mix(const Colour& a, const Colour& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour operator*(const Colour& a, double k)
{
    return {a.r * k, a.g * k, a.b * k};
}

Colour operator+(const Colour& a, const Colour& b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

QRgb toRgb(const Colour& c)
{
    auto channel = [](double v) { return int(std::lround(clamp(v, 0.0, 255.0))); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// Fills a size by size image with the average of n by n samples of f(x, y)
// per pixel, x and y in [0, 1) across the image (y downwards).
template <typename F>
QImage draw(int size, int n, F f)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            Colour total{0, 0, 0};
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx)
                    total = total + f((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size);
            image.setPixel(px, py, toRgb(total * (1.0 / (n * n))));
        }
    return image;
}

// ----------------------------------------------------------------- bark

// Bark: ridges running along the branch (down the image) with dark furrows
// between them, wandering sideways, broken by a few cross cracks. u goes
// round the branch and v along it; both wrap.
Colour bark(double u, double v)
{
    const int furrows = 8; // furrows round the branch
    // The ridges wander sideways along the branch, merge and part again.
    const double offset = 0.6 * octaves(u * 4.0, v * 2.0, 4, 2, 4, 11u) + 0.22 * octaves(u * 12.0, v * 9.0, 12, 9, 3, 12u);
    const double phase = u * furrows + offset;
    const double ridge = 0.5 + 0.5 * std::cos(2.0 * pi * phase); // 1 on a ridge, 0 in a furrow
    // The furrows widen and narrow along the branch.
    const double threshold = 0.22 + 0.3 * (0.5 + 0.5 * octaves(u * furrows, v * 5.0, furrows, 5, 3, 13u));
    const double furrow = 1.0 - smoothStep(threshold - 0.18, threshold + 0.12, ridge);
    // Cross cracks split the ridges into plates.
    const double crack =
        smoothStep(0.55, 0.7, octaves(u * furrows * 2.0, v * 18.0, furrows * 2, 18, 2, 14u)) * smoothStep(0.35, 0.75, ridge);
    // Rough surface, fibres along the branch and patches of grey.
    const double roughness = octaves(u * 96.0, v * 48.0, 96, 48, 2, 17u);
    const double fibres = octaves(u * 48.0, v * 4.0, 48, 4, 3, 15u);
    const double grey = smoothStep(-0.05, 0.5, octaves(u * 3.0, v * 2.0, 3, 2, 4, 16u));

    const Colour dark{38, 28, 21};
    const Colour brown{108, 84, 62};
    const Colour greyish{138, 132, 122};
    Colour c = mix(brown, greyish, 0.75 * grey);
    // Light from one side: one flank of each ridge is brighter.
    c = c * (1.0 + 0.16 * std::sin(2.0 * pi * phase) * (1.0 - furrow));
    c = c * (0.9 + 0.08 * fibres + 0.1 * roughness);
    c = mix(c, dark, clamp(0.92 * furrow + 0.75 * crack, 0.0, 1.0));
    return c;
}

// ----------------------------------------------------------------- leaf

const Colour white{255, 255, 255};

// One leaf with its stem at the top centre and its tip at the bottom centre
// (x right, y down, both 0..1). The leaf quad shows only the diamond whose
// corners are the midpoints of the image edges, so the leaf stays inside it.
// Returns false for background.
bool list(double x, double y, Colour& colour)
{
    const double stalkBottom = 0.0, start = 0.2, end = 0.965;
    const double dx = x - 0.5;
    const double ax = std::abs(dx);
    const double px = 1.0 / 256.0; // one pixel
    if (ax + std::abs(y - 0.5) > 0.5 - 0.7 * px)
        return false;

    // The stem, from the twig to the blade, slightly thicker at the twig.
    const Colour stalkColour{92, 100, 44};
    if (y >= stalkBottom && y < start + 0.02) {
        const double width = (2.6 - 1.0 * (y / start)) * px;
        if (ax < width) {
            colour = stalkColour;
            return true;
        }
    }
    if (y < start || y > end)
        return false;

    // Blade: an ovate outline with a pointed tip and a finely toothed margin.
    const double s = (y - start) / (end - start);
    // Widest (0.29) about 0.38 of the way down the blade.
    double half = 0.29 * std::pow(s / 0.38, 0.55) * std::pow((1.0 - s) / 0.62, 0.9);
    half *= 1.0 + 0.035 * std::sin(s * 46.0 * pi) * smoothStep(0.05, 0.2, s);
    const double diamond = 0.5 - std::abs(y - 0.5) - 2.0 * px;
    half = std::min(half, diamond);
    if (ax > half)
        return false;

    const double r = ax / std::max(half, 1e-9); // 0 at the midrib, 1 at the margin
    const Colour dark{38, 92, 30};
    const Colour light{80, 142, 46};
    Colour c = mix(dark, light, 0.35 + 0.45 * r + 0.2 * octaves(x * 12.0, y * 12.0, 0, 0, 3, 21u));

    // Secondary veins leave the midrib towards the tip and curve outwards.
    const double veins = 9.0;
    const double veinPhase = veins * (s - 0.9 * std::pow(ax, 0.85));
    const double toVein = std::abs(veinPhase - std::floor(veinPhase) - 0.5); // 0.5 on a vein
    const double veinWidth = (0.05 + 0.03 * (1.0 - r)) * (s < 0.08 ? 0.0 : 1.0);
    const double vein = smoothStep(0.5 - veinWidth, 0.5 - veinWidth * 0.3, toVein) * (1.0 - smoothStep(0.8, 0.97, r));
    const Colour veinColour{108, 156, 62};
    c = mix(c, veinColour, 0.8 * vein);

    // The midrib, tapering towards the tip.
    const double ribWidth = (2.2 - 1.6 * s) * px;
    c = mix(c, Colour{122, 158, 70}, 1.0 - smoothStep(ribWidth * 0.6, ribWidth, ax));

    // A darker margin.
    c = mix(c, Colour{34, 78, 26}, smoothStep(half - 2.0 * px, half - 0.5 * px, ax));
    colour = c;
    return true;
}

// The leaf at 4 by 4 samples per pixel. A pixel is leaf when most of its
// samples are, and then takes the mean of its leaf samples only; otherwise
// it is pure white. So the outline never fades into pale near-white pixels,
// which would stay opaque as a light fringe once the white is made
// transparent.
QImage drawLeaf(int size)
{
    const int n = 4;
    QImage image(size, size, QImage::Format_RGB32);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            Colour total{0, 0, 0};
            int hits = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    Colour c;
                    if (list((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size, c)) {
                        total = total + c;
                        ++hits;
                    }
                }
            image.setPixel(px, py, toRgb(hits * 2 >= n * n ? total * (1.0 / hits) : white));
        }
    return image;
}

// --------------------------------------------------------------- detail

// Grey noise around mid-grey, wrapping, brought to mean 128 and a standard
// deviation of about 12 levels: it is added signed over the terrain.
QImage drawDetail(int size)
{
    std::vector<double> v(std::size_t(size) * size);
    double total = 0.0;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const double x = (px + 0.5) / size, y = (py + 0.5) / size;
            const double grains = octaves(x * 32.0, y * 32.0, 32, 32, 3, 31u);
            const double patches = octaves(x * 6.0, y * 6.0, 6, 6, 3, 32u);
            const double d = 0.55 * grains + 0.45 * patches;
            v[std::size_t(py) * size + px] = d;
            total += d;
        }
    const double mean = total / v.size();
    double squares = 0.0;
    for (double d : v)
        squares += (d - mean) * (d - mean);
    const double deviation = std::sqrt(squares / v.size());
    QImage image(size, size, QImage::Format_RGB32);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const double g = 128.0 + 12.0 * (v[std::size_t(py) * size + px] - mean) / deviation;
            image.setPixel(px, py, toRgb(Colour{g, g, g}));
        }
    return image;
}

// ------------------------------------------------------------------ sky

struct Direction
{
    double x, y, z;
};

const Colour ground{94, 96, 88}; // the ground under the haze
const Colour haze{196, 206, 216}; // the haze at the horizon

// The colour of the sky seen in direction d (unit length, y up).
Colour sky(const Direction& d)
{
    const double e = d.y; // sine of the elevation
    if (e <= 0.0)
        return mix(haze, ground, smoothStep(0.0, 0.02, -e));

    const Colour horizon{150, 186, 226};
    const Colour zenith{52, 102, 186};
    Colour c = mix(horizon, zenith, std::pow(e, 0.6));
    c = mix(c, haze, std::exp(-e * 14.0));

    // Clouds on a flat layer overhead: far clouds are small and melt into
    // the haze.
    const double k = 0.9 / e;
    const double qx = d.x * k + 3.7, qz = d.z * k - 1.3;
    const double n = octaves(qx, qz, 0, 0, 6, 41u);
    const double cloud = smoothStep(0.02, 0.42, n) * smoothStep(0.03, 0.35, e);
    if (cloud > 0.0) {
        // Lit from the side the sun stands on: the far side of a puff is greyer.
        const double shadow = clamp((octaves(qx + 0.08, qz + 0.05, 0, 0, 6, 41u) - n) * 5.0 + 0.5 * smoothStep(0.1, 0.6, n), 0.0, 1.0);
        Colour cloudColour = mix(Colour{250, 250, 252}, Colour{176, 184, 198}, 0.6 * shadow);
        cloudColour = mix(cloudColour, haze, std::exp(-e * 6.0));
        c = mix(c, cloudColour, cloud);
    }
    return c;
}

struct Point3
{
    double x, y, z;
};

// The sky box with half-width 1: its corners, and for every face (north,
// south, east, west, upper) its four corners in drawing order. The texture
// coordinates of the corners in that order run (1/512, 1/512), (511/512,
// 1/512), (511/512, 511/512), (1/512, 511/512).
const Point3 vertices[8] = {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1},
                           {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
const int faces[5][4] = {{5, 4, 0, 1}, {7, 6, 2, 3}, {4, 7, 3, 0}, {6, 5, 1, 2}, {1, 0, 3, 2}};
const char* const faceNames[6] = {"sky_n.png", "sky_s.png", "sky_e.png", "sky_w.png", "sky_u.png", "sky_d.png"};

// The box stands on the ground and the camera flies low over the terrain
// in its middle, so the faces are seen from a point a little above the
// centre of the floor (for the built terrain, 500 m up: the middle of its
// heights): the horizon lies 1/25 of the way up the sides, ground below it.
const Point3 eye{0.0, 0.04, 0.0};

QImage drawFace(int face, int size)
{
    const Point3& a = vertices[faces[face][0]];
    const Point3& b = vertices[faces[face][1]];
    const Point3& d = vertices[faces[face][3]];
    const double margin = 1.0 / 512.0, range = 510.0 / 512.0;
    return draw(size, 3, [&](double x, double y) {
        // Image x is u; image y runs down while v runs up (the image is
        // uploaded bottom row first).
        const double s = (x - margin) / range;
        const double t = (1.0 - y - margin) / range;
        const Point3 p{a.x + s * (b.x - a.x) + t * (d.x - a.x), a.y + s * (b.y - a.y) + t * (d.y - a.y),
                       a.z + s * (b.z - a.z) + t * (d.z - a.z)};
        Direction direction{p.x - eye.x, p.y - eye.y, p.z - eye.z};
        const double length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
        direction = {direction.x / length, direction.y / length, direction.z / length};
        return sky(direction);
    });
}

// The lower face is tiled about five times each way: plain ground with a
// faint mottle that fades out towards the tile's edges, so every edge shows
// the ground colour that the side faces have below the horizon.
QImage drawGround(int size)
{
    return draw(size, 2, [](double x, double y) {
        const double toEdge = std::min(std::min(x, 1.0 - x), std::min(y, 1.0 - y));
        const double window = smoothStep(0.02, 0.15, toEdge);
        const double n = octaves(x * 8.0, y * 8.0, 8, 8, 4, 51u);
        return ground * (1.0 + 0.07 * window * n);
    });
}

// ------------------------------------------------------------- writing

bool save(const QImage& image, const QDir& folder, const char* name, const char* shape, int quality)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!image.save(path, shape, quality)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Every picture on one sheet: the four side faces joined in the order they
// are seen turning round (north, east, south, west) with the upper face over
// the north face, the lower face tiled, bark and detail tiled two by two and
// the leaf as it looks once its white is transparent, on grey.
QImage overview(const QImage (&skyFaces)[6], const QImage& barkImage, const QImage& leafImage, const QImage& detail)
{
    const int n = 512;
    QImage list = leafImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < list.height(); ++y)
        for (int x = 0; x < list.width(); ++x) {
            const QRgb p = list.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200)
                list.setPixel(x, y, qRgba(255, 255, 255, 0));
        }
    QImage sheet(4 * n, 3 * n, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter p(&sheet);
    p.drawImage(0, 0, skyFaces[4]);
    const int order[4] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i)
        p.drawImage(i * n, n, skyFaces[order[i]]);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            p.drawImage(n + i * 128, j * 128, skyFaces[5].scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            p.drawImage(2 * n + i * barkImage.width(), 2 * n + j * barkImage.height(), barkImage);
            p.drawImage(3 * n + i * detail.width(), 2 * n + j * detail.height(), detail);
        }
    p.drawImage(0, 2 * n, list.scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.drawImage(n, 2 * n, list);
    p.end();
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "Usage: %s <output folder> [preview.png]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "No folder %s\n", argv[1]);
        return 1;
    }

    const QImage barkImage = draw(256, 3, bark);
    const QImage leafImage = drawLeaf(256);
    const QImage detail = drawDetail(256);
    QImage skyFaces[6];
    for (int i = 0; i < 5; ++i)
        skyFaces[i] = drawFace(i, 512);
    skyFaces[5] = drawGround(512);

    bool ok = save(barkImage, folder, "bark.jpg", "JPG", 90);
    ok = save(leafImage, folder, "leaf.png", "PNG", 0) && ok;
    ok = save(detail, folder, "detail.png", "PNG", 0) && ok;
    for (int i = 0; i < 6; ++i)
        ok = save(skyFaces[i], folder, faceNames[i], "PNG", 0) && ok;
    if (argc == 3) {
        const QString path = QString::fromLocal8Bit(argv[2]);
        if (!overview(skyFaces, barkImage, leafImage, detail).save(path, "PNG")) {
            std::fprintf(stderr, "Could not write %s\n", argv[2]);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

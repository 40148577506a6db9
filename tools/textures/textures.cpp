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

std::uint32_t premesaj(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A value in [0, 1) fixed for every lattice point and seed.
double vrednostMreze(int x, int y, std::uint32_t seme)
{
    const std::uint32_t h = premesaj(seme ^ premesaj(std::uint32_t(x) + premesaj(std::uint32_t(y) ^ 0x9e3779b9u)));
    return (h >> 8) / double(1u << 24);
}

double gladko(double t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

int ovij(int i, int perioda)
{
    if (perioda <= 0)
        return i;
    const int r = i % perioda;
    return r < 0 ? r + perioda : r;
}

// Gradient noise, about -1 .. 1, on a unit lattice: every lattice point
// has a slope in a direction of its own, so the noise shows no rows and
// columns of the lattice. With a period above 0 it repeats every period
// lattice cells along that axis, so a tile built from it wraps.
double sum(double x, double y, int periodaX, int periodaY, std::uint32_t seme)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = int(fx);
    const int y0 = int(fy);
    const double rx = x - fx, ry = y - fy;
    auto strmina = [&](int i, int j) {
        const double kot = 2.0 * pi * vrednostMreze(ovij(x0 + i, periodaX), ovij(y0 + j, periodaY), seme);
        return std::cos(kot) * (rx - i) + std::sin(kot) * (ry - j);
    };
    const double tx = gladko(rx), ty = gladko(ry);
    const double a = strmina(0, 0) + (strmina(1, 0) - strmina(0, 0)) * tx;
    const double b = strmina(0, 1) + (strmina(1, 1) - strmina(0, 1)) * tx;
    return 1.4 * (a + (b - a) * ty);
}

// Octaves of gradient noise, about -1 .. 1. (x, y) are in units of the coarsest
// lattice; periods (0 = none) are counted in that lattice too and double with
// every octave, so a periodic sum stays periodic.
double oktave(double x, double y, int periodaX, int periodaY, int steviloOktav, std::uint32_t seme)
{
    double vsota = 0.0, utezi = 0.0, amplituda = 1.0;
    for (int k = 0; k < steviloOktav; ++k) {
        vsota += amplituda * sum(x, y, periodaX, periodaY, seme + 7919u * std::uint32_t(k));
        utezi += amplituda;
        amplituda *= 0.5;
        x *= 2.0;
        y *= 2.0;
        periodaX *= 2;
        periodaY *= 2;
    }
    return vsota / utezi;
}

double omeji(double v, double lo, double hi)
{
    return std::min(hi, std::max(lo, v));
}

double stopnica(double rob0, double rob1, double x)
{
    const double t = omeji((x - rob0) / (rob1 - rob0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

struct Barva
{
    double r, g, b;
};

Barva mesaj(const Barva& a, const Barva& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Barva operator*(const Barva& a, double k)
{
    return {a.r * k, a.g * k, a.b * k};
}

Barva operator+(const Barva& a, const Barva& b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

QRgb vRgb(const Barva& c)
{
    auto kanal = [](double v) { return int(std::lround(omeji(v, 0.0, 255.0))); };
    return qRgb(kanal(c.r), kanal(c.g), kanal(c.b));
}

// Fills a size by size image with the average of n by n samples of f(x, y)
// per pixel, x and y in [0, 1) across the image (y downwards).
template <typename F>
QImage narisi(int velikost, int n, F f)
{
    QImage slika(velikost, velikost, QImage::Format_RGB32);
    for (int py = 0; py < velikost; ++py)
        for (int px = 0; px < velikost; ++px) {
            Barva vsota{0, 0, 0};
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx)
                    vsota = vsota + f((px + (sx + 0.5) / n) / velikost, (py + (sy + 0.5) / n) / velikost);
            slika.setPixel(px, py, vRgb(vsota * (1.0 / (n * n))));
        }
    return slika;
}

// ----------------------------------------------------------------- bark

// Bark: ridges running along the branch (down the image) with dark furrows
// between them, wandering sideways, broken by a few cross cracks. u goes
// round the branch and v along it; both wrap.
Barva lubje(double u, double v)
{
    const int brazde = 8; // furrows round the branch
    // The ridges wander sideways along the branch, merge and part again.
    const double odmik = 0.6 * oktave(u * 4.0, v * 2.0, 4, 2, 4, 11u) + 0.22 * oktave(u * 12.0, v * 9.0, 12, 9, 3, 12u);
    const double faza = u * brazde + odmik;
    const double greben = 0.5 + 0.5 * std::cos(2.0 * pi * faza); // 1 on a ridge, 0 in a furrow
    // The furrows widen and narrow along the branch.
    const double prag = 0.22 + 0.3 * (0.5 + 0.5 * oktave(u * brazde, v * 5.0, brazde, 5, 3, 13u));
    const double brazda = 1.0 - stopnica(prag - 0.18, prag + 0.12, greben);
    // Cross cracks split the ridges into plates.
    const double razpoka =
        stopnica(0.55, 0.7, oktave(u * brazde * 2.0, v * 18.0, brazde * 2, 18, 2, 14u)) * stopnica(0.35, 0.75, greben);
    // Rough surface, fibres along the branch and patches of grey.
    const double hrapavost = oktave(u * 96.0, v * 48.0, 96, 48, 2, 17u);
    const double vlakna = oktave(u * 48.0, v * 4.0, 48, 4, 3, 15u);
    const double siva = stopnica(-0.05, 0.5, oktave(u * 3.0, v * 2.0, 3, 2, 4, 16u));

    const Barva temna{38, 28, 21};
    const Barva rjava{108, 84, 62};
    const Barva sivka{138, 132, 122};
    Barva c = mesaj(rjava, sivka, 0.75 * siva);
    // Light from one side: one flank of each ridge is brighter.
    c = c * (1.0 + 0.16 * std::sin(2.0 * pi * faza) * (1.0 - brazda));
    c = c * (0.9 + 0.08 * vlakna + 0.1 * hrapavost);
    c = mesaj(c, temna, omeji(0.92 * brazda + 0.75 * razpoka, 0.0, 1.0));
    return c;
}

// ----------------------------------------------------------------- leaf

const Barva bela{255, 255, 255};

// One leaf with its stem at the top centre and its tip at the bottom centre
// (x right, y down, both 0..1). The leaf quad shows only the diamond whose
// corners are the midpoints of the image edges, so the leaf stays inside it.
// Returns false for background.
bool list(double x, double y, Barva& barva)
{
    const double dnoPeclja = 0.0, zacetek = 0.2, konec = 0.965;
    const double dx = x - 0.5;
    const double ax = std::abs(dx);
    const double px = 1.0 / 256.0; // one pixel
    if (ax + std::abs(y - 0.5) > 0.5 - 0.7 * px)
        return false;

    // The stem, from the twig to the blade, slightly thicker at the twig.
    const Barva peceljBarva{92, 100, 44};
    if (y >= dnoPeclja && y < zacetek + 0.02) {
        const double sirina = (2.6 - 1.0 * (y / zacetek)) * px;
        if (ax < sirina) {
            barva = peceljBarva;
            return true;
        }
    }
    if (y < zacetek || y > konec)
        return false;

    // Blade: an ovate outline with a pointed tip and a finely toothed margin.
    const double s = (y - zacetek) / (konec - zacetek);
    // Widest (0.29) about 0.38 of the way down the blade.
    double pol = 0.29 * std::pow(s / 0.38, 0.55) * std::pow((1.0 - s) / 0.62, 0.9);
    pol *= 1.0 + 0.035 * std::sin(s * 46.0 * pi) * stopnica(0.05, 0.2, s);
    const double diamant = 0.5 - std::abs(y - 0.5) - 2.0 * px;
    pol = std::min(pol, diamant);
    if (ax > pol)
        return false;

    const double r = ax / std::max(pol, 1e-9); // 0 at the midrib, 1 at the margin
    const Barva temna{38, 92, 30};
    const Barva svetla{80, 142, 46};
    Barva c = mesaj(temna, svetla, 0.35 + 0.45 * r + 0.2 * oktave(x * 12.0, y * 12.0, 0, 0, 3, 21u));

    // Secondary veins leave the midrib towards the tip and curve outwards.
    const double zil = 9.0;
    const double fazaZile = zil * (s - 0.9 * std::pow(ax, 0.85));
    const double doZile = std::abs(fazaZile - std::floor(fazaZile) - 0.5); // 0.5 on a vein
    const double sirinaZile = (0.05 + 0.03 * (1.0 - r)) * (s < 0.08 ? 0.0 : 1.0);
    const double zila = stopnica(0.5 - sirinaZile, 0.5 - sirinaZile * 0.3, doZile) * (1.0 - stopnica(0.8, 0.97, r));
    const Barva zilaBarva{108, 156, 62};
    c = mesaj(c, zilaBarva, 0.8 * zila);

    // The midrib, tapering towards the tip.
    const double sirinaRebra = (2.2 - 1.6 * s) * px;
    c = mesaj(c, Barva{122, 158, 70}, 1.0 - stopnica(sirinaRebra * 0.6, sirinaRebra, ax));

    // A darker margin.
    c = mesaj(c, Barva{34, 78, 26}, stopnica(pol - 2.0 * px, pol - 0.5 * px, ax));
    barva = c;
    return true;
}

// The leaf at 4 by 4 samples per pixel. A pixel is leaf when most of its
// samples are, and then takes the mean of its leaf samples only; otherwise
// it is pure white. So the outline never fades into pale near-white pixels,
// which would stay opaque as a light fringe once the white is made
// transparent.
QImage narisiList(int velikost)
{
    const int n = 4;
    QImage slika(velikost, velikost, QImage::Format_RGB32);
    for (int py = 0; py < velikost; ++py)
        for (int px = 0; px < velikost; ++px) {
            Barva vsota{0, 0, 0};
            int zadetki = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    Barva c;
                    if (list((px + (sx + 0.5) / n) / velikost, (py + (sy + 0.5) / n) / velikost, c)) {
                        vsota = vsota + c;
                        ++zadetki;
                    }
                }
            slika.setPixel(px, py, vRgb(zadetki * 2 >= n * n ? vsota * (1.0 / zadetki) : bela));
        }
    return slika;
}

// --------------------------------------------------------------- detail

// Grey noise around mid-grey, wrapping, brought to mean 128 and a standard
// deviation of about 12 levels: it is added signed over the terrain.
QImage narisiDetajl(int velikost)
{
    std::vector<double> v(std::size_t(velikost) * velikost);
    double vsota = 0.0;
    for (int py = 0; py < velikost; ++py)
        for (int px = 0; px < velikost; ++px) {
            const double x = (px + 0.5) / velikost, y = (py + 0.5) / velikost;
            const double zrna = oktave(x * 32.0, y * 32.0, 32, 32, 3, 31u);
            const double lise = oktave(x * 6.0, y * 6.0, 6, 6, 3, 32u);
            const double d = 0.55 * zrna + 0.45 * lise;
            v[std::size_t(py) * velikost + px] = d;
            vsota += d;
        }
    const double povprecje = vsota / v.size();
    double kvadrati = 0.0;
    for (double d : v)
        kvadrati += (d - povprecje) * (d - povprecje);
    const double odklon = std::sqrt(kvadrati / v.size());
    QImage slika(velikost, velikost, QImage::Format_RGB32);
    for (int py = 0; py < velikost; ++py)
        for (int px = 0; px < velikost; ++px) {
            const double g = 128.0 + 12.0 * (v[std::size_t(py) * velikost + px] - povprecje) / odklon;
            slika.setPixel(px, py, vRgb(Barva{g, g, g}));
        }
    return slika;
}

// ------------------------------------------------------------------ sky

struct Smer
{
    double x, y, z;
};

const Barva tla{94, 96, 88}; // the ground under the haze
const Barva meglica{196, 206, 216}; // the haze at the horizon

// The colour of the sky seen in direction d (unit length, y up).
Barva nebo(const Smer& d)
{
    const double e = d.y; // sine of the elevation
    if (e <= 0.0)
        return mesaj(meglica, tla, stopnica(0.0, 0.02, -e));

    const Barva obzorje{150, 186, 226};
    const Barva zenit{52, 102, 186};
    Barva c = mesaj(obzorje, zenit, std::pow(e, 0.6));
    c = mesaj(c, meglica, std::exp(-e * 14.0));

    // Clouds on a flat layer overhead: far clouds are small and melt into
    // the haze.
    const double k = 0.9 / e;
    const double qx = d.x * k + 3.7, qz = d.z * k - 1.3;
    const double n = oktave(qx, qz, 0, 0, 6, 41u);
    const double oblak = stopnica(0.02, 0.42, n) * stopnica(0.03, 0.35, e);
    if (oblak > 0.0) {
        // Lit from the side the sun stands on: the far side of a puff is greyer.
        const double senca = omeji((oktave(qx + 0.08, qz + 0.05, 0, 0, 6, 41u) - n) * 5.0 + 0.5 * stopnica(0.1, 0.6, n), 0.0, 1.0);
        Barva oblakBarva = mesaj(Barva{250, 250, 252}, Barva{176, 184, 198}, 0.6 * senca);
        oblakBarva = mesaj(oblakBarva, meglica, std::exp(-e * 6.0));
        c = mesaj(c, oblakBarva, oblak);
    }
    return c;
}

struct Tocka3
{
    double x, y, z;
};

// The sky box with half-width 1: its corners, and for every face (north,
// south, east, west, upper) its four corners in drawing order. The texture
// coordinates of the corners in that order run (1/512, 1/512), (511/512,
// 1/512), (511/512, 511/512), (1/512, 511/512).
const Tocka3 oglisca[8] = {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1},
                           {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
const int ploskve[5][4] = {{5, 4, 0, 1}, {7, 6, 2, 3}, {4, 7, 3, 0}, {6, 5, 1, 2}, {1, 0, 3, 2}};
const char* const imenaPloskev[6] = {"sky_n.png", "sky_s.png", "sky_e.png", "sky_w.png", "sky_u.png", "sky_d.png"};

// The box stands on the ground and the camera flies low over the terrain
// in its middle, so the faces are seen from a point a little above the
// centre of the floor (for the built terrain, 500 m up: the middle of its
// heights): the horizon lies 1/25 of the way up the sides, ground below it.
const Tocka3 oko{0.0, 0.04, 0.0};

QImage narisiPloskev(int ploskev, int velikost)
{
    const Tocka3& a = oglisca[ploskve[ploskev][0]];
    const Tocka3& b = oglisca[ploskve[ploskev][1]];
    const Tocka3& d = oglisca[ploskve[ploskev][3]];
    const double rob = 1.0 / 512.0, razpon = 510.0 / 512.0;
    return narisi(velikost, 3, [&](double x, double y) {
        // Image x is u; image y runs down while v runs up (the image is
        // uploaded bottom row first).
        const double s = (x - rob) / razpon;
        const double t = (1.0 - y - rob) / razpon;
        const Tocka3 p{a.x + s * (b.x - a.x) + t * (d.x - a.x), a.y + s * (b.y - a.y) + t * (d.y - a.y),
                       a.z + s * (b.z - a.z) + t * (d.z - a.z)};
        Smer smer{p.x - oko.x, p.y - oko.y, p.z - oko.z};
        const double dolzina = std::sqrt(smer.x * smer.x + smer.y * smer.y + smer.z * smer.z);
        smer = {smer.x / dolzina, smer.y / dolzina, smer.z / dolzina};
        return nebo(smer);
    });
}

// The lower face is tiled about five times each way: plain ground with a
// faint mottle that fades out towards the tile's edges, so every edge shows
// the ground colour that the side faces have below the horizon.
QImage narisiTla(int velikost)
{
    return narisi(velikost, 2, [](double x, double y) {
        const double doRoba = std::min(std::min(x, 1.0 - x), std::min(y, 1.0 - y));
        const double okno = stopnica(0.02, 0.15, doRoba);
        const double n = oktave(x * 8.0, y * 8.0, 8, 8, 4, 51u);
        return tla * (1.0 + 0.07 * okno * n);
    });
}

// ------------------------------------------------------------- writing

bool shrani(const QImage& slika, const QDir& mapa, const char* ime, const char* oblika, int kakovost)
{
    const QString pot = mapa.filePath(QString::fromLatin1(ime));
    if (!slika.save(pot, oblika, kakovost)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(pot));
        return false;
    }
    return true;
}

// Every picture on one sheet: the four side faces joined in the order they
// are seen turning round (north, east, south, west) with the upper face over
// the north face, the lower face tiled, bark and detail tiled two by two and
// the leaf as it looks once its white is transparent, on grey.
QImage pregled(const QImage (&nebesa)[6], const QImage& lubjeSlika, const QImage& listSlika, const QImage& detajl)
{
    const int n = 512;
    QImage list = listSlika.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < list.height(); ++y)
        for (int x = 0; x < list.width(); ++x) {
            const QRgb p = list.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200)
                list.setPixel(x, y, qRgba(255, 255, 255, 0));
        }
    QImage lista(4 * n, 3 * n, QImage::Format_RGB32);
    lista.fill(QColor(128, 128, 128));
    QPainter p(&lista);
    p.drawImage(0, 0, nebesa[4]);
    const int vrstni[4] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i)
        p.drawImage(i * n, n, nebesa[vrstni[i]]);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            p.drawImage(n + i * 128, j * 128, nebesa[5].scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            p.drawImage(2 * n + i * lubjeSlika.width(), 2 * n + j * lubjeSlika.height(), lubjeSlika);
            p.drawImage(3 * n + i * detajl.width(), 2 * n + j * detajl.height(), detajl);
        }
    p.drawImage(0, 2 * n, list.scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.drawImage(n, 2 * n, list);
    p.end();
    return lista;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "Usage: %s <output folder> [preview.png]\n", argv[0]);
        return 2;
    }
    const QDir mapa(QString::fromLocal8Bit(argv[1]));
    if (!mapa.exists()) {
        std::fprintf(stderr, "No folder %s\n", argv[1]);
        return 1;
    }

    const QImage lubjeSlika = narisi(256, 3, lubje);
    const QImage listSlika = narisiList(256);
    const QImage detajl = narisiDetajl(256);
    QImage nebesa[6];
    for (int i = 0; i < 5; ++i)
        nebesa[i] = narisiPloskev(i, 512);
    nebesa[5] = narisiTla(512);

    bool ok = shrani(lubjeSlika, mapa, "bark.jpg", "JPG", 90);
    ok = shrani(listSlika, mapa, "leaf.png", "PNG", 0) && ok;
    ok = shrani(detajl, mapa, "detail.png", "PNG", 0) && ok;
    for (int i = 0; i < 6; ++i)
        ok = shrani(nebesa[i], mapa, imenaPloskev[i], "PNG", 0) && ok;
    if (argc == 3) {
        const QString pot = QString::fromLocal8Bit(argv[2]);
        if (!pregled(nebesa, lubjeSlika, listSlika, detajl).save(pot, "PNG")) {
            std::fprintf(stderr, "Could not write %s\n", argv[2]);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

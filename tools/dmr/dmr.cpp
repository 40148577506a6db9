// Writes the built-in elevation model: 100 by 100 points, 25 m apart, of a
// hilly valley whose river leaves the area at its eastern edge near the
// north. Each line holds easting, northing and elevation in metres.
//
// The model is made to fixed figures: eastings 528025..530500, northings
// 163275..165750, elevations 596.2..960.4, the north-west corner (the first
// point) 110.4 m above the lowest point, and the lowest point unique, at
// column 99 and row 2 (the river's outlet).
//
// Usage: gorvani_dmr <output file>

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const int velikost = 100;
const int vzhodnaPrva = 528025;
const int severnaPrva = 163275;
const int korak = 25;
const int najnizjaDesetinke = 5962;  // 596.2 m
const int razponDesetinke = 3642;    // 364.2 m
const int prvaDesetinke = 1104;      // 110.4 m above the lowest point
const int iztokStolpec = 99;
const int iztokVrstica = 2;

double gauss(double c, double r, double c0, double r0, double visina, double sirina)
{
    const double d2 = (c - c0) * (c - c0) + (r - r0) * (r - r0);
    return visina * std::exp(-d2 / (2.0 * sirina * sirina));
}

// Unscaled height of the valley at column c and row r.
double oblika(int c, int r)
{
    const double gorvodno = (velikost - 1 - c) / double(velikost - 1);  // 0 at the outlet's edge
    const double os = iztokVrstica + 25.0 * std::pow(gorvodno, 1.3);  // row of the river
    const double dno = 40.0 * gorvodno;                                // the river bed rises upstream
    const double d = std::fabs(r - os);
    const double pobocje = 120.0 * (1.0 - std::exp(-(d / 18.0) * (d / 18.0))) + 1.2 * d;

    const double hribi = gauss(c, r, 25, 85, 300, 14) + gauss(c, r, 70, 62, 110, 10) +
                         gauss(c, r, 86, 28, 70, 9) + gauss(c, r, 48, 30, 40, 7);

    // Gentle undulation, fading out towards the outlet.
    const double doIztoka = std::hypot(c - iztokStolpec, r - iztokVrstica);
    const double valovi =
        4.0 * std::sin(0.31 * c + 1.1) * std::cos(0.23 * r) * std::min(1.0, doIztoka / 10.0);

    return dno + pobocje + hribi + valovi;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }

    std::vector<double> f(velikost * velikost);
    for (int r = 0; r < velikost; ++r)
        for (int c = 0; c < velikost; ++c)
            f[r * velikost + c] = oblika(c, r);

    const int iztok = iztokVrstica * velikost + iztokStolpec;
    const double f0 = f[iztok];
    for (double& v : f)
        v -= f0;
    for (int k = 0; k < velikost * velikost; ++k) {
        if (k != iztok && !(f[k] > 0.0)) {
            std::fprintf(stderr, "point %d is not above the outlet\n", k);
            return 1;
        }
    }
    const double fMax = *std::max_element(f.begin(), f.end());

    // A monotone stretch that keeps the outlet lowest and the highest peak
    // highest and puts the first point at its fixed height.
    const double p = std::log(prvaDesetinke / double(razponDesetinke)) / std::log(f[0] / fMax);
    std::vector<int> desetinke(velikost * velikost);
    for (int k = 0; k < velikost * velikost; ++k) {
        const double g = razponDesetinke * std::pow(f[k] / fMax, p);
        desetinke[k] = std::clamp(int(std::lround(g)), 1, razponDesetinke);
    }
    desetinke[iztok] = 0;
    desetinke[0] = prvaDesetinke;

    QFile izhod(QString::fromLocal8Bit(argv[1]));
    if (!izhod.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&izhod);
    for (int r = 0; r < velikost; ++r) {
        for (int c = 0; c < velikost; ++c) {
            const int z = najnizjaDesetinke + desetinke[r * velikost + c];
            // Row 0 is the northern edge.
            out << (vzhodnaPrva + korak * c) << ' ' << (severnaPrva + korak * (velikost - 1 - r)) << ' '
                << (z / 10) << '.' << (z % 10) << '\n';
        }
    }
    out.flush();
    if (out.status() != QTextStream::Ok || !izhod.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("stretch exponent %.3f\n", p);
    return 0;
}

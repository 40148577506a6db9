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

const int size = 100;
const int firstEasting = 528025;
const int firstNorthing = 163275;
const int step = 25;
const int lowestTenths = 5962;  // 596.2 m
const int rangeTenths = 3642;    // 364.2 m
const int firstTenths = 1104;      // 110.4 m above the lowest point
const int outletColumn = 99;
const int outletRow = 2;

double gauss(double c, double r, double c0, double r0, double height, double width)
{
    const double d2 = (c - c0) * (c - c0) + (r - r0) * (r - r0);
    return height * std::exp(-d2 / (2.0 * width * width));
}

// Unscaled height of the valley at column c and row r.
double shape(int c, int r)
{
    const double upstream = (size - 1 - c) / double(size - 1);  // 0 at the outlet's edge
    const double os = outletRow + 25.0 * std::pow(upstream, 1.3);  // row of the river
    const double bottom = 40.0 * upstream;                                // the river bed rises upstream
    const double d = std::fabs(r - os);
    const double slope = 120.0 * (1.0 - std::exp(-(d / 18.0) * (d / 18.0))) + 1.2 * d;

    const double hills = gauss(c, r, 25, 85, 300, 14) + gauss(c, r, 70, 62, 110, 10) +
                         gauss(c, r, 86, 28, 70, 9) + gauss(c, r, 48, 30, 40, 7);

    // Gentle undulation, fading out towards the outlet.
    const double toOutlet = std::hypot(c - outletColumn, r - outletRow);
    const double waves =
        4.0 * std::sin(0.31 * c + 1.1) * std::cos(0.23 * r) * std::min(1.0, toOutlet / 10.0);

    return bottom + slope + hills + waves;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }

    std::vector<double> f(size * size);
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            f[r * size + c] = shape(c, r);

    const int outlet = outletRow * size + outletColumn;
    const double f0 = f[outlet];
    for (double& v : f)
        v -= f0;
    for (int k = 0; k < size * size; ++k) {
        if (k != outlet && !(f[k] > 0.0)) {
            std::fprintf(stderr, "point %d is not above the outlet\n", k);
            return 1;
        }
    }
    const double fMax = *std::max_element(f.begin(), f.end());

    // A monotone stretch that keeps the outlet lowest and the highest peak
    // highest and puts the first point at its fixed height.
    const double p = std::log(firstTenths / double(rangeTenths)) / std::log(f[0] / fMax);
    std::vector<int> tenths(size * size);
    for (int k = 0; k < size * size; ++k) {
        const double g = rangeTenths * std::pow(f[k] / fMax, p);
        tenths[k] = std::clamp(int(std::lround(g)), 1, rangeTenths);
    }
    tenths[outlet] = 0;
    tenths[0] = firstTenths;

    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int z = lowestTenths + tenths[r * size + c];
            // Row 0 is the northern edge.
            out << (firstEasting + step * c) << ' ' << (firstNorthing + step * (size - 1 - r)) << ' '
                << (z / 10) << '.' << (z % 10) << '\n';
        }
    }
    out.flush();
    if (out.status() != QTextStream::Ok || !output.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("stretch exponent %.3f\n", p);
    return 0;
}

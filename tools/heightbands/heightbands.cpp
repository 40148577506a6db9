// Draws the five height-band images of the terrain texture, lowest band
// first: meadow, grass, forest floor, rock and snow. Each is a seamless
// 128 by 128 tile (the terrain texture repeats the bands many times), drawn
// from a fixed sequence of strokes, so the output is always the same.
//
// Usage: gorvani_heightbands <output folder>
// writes height1.jpg .. height5.jpg there.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <cstdint>
#include <cstdio>

namespace {

const int size = 128;

// A fixed pseudo-random sequence (so every run draws the same strokes).
class Sequence
{
public:
    explicit Sequence(std::uint32_t seed) : state(seed) {}
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    }
    double between(double a, double b) { return a + (b - a) * next(); }

private:
    std::uint32_t state;
};

struct Band
{
    const char* name;
    QColor base;
    QColor light;
    QColor dark;
    int strokeCount;
    double length;  // stroke length in pixels
    double thickness; // stroke width in pixels
    bool upright;   // blades standing up (grass) or blotches lying anywhere
};

// Draws f at x and, where it crosses an edge, again one tile over, so that
// the tile repeats without seams.
template <typename F>
void drawWrapped(F f, double x, double y)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            f(x + dx * size, y + dy * size);
}

QImage drawBand(const Band& band, std::uint32_t seed)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(band.base);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    Sequence z(seed);
    for (int i = 0; i < band.strokeCount; ++i) {
        const double x = z.between(0, size);
        const double y = z.between(0, size);
        const double mixture = z.next();
        QColor colour = QColor::fromRgbF(
            float(band.dark.redF() + (band.light.redF() - band.dark.redF()) * mixture),
            float(band.dark.greenF() + (band.light.greenF() - band.dark.greenF()) * mixture),
            float(band.dark.blueF() + (band.light.blueF() - band.dark.blueF()) * mixture));
        colour.setAlphaF(float(z.between(0.35, 0.8)));
        const double length = band.length * z.between(0.5, 1.5);
        const double slopedTerrain = band.upright ? z.between(-0.35, 0.35) : z.between(-1.0, 1.0);
        p.setPen(QPen(colour, band.thickness * z.between(0.6, 1.4), Qt::SolidLine, Qt::RoundCap));
        if (band.upright) {
            drawWrapped([&](double px, double py) { p.drawLine(QPointF(px, py), QPointF(px + slopedTerrain * length, py - length)); },
                      x, y);
        } else {
            p.setBrush(colour);
            p.setPen(Qt::NoPen);
            const double width = length * z.between(0.6, 1.0);
            drawWrapped([&](double px, double py) { p.drawEllipse(QPointF(px, py), length, width); }, x, y);
        }
    }
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    const Band bands[5] = {
        {"meadow", QColor(122, 150, 62), QColor(196, 190, 92), QColor(80, 116, 44), 900, 5, 1.2, true},
        {"grass", QColor(72, 120, 48), QColor(120, 164, 70), QColor(40, 82, 30), 1100, 6, 1.3, true},
        {"forest floor", QColor(74, 70, 40), QColor(112, 92, 54), QColor(40, 48, 26), 500, 4, 1.0, false},
        {"rock", QColor(118, 114, 108), QColor(168, 164, 156), QColor(78, 74, 70), 350, 6, 1.0, false},
        {"snow", QColor(226, 230, 238), QColor(250, 250, 255), QColor(190, 198, 214), 300, 5, 1.0, false},
    };

    for (int k = 0; k < 5; ++k) {
        const QImage image = drawBand(bands[k], 1000u + 17u * k);
        const QString name = folder.filePath(QStringLiteral("height%1.jpg").arg(k + 1));
        if (!image.save(name, "JPG", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        std::printf("%s: %s\n", qPrintable(name), bands[k].name);
    }
    return 0;
}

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

const int velikost = 128;

// A fixed pseudo-random sequence (so every run draws the same strokes).
class Zaporedje
{
public:
    explicit Zaporedje(std::uint32_t seme) : stanje(seme) {}
    double naslednje()
    {
        stanje = stanje * 1664525u + 1013904223u;
        return (stanje >> 8) / double(1u << 24);
    }
    double med(double a, double b) { return a + (b - a) * naslednje(); }

private:
    std::uint32_t stanje;
};

struct Pas
{
    const char* ime;
    QColor osnova;
    QColor svetla;
    QColor temna;
    int steviloPotez;
    double dolzina;  // stroke length in pixels
    double debelina; // stroke width in pixels
    bool pokoncne;   // blades standing up (grass) or blotches lying anywhere
};

// Draws f at x and, where it crosses an edge, again one tile over, so that
// the tile repeats without seams.
template <typename F>
void risiOvito(F f, double x, double y)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            f(x + dx * velikost, y + dy * velikost);
}

QImage narisiPas(const Pas& pas, std::uint32_t seme)
{
    QImage slika(velikost, velikost, QImage::Format_RGB32);
    slika.fill(pas.osnova);
    QPainter p(&slika);
    p.setRenderHint(QPainter::Antialiasing, true);
    Zaporedje z(seme);
    for (int i = 0; i < pas.steviloPotez; ++i) {
        const double x = z.med(0, velikost);
        const double y = z.med(0, velikost);
        const double mesanica = z.naslednje();
        QColor barva = QColor::fromRgbF(
            float(pas.temna.redF() + (pas.svetla.redF() - pas.temna.redF()) * mesanica),
            float(pas.temna.greenF() + (pas.svetla.greenF() - pas.temna.greenF()) * mesanica),
            float(pas.temna.blueF() + (pas.svetla.blueF() - pas.temna.blueF()) * mesanica));
        barva.setAlphaF(float(z.med(0.35, 0.8)));
        const double dolzina = pas.dolzina * z.med(0.5, 1.5);
        const double nagib = pas.pokoncne ? z.med(-0.35, 0.35) : z.med(-1.0, 1.0);
        p.setPen(QPen(barva, pas.debelina * z.med(0.6, 1.4), Qt::SolidLine, Qt::RoundCap));
        if (pas.pokoncne) {
            risiOvito([&](double px, double py) { p.drawLine(QPointF(px, py), QPointF(px + nagib * dolzina, py - dolzina)); },
                      x, y);
        } else {
            p.setBrush(barva);
            p.setPen(Qt::NoPen);
            const double sirina = dolzina * z.med(0.6, 1.0);
            risiOvito([&](double px, double py) { p.drawEllipse(QPointF(px, py), dolzina, sirina); }, x, y);
        }
    }
    p.end();
    return slika;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir mapa(QString::fromLocal8Bit(argv[1]));

    const Pas pasovi[5] = {
        {"meadow", QColor(122, 150, 62), QColor(196, 190, 92), QColor(80, 116, 44), 900, 5, 1.2, true},
        {"grass", QColor(72, 120, 48), QColor(120, 164, 70), QColor(40, 82, 30), 1100, 6, 1.3, true},
        {"forest floor", QColor(74, 70, 40), QColor(112, 92, 54), QColor(40, 48, 26), 500, 4, 1.0, false},
        {"rock", QColor(118, 114, 108), QColor(168, 164, 156), QColor(78, 74, 70), 350, 6, 1.0, false},
        {"snow", QColor(226, 230, 238), QColor(250, 250, 255), QColor(190, 198, 214), 300, 5, 1.0, false},
    };

    for (int k = 0; k < 5; ++k) {
        const QImage slika = narisiPas(pasovi[k], 1000u + 17u * k);
        const QString ime = mapa.filePath(QStringLiteral("height%1.jpg").arg(k + 1));
        if (!slika.save(ime, "JPG", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ime));
            return 1;
        }
        std::printf("%s: %s\n", qPrintable(ime), pasovi[k].ime);
    }
    return 0;
}

// Writes the five species tree files and the leaf and bark images they name
// into one folder (bin/zbirka-4 of the repository). Every species is a
// parameter set built from the defaults with its own scalars and curves,
// saved with saveParameters, so the files are exactly what the program
// writes itself. The images are drawn from fixed shapes, so every run writes
// the same files.
//
// Usage: gorvani_treefiles <output folder>

#include "vilgo/parametrivilgesa.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

namespace {

using vilgo::Krivulja;
using vilgo::ParametriVilgesa;
using vilgo::Tocka2D;

void curve(Krivulja& k, std::initializer_list<Tocka2D> points)
{
    k.kontrolneTocke.assign(points.begin(), points.end());
}

// The folder's images are named relative to the working directory the
// program starts in (the repository root).
const std::string FOLDER = "bin/zbirka-4/";

// ---------------------------------------------------------------------------
// The species
//
// Each table is the product of its G curve and its W curve. The species keep
// most W curves at the neutral 0.5 and give the value of every Gravelius
// order through the G curve, one point per order (the last value holds for
// all higher orders); with the W curve at 0.5 the G curve value a gives a
// split share of 0.5 + 0.5a, an angle of 180a, a length factor of 10a and a
// gravimorphism of 360a - 180 degrees.

enum Quantity { SHARE, ANGLE, LENGTH, GRAVITY };

double curveFor(Quantity k, double v)
{
    switch (k) {
    case SHARE: return 2.0 * v - 1.0;
    case ANGLE: return v / 180.0;
    case LENGTH: return v / 10.0;
    case GRAVITY: return (v + 180.0) / 360.0;
    }
    return 0.5;
}

// The G curve that gives the listed values to orders 0, 1, 2, ...
void byOrder(Krivulja& k, Quantity quantity, std::initializer_list<double> values)
{
    k.kontrolneTocke.clear();
    int g = 0;
    for (double v : values)
        k.kontrolneTocke.push_back(Tocka2D(g++ / 15.0, curveFor(quantity, v)));
    k.kontrolneTocke.push_back(Tocka2D(1.0, k.kontrolneTocke.back().y));
}

const std::initializer_list<Tocka2D> NEUTRAL = {{0, 0.5}, {1, 0.5}};

// The parameter set with every W curve neutral and the given texture names.
ParametriVilgesa base(const std::string& bark, const std::string& list)
{
    ParametriVilgesa p;
    for (Krivulja* k : {&p.verjetnostiVejitveW, &p.kotVejitveW, &p.minCharacteristicLengthW,
                        &p.maxCharacteristicLengthW, &p.lengthScalingW, &p.gravimorphismImpactW})
        curve(*k, NEUTRAL);
    p.barkTextureFileName = bark;
    p.leafTextureFileName = list;
    return p;
}

// A low, dense, rounded bush: a very short stem that splits almost evenly at
// once into many spreading stems, short twigs, many small leaves.
ParametriVilgesa shrub()
{
    ParametriVilgesa p = base(":/gui/textures/bark.jpg", FOLDER + "grm5_list.png");
    p.stVsehZil = 400;
    p.dolzinaDebla = 0.15;
    p.sirinaSteblaNaZilo = 0.004f;
    p.phyllotaxisAngle = 137.5;
    p.graviCentralizem = 0.0;
    p.listSize = 0.08f;
    p.gostotaListov = 10;
    p.tipListov = 0;
    p.windSpeed = 1.0;
    byOrder(p.verjetnostiVejitveG, SHARE, {0.5, 0.6, 0.65});
    byOrder(p.kotVejitveG, ANGLE, {80, 55, 50});
    byOrder(p.minCharacteristicLengthG, LENGTH, {1.0, 0.85, 0.7});
    byOrder(p.maxCharacteristicLengthG, LENGTH, {1.0});
    byOrder(p.lengthScalingG, LENGTH, {0.12, 0.3, 0.22});
    byOrder(p.gravimorphismImpactG, GRAVITY, {0, -8, 0});
    p.recalculateRelativeParams();
    return p;
}

// A weeping willow: a short, stout trunk that forks into a few spreading
// limbs; their long, whip-like twigs turn hard toward the ground and hang
// in curtains of narrow leaves. The leaves stand out from the twig as in the
// coniferous arrangement, so that they face the viewer on a hanging twig
// (the other arrangements lay them across the twig, edge-on from the side).
ParametriVilgesa willow()
{
    ParametriVilgesa p = base(":/gui/textures/bark.jpg", FOLDER + "vrba_list.png");
    p.stVsehZil = 600;
    p.dolzinaDebla = 2.0;
    p.sirinaSteblaNaZilo = 0.007f;
    p.phyllotaxisAngle = 137.5;
    p.graviCentralizem = 0.3;
    p.listSize = 0.25f;
    p.gostotaListov = 10;
    p.tipListov = 4;
    p.windSpeed = 2.0;
    // The inner crown (the first four splits, over all Gravelius orders)
    // forks nearly evenly into long limbs; from the fifth split on the
    // branches turn into whips that shed one strand at a time in short
    // segments and bend toward the ground until they hang.
    curve(p.verjetnostiVejitveG, {{0, 1}, {1, 1}});
    curve(p.verjetnostiVejitveW, {{0, 0.28}, {0.06, 0.28}, {0.1, 0.48}, {1, 0.48}});
    byOrder(p.kotVejitveG, ANGLE, {60, 50, 40});
    byOrder(p.minCharacteristicLengthG, LENGTH, {0.85, 0.9, 1.0});
    byOrder(p.maxCharacteristicLengthG, LENGTH, {1.0});
    curve(p.lengthScalingG, {{0, 0.5}, {1, 0.5}});
    curve(p.lengthScalingW, {{0, 0.1}, {0.06, 0.09}, {0.1, 0.014}, {1, 0.014}});
    curve(p.gravimorphismImpactG, {{0, 0.5}, {1, 0.5}});
    curve(p.gravimorphismImpactW, {{0, 0.5}, {0.06, 0.5}, {0.12, 0.75}, {1, 0.75}});
    p.recalculateRelativeParams();
    return p;
}

// A broad maple: a short trunk that soon forks into nearly equal limbs
// spreading wide and staying long, a round crown wider than it is high,
// dense large lobed leaves.
ParametriVilgesa maple()
{
    ParametriVilgesa p = base(":/gui/textures/bark.jpg", FOLDER + "javor_list.png");
    p.stVsehZil = 500;
    p.dolzinaDebla = 2.5;
    p.sirinaSteblaNaZilo = 0.012f;
    p.phyllotaxisAngle = 120.0;
    p.graviCentralizem = 0.1;
    p.listSize = 0.35f;
    p.gostotaListov = 6;
    p.tipListov = 0;
    p.windSpeed = 1.5;
    byOrder(p.verjetnostiVejitveG, SHARE, {0.6, 0.65, 0.7});
    byOrder(p.kotVejitveG, ANGLE, {80, 60, 50});
    byOrder(p.minCharacteristicLengthG, LENGTH, {0.85, 0.8, 0.7});
    byOrder(p.maxCharacteristicLengthG, LENGTH, {1.0});
    byOrder(p.lengthScalingG, LENGTH, {0.8, 0.9, 0.6});
    byOrder(p.gravimorphismImpactG, GRAVITY, {0, -10, 0});
    p.recalculateRelativeParams();
    return p;
}

// A narrow conical pine: one straight leader that keeps nearly all its
// strands from split to split and tapers, with side branches standing out
// almost level and shortening toward the top; needles (the coniferous
// arrangement).
ParametriVilgesa spruce()
{
    ParametriVilgesa p = base(FOLDER + "smreka_lubje.png", FOLDER + "smreka_iglice.png");
    p.stVsehZil = 500;
    p.dolzinaDebla = 2.0;
    p.sirinaSteblaNaZilo = 0.008f;
    p.phyllotaxisAngle = 137.5;
    p.graviCentralizem = 1.0;
    p.listSize = 0.22f;
    p.gostotaListov = 12;
    p.tipListov = 4;
    p.windSpeed = 1.0;
    byOrder(p.verjetnostiVejitveG, SHARE, {0.93, 0.75, 0.7});
    // The leader gives up ever more strands toward the top, so that it ends
    // in a twig before the last order.
    curve(p.verjetnostiVejitveW, {{0, 0.5}, {0.6, 0.49}, {1, 0.45}});
    byOrder(p.kotVejitveG, ANGLE, {85, 60, 50});
    byOrder(p.minCharacteristicLengthG, LENGTH, {0.75, 0.9, 0.8});
    byOrder(p.maxCharacteristicLengthG, LENGTH, {0.98, 1.0});
    byOrder(p.lengthScalingG, LENGTH, {0.45, 0.4, 0.35});
    byOrder(p.gravimorphismImpactG, GRAVITY, {0, 0, 5});
    p.recalculateRelativeParams();
    return p;
}

// A tall beech: a long, straight, smooth grey trunk under a high, ovate crown
// of ascending limbs, large leaves.
ParametriVilgesa beech()
{
    ParametriVilgesa p = base(FOLDER + "bukev_lubje.png", FOLDER + "bukev_list.png");
    p.stVsehZil = 600;
    p.dolzinaDebla = 5.0;
    p.sirinaSteblaNaZilo = 0.011f;
    p.phyllotaxisAngle = 137.5;
    p.graviCentralizem = 0.8;
    p.listSize = 0.3f;
    p.gostotaListov = 7;
    p.tipListov = 0;
    p.windSpeed = 1.5;
    byOrder(p.verjetnostiVejitveG, SHARE, {0.8, 0.7, 0.7});
    byOrder(p.kotVejitveG, ANGLE, {60, 50, 45});
    byOrder(p.minCharacteristicLengthG, LENGTH, {0.9, 0.8, 0.7});
    byOrder(p.maxCharacteristicLengthG, LENGTH, {0.97, 1.0});
    byOrder(p.lengthScalingG, LENGTH, {1.25, 1.2, 0.6});
    byOrder(p.gravimorphismImpactG, GRAVITY, {0, -5, 0});
    p.recalculateRelativeParams();
    return p;
}

// ---------------------------------------------------------------------------
// The images. Leaves are drawn upright: a leaf is drawn as a square standing
// on one corner, textured with the middle of the image. Their ground is
// transparent and of the leaf's own colour, so that the filtered edges of
// the leaf do not fade to white.

const int LIST = 64;

QImage draw(int w, int h, const QColor& background, const std::function<void(QPainter&)>& drawing)
{
    QImage image(w, h, background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawing(p);
    return image;
}

QColor transparent(const QColor& colour)
{
    QColor c = colour;
    c.setAlpha(0);
    return c;
}

QImage list(const QColor& colour, const std::function<void(QPainter&)>& drawing)
{
    return draw(LIST, LIST, transparent(colour), drawing);
}

// A leaf blade from the bottom middle to the top middle with the given
// half-width at its widest, and a midrib.
void leafBlade(QPainter& p, double width, const QColor& colour)
{
    const double c = LIST / 2.0;
    QPainterPath path;
    path.moveTo(c, LIST - 2);
    path.cubicTo(c + width * 1.3, LIST * 0.7, c + width, LIST * 0.25, c, 2);
    path.cubicTo(c - width, LIST * 0.25, c - width * 1.3, LIST * 0.7, c, LIST - 2);
    p.setPen(QPen(colour.darker(140), 1.2));
    p.setBrush(colour);
    p.drawPath(path);
    p.setPen(QPen(colour.darker(170), 1.0));
    p.drawLine(QPointF(c, LIST - 2), QPointF(c, 6));
}

QImage shrubLeaf()
{
    const QColor colour(70, 150, 50);
    return list(colour, [&](QPainter& p) { leafBlade(p, 13, colour); });
}

QImage willowLeaf()
{
    const QColor colour(185, 230, 90);
    return list(colour, [&](QPainter& p) { leafBlade(p, 8, colour); });
}

QImage beechLeaf()
{
    const QColor colour(90, 170, 40);
    return list(colour, [&](QPainter& p) { leafBlade(p, 12, colour); });
}

// Five pointed lobes about the leaf stalk's end.
QImage mapleLeaf()
{
    const QColor colour(200, 120, 30);
    return list(colour, [&](QPainter& p) {
        const QPointF centre(LIST / 2.0, LIST * 0.62);
        QPainterPath path;
        const double angles[5] = {-90, -35, 35, -145, 145};
        const double lengths[5] = {0.46, 0.36, 0.36, 0.36, 0.36};
        for (int i = 0; i < 5; ++i) {
            const double a = angles[i] * M_PI / 180.0;
            const double d = lengths[i] * LIST;
            const QPointF type(centre.x() + std::cos(a) * d, centre.y() + std::sin(a) * d);
            const QPointF left(centre.x() + std::cos(a - 0.45) * d * 0.45,
                               centre.y() + std::sin(a - 0.45) * d * 0.45);
            const QPointF right(centre.x() + std::cos(a + 0.45) * d * 0.45,
                                centre.y() + std::sin(a + 0.45) * d * 0.45);
            QPainterPath slice;
            slice.moveTo(centre);
            slice.lineTo(left);
            slice.lineTo(type);
            slice.lineTo(right);
            slice.closeSubpath();
            path = path.united(slice);
        }
        p.setPen(QPen(colour.darker(140), 1.2));
        p.setBrush(colour);
        p.drawPath(path);
        p.setPen(QPen(colour.darker(150), 1.5));
        p.drawLine(centre, QPointF(LIST / 2.0, LIST - 2));
    });
}

// A dense fan of dark needles from the bottom middle.
QImage needles()
{
    return list(QColor(30, 80, 40), [](QPainter& p) {
        const QPointF bottom(LIST / 2.0, LIST - 4);
        for (int i = -6; i <= 6; ++i) {
            const double a = (-90 + i * 6) * M_PI / 180.0;
            const double d = LIST * (0.9 - 0.02 * std::abs(i));
            p.setPen(QPen(QColor(25 + 2 * (i + 6), 70 + (i % 2) * 12, 38), 4.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(bottom, QPointF(bottom.x() + std::cos(a) * d * 0.6, bottom.y() + std::sin(a) * d));
        }
    });
}

// Bark: vertical stripes over a ground colour, stepped from a fixed pattern.
QImage bark(const QColor& base, int stripeCount, int difference)
{
    return draw(64, 128, base, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        unsigned s = 12345;
        for (int i = 0; i < stripeCount; ++i) {
            s = s * 1103515245u + 12345u;
            const int x = (s >> 8) % 64;
            s = s * 1103515245u + 12345u;
            const int y = (s >> 8) % 128;
            s = s * 1103515245u + 12345u;
            const int length = 8 + (s >> 8) % 40;
            const int tone = static_cast<int>((s >> 16) % (2 * difference)) - difference;
            p.setPen(QPen(base.lighter(100 + tone), 2));
            p.drawLine(x, y, x, y + length);
            p.drawLine(x, y - 128, x, y - 128 + length);
        }
    });
}

bool save(const QImage& image, const QString& name)
{
    if (!image.save(name)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(name));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: gorvani_treefiles <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    struct Species
    {
        const char* name;
        ParametriVilgesa params;
    };
    const Species species[5] = {
        {"grm5.tree.xml", shrub()},
        {"Vrba Zalujka (Salix Babylonica).tree.xml", willow()},
        {"javorVelikZgorajGost.tree.xml", maple()},
        {"smrekaMini.tree.xml", spruce()},
        {"manjseDefault100_vecjiListi.tree.xml", beech()},
    };
    bool ok = true;
    for (const Species& v : species) {
        ParametriVilgesa p = v.params;
        const std::string name = (folder + "/" + QString::fromUtf8(v.name)).toLocal8Bit().toStdString();
        if (!p.saveParameters(name)) {
            std::fprintf(stderr, "Could not write %s\n", name.c_str());
            ok = false;
        }
    }

    ok = save(shrubLeaf(), folder + "/grm5_list.png") && ok;
    ok = save(willowLeaf(), folder + "/vrba_list.png") && ok;
    ok = save(mapleLeaf(), folder + "/javor_list.png") && ok;
    ok = save(needles(), folder + "/smreka_iglice.png") && ok;
    ok = save(bark(QColor(120, 70, 45), 160, 25), folder + "/smreka_lubje.png") && ok;
    ok = save(beechLeaf(), folder + "/bukev_list.png") && ok;
    ok = save(bark(QColor(150, 150, 140), 60, 10), folder + "/bukev_lubje.png") && ok;
    return ok ? 0 : 1;
}

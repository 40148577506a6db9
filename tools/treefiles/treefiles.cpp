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

void krivulja(Krivulja& k, std::initializer_list<Tocka2D> tocke)
{
    k.kontrolneTocke.assign(tocke.begin(), tocke.end());
}

// The folder's images are named relative to the working directory the
// program starts in (the repository root).
const std::string MAPA = "bin/zbirka-4/";

// ---------------------------------------------------------------------------
// The species
//
// Each table is the product of its G curve and its W curve. The species keep
// most W curves at the neutral 0.5 and give the value of every Gravelius
// order through the G curve, one point per order (the last value holds for
// all higher orders); with the W curve at 0.5 the G curve value a gives a
// split share of 0.5 + 0.5a, an angle of 180a, a length factor of 10a and a
// gravimorphism of 360a - 180 degrees.

enum Kolicina { DELEZ, KOT, DOLZINA, GRAVI };

double krivuljaZa(Kolicina k, double v)
{
    switch (k) {
    case DELEZ: return 2.0 * v - 1.0;
    case KOT: return v / 180.0;
    case DOLZINA: return v / 10.0;
    case GRAVI: return (v + 180.0) / 360.0;
    }
    return 0.5;
}

// The G curve that gives the listed values to orders 0, 1, 2, ...
void poRedovih(Krivulja& k, Kolicina kolicina, std::initializer_list<double> vrednosti)
{
    k.kontrolneTocke.clear();
    int g = 0;
    for (double v : vrednosti)
        k.kontrolneTocke.push_back(Tocka2D(g++ / 15.0, krivuljaZa(kolicina, v)));
    k.kontrolneTocke.push_back(Tocka2D(1.0, k.kontrolneTocke.back().y));
}

const std::initializer_list<Tocka2D> NEVTRALNO = {{0, 0.5}, {1, 0.5}};

// The parameter set with every W curve neutral and the given texture names.
ParametriVilgesa osnova(const std::string& lubje, const std::string& list)
{
    ParametriVilgesa p;
    for (Krivulja* k : {&p.verjetnostiVejitveW, &p.kotVejitveW, &p.minCharacteristicLengthW,
                        &p.maxCharacteristicLengthW, &p.lengthScalingW, &p.gravimorphismImpactW})
        krivulja(*k, NEVTRALNO);
    p.barkTextureFileName = lubje;
    p.leafTextureFileName = list;
    return p;
}

// A low, dense, rounded bush: a very short stem that splits almost evenly at
// once into many spreading stems, short twigs, many small leaves.
ParametriVilgesa grm()
{
    ParametriVilgesa p = osnova(":/gui/textures/bark.jpg", MAPA + "grm5_list.png");
    p.stVsehZil = 400;
    p.dolzinaDebla = 0.15;
    p.sirinaSteblaNaZilo = 0.004f;
    p.phyllotaxisAngle = 137.5;
    p.graviCentralizem = 0.0;
    p.listSize = 0.08f;
    p.gostotaListov = 10;
    p.tipListov = 0;
    p.windSpeed = 1.0;
    poRedovih(p.verjetnostiVejitveG, DELEZ, {0.5, 0.6, 0.65});
    poRedovih(p.kotVejitveG, KOT, {80, 55, 50});
    poRedovih(p.minCharacteristicLengthG, DOLZINA, {1.0, 0.85, 0.7});
    poRedovih(p.maxCharacteristicLengthG, DOLZINA, {1.0});
    poRedovih(p.lengthScalingG, DOLZINA, {0.12, 0.3, 0.22});
    poRedovih(p.gravimorphismImpactG, GRAVI, {0, -8, 0});
    p.recalculateRelativeParams();
    return p;
}

// A weeping willow: a short, stout trunk that forks into a few spreading
// limbs; their long, whip-like twigs turn hard toward the ground and hang
// in curtains of narrow leaves. The leaves stand out from the twig as in the
// coniferous arrangement, so that they face the viewer on a hanging twig
// (the other arrangements lay them across the twig, edge-on from the side).
ParametriVilgesa vrba()
{
    ParametriVilgesa p = osnova(":/gui/textures/bark.jpg", MAPA + "vrba_list.png");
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
    krivulja(p.verjetnostiVejitveG, {{0, 1}, {1, 1}});
    krivulja(p.verjetnostiVejitveW, {{0, 0.28}, {0.06, 0.28}, {0.1, 0.48}, {1, 0.48}});
    poRedovih(p.kotVejitveG, KOT, {60, 50, 40});
    poRedovih(p.minCharacteristicLengthG, DOLZINA, {0.85, 0.9, 1.0});
    poRedovih(p.maxCharacteristicLengthG, DOLZINA, {1.0});
    krivulja(p.lengthScalingG, {{0, 0.5}, {1, 0.5}});
    krivulja(p.lengthScalingW, {{0, 0.1}, {0.06, 0.09}, {0.1, 0.014}, {1, 0.014}});
    krivulja(p.gravimorphismImpactG, {{0, 0.5}, {1, 0.5}});
    krivulja(p.gravimorphismImpactW, {{0, 0.5}, {0.06, 0.5}, {0.12, 0.75}, {1, 0.75}});
    p.recalculateRelativeParams();
    return p;
}

// A broad maple: a short trunk that soon forks into nearly equal limbs
// spreading wide and staying long, a round crown wider than it is high,
// dense large lobed leaves.
ParametriVilgesa javor()
{
    ParametriVilgesa p = osnova(":/gui/textures/bark.jpg", MAPA + "javor_list.png");
    p.stVsehZil = 500;
    p.dolzinaDebla = 2.5;
    p.sirinaSteblaNaZilo = 0.012f;
    p.phyllotaxisAngle = 120.0;
    p.graviCentralizem = 0.1;
    p.listSize = 0.35f;
    p.gostotaListov = 6;
    p.tipListov = 0;
    p.windSpeed = 1.5;
    poRedovih(p.verjetnostiVejitveG, DELEZ, {0.6, 0.65, 0.7});
    poRedovih(p.kotVejitveG, KOT, {80, 60, 50});
    poRedovih(p.minCharacteristicLengthG, DOLZINA, {0.85, 0.8, 0.7});
    poRedovih(p.maxCharacteristicLengthG, DOLZINA, {1.0});
    poRedovih(p.lengthScalingG, DOLZINA, {0.8, 0.9, 0.6});
    poRedovih(p.gravimorphismImpactG, GRAVI, {0, -10, 0});
    p.recalculateRelativeParams();
    return p;
}

// A narrow conical pine: one straight leader that keeps nearly all its
// strands from split to split and tapers, with side branches standing out
// almost level and shortening toward the top; needles (the coniferous
// arrangement).
ParametriVilgesa smreka()
{
    ParametriVilgesa p = osnova(MAPA + "smreka_lubje.png", MAPA + "smreka_iglice.png");
    p.stVsehZil = 500;
    p.dolzinaDebla = 2.0;
    p.sirinaSteblaNaZilo = 0.008f;
    p.phyllotaxisAngle = 137.5;
    p.graviCentralizem = 1.0;
    p.listSize = 0.22f;
    p.gostotaListov = 12;
    p.tipListov = 4;
    p.windSpeed = 1.0;
    poRedovih(p.verjetnostiVejitveG, DELEZ, {0.93, 0.75, 0.7});
    // The leader gives up ever more strands toward the top, so that it ends
    // in a twig before the last order.
    krivulja(p.verjetnostiVejitveW, {{0, 0.5}, {0.6, 0.49}, {1, 0.45}});
    poRedovih(p.kotVejitveG, KOT, {85, 60, 50});
    poRedovih(p.minCharacteristicLengthG, DOLZINA, {0.75, 0.9, 0.8});
    poRedovih(p.maxCharacteristicLengthG, DOLZINA, {0.98, 1.0});
    poRedovih(p.lengthScalingG, DOLZINA, {0.45, 0.4, 0.35});
    poRedovih(p.gravimorphismImpactG, GRAVI, {0, 0, 5});
    p.recalculateRelativeParams();
    return p;
}

// A tall beech: a long, straight, smooth grey trunk under a high, ovate crown
// of ascending limbs, large leaves.
ParametriVilgesa bukev()
{
    ParametriVilgesa p = osnova(MAPA + "bukev_lubje.png", MAPA + "bukev_list.png");
    p.stVsehZil = 600;
    p.dolzinaDebla = 5.0;
    p.sirinaSteblaNaZilo = 0.011f;
    p.phyllotaxisAngle = 137.5;
    p.graviCentralizem = 0.8;
    p.listSize = 0.3f;
    p.gostotaListov = 7;
    p.tipListov = 0;
    p.windSpeed = 1.5;
    poRedovih(p.verjetnostiVejitveG, DELEZ, {0.8, 0.7, 0.7});
    poRedovih(p.kotVejitveG, KOT, {60, 50, 45});
    poRedovih(p.minCharacteristicLengthG, DOLZINA, {0.9, 0.8, 0.7});
    poRedovih(p.maxCharacteristicLengthG, DOLZINA, {0.97, 1.0});
    poRedovih(p.lengthScalingG, DOLZINA, {1.25, 1.2, 0.6});
    poRedovih(p.gravimorphismImpactG, GRAVI, {0, -5, 0});
    p.recalculateRelativeParams();
    return p;
}

// ---------------------------------------------------------------------------
// The images. Leaves are drawn upright: a leaf is drawn as a square standing
// on one corner, textured with the middle of the image. Their ground is
// transparent and of the leaf's own colour, so that the filtered edges of
// the leaf do not fade to white.

const int LIST = 64;

QImage narisi(int w, int h, const QColor& podlaga, const std::function<void(QPainter&)>& risba)
{
    QImage slika(w, h, podlaga.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    slika.fill(podlaga);
    QPainter p(&slika);
    p.setRenderHint(QPainter::Antialiasing, true);
    risba(p);
    return slika;
}

QColor prozorno(const QColor& barva)
{
    QColor c = barva;
    c.setAlpha(0);
    return c;
}

QImage list(const QColor& barva, const std::function<void(QPainter&)>& risba)
{
    return narisi(LIST, LIST, prozorno(barva), risba);
}

// A leaf blade from the bottom middle to the top middle with the given
// half-width at its widest, and a midrib.
void listnaPloskev(QPainter& p, double sirina, const QColor& barva)
{
    const double c = LIST / 2.0;
    QPainterPath pot;
    pot.moveTo(c, LIST - 2);
    pot.cubicTo(c + sirina * 1.3, LIST * 0.7, c + sirina, LIST * 0.25, c, 2);
    pot.cubicTo(c - sirina, LIST * 0.25, c - sirina * 1.3, LIST * 0.7, c, LIST - 2);
    p.setPen(QPen(barva.darker(140), 1.2));
    p.setBrush(barva);
    p.drawPath(pot);
    p.setPen(QPen(barva.darker(170), 1.0));
    p.drawLine(QPointF(c, LIST - 2), QPointF(c, 6));
}

QImage listGrma()
{
    const QColor barva(70, 150, 50);
    return list(barva, [&](QPainter& p) { listnaPloskev(p, 13, barva); });
}

QImage listVrbe()
{
    const QColor barva(185, 230, 90);
    return list(barva, [&](QPainter& p) { listnaPloskev(p, 8, barva); });
}

QImage listBukve()
{
    const QColor barva(90, 170, 40);
    return list(barva, [&](QPainter& p) { listnaPloskev(p, 12, barva); });
}

// Five pointed lobes about the leaf stalk's end.
QImage listJavorja()
{
    const QColor barva(200, 120, 30);
    return list(barva, [&](QPainter& p) {
        const QPointF sredisce(LIST / 2.0, LIST * 0.62);
        QPainterPath pot;
        const double koti[5] = {-90, -35, 35, -145, 145};
        const double dolzine[5] = {0.46, 0.36, 0.36, 0.36, 0.36};
        for (int i = 0; i < 5; ++i) {
            const double a = koti[i] * M_PI / 180.0;
            const double d = dolzine[i] * LIST;
            const QPointF konica(sredisce.x() + std::cos(a) * d, sredisce.y() + std::sin(a) * d);
            const QPointF levo(sredisce.x() + std::cos(a - 0.45) * d * 0.45,
                               sredisce.y() + std::sin(a - 0.45) * d * 0.45);
            const QPointF desno(sredisce.x() + std::cos(a + 0.45) * d * 0.45,
                                sredisce.y() + std::sin(a + 0.45) * d * 0.45);
            QPainterPath rezenj;
            rezenj.moveTo(sredisce);
            rezenj.lineTo(levo);
            rezenj.lineTo(konica);
            rezenj.lineTo(desno);
            rezenj.closeSubpath();
            pot = pot.united(rezenj);
        }
        p.setPen(QPen(barva.darker(140), 1.2));
        p.setBrush(barva);
        p.drawPath(pot);
        p.setPen(QPen(barva.darker(150), 1.5));
        p.drawLine(sredisce, QPointF(LIST / 2.0, LIST - 2));
    });
}

// A dense fan of dark needles from the bottom middle.
QImage iglice()
{
    return list(QColor(30, 80, 40), [](QPainter& p) {
        const QPointF dno(LIST / 2.0, LIST - 4);
        for (int i = -6; i <= 6; ++i) {
            const double a = (-90 + i * 6) * M_PI / 180.0;
            const double d = LIST * (0.9 - 0.02 * std::abs(i));
            p.setPen(QPen(QColor(25 + 2 * (i + 6), 70 + (i % 2) * 12, 38), 4.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(dno, QPointF(dno.x() + std::cos(a) * d * 0.6, dno.y() + std::sin(a) * d));
        }
    });
}

// Bark: vertical stripes over a ground colour, stepped from a fixed pattern.
QImage lubje(const QColor& osnova, int stProg, int razlika)
{
    return narisi(64, 128, osnova, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        unsigned s = 12345;
        for (int i = 0; i < stProg; ++i) {
            s = s * 1103515245u + 12345u;
            const int x = (s >> 8) % 64;
            s = s * 1103515245u + 12345u;
            const int y = (s >> 8) % 128;
            s = s * 1103515245u + 12345u;
            const int dolzina = 8 + (s >> 8) % 40;
            const int ton = static_cast<int>((s >> 16) % (2 * razlika)) - razlika;
            p.setPen(QPen(osnova.lighter(100 + ton), 2));
            p.drawLine(x, y, x, y + dolzina);
            p.drawLine(x, y - 128, x, y - 128 + dolzina);
        }
    });
}

bool shrani(const QImage& slika, const QString& ime)
{
    if (!slika.save(ime)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(ime));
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
    const QString mapa = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(mapa);

    struct Vrsta
    {
        const char* ime;
        ParametriVilgesa parametri;
    };
    const Vrsta vrste[5] = {
        {"grm5.tree.xml", grm()},
        {"Vrba Zalujka (Salix Babylonica).tree.xml", vrba()},
        {"javorVelikZgorajGost.tree.xml", javor()},
        {"smrekaMini.tree.xml", smreka()},
        {"manjseDefault100_vecjiListi.tree.xml", bukev()},
    };
    bool ok = true;
    for (const Vrsta& v : vrste) {
        ParametriVilgesa p = v.parametri;
        const std::string ime = (mapa + "/" + QString::fromUtf8(v.ime)).toLocal8Bit().toStdString();
        if (!p.saveParameters(ime)) {
            std::fprintf(stderr, "Could not write %s\n", ime.c_str());
            ok = false;
        }
    }

    ok = shrani(listGrma(), mapa + "/grm5_list.png") && ok;
    ok = shrani(listVrbe(), mapa + "/vrba_list.png") && ok;
    ok = shrani(listJavorja(), mapa + "/javor_list.png") && ok;
    ok = shrani(iglice(), mapa + "/smreka_iglice.png") && ok;
    ok = shrani(lubje(QColor(120, 70, 45), 160, 25), mapa + "/smreka_lubje.png") && ok;
    ok = shrani(listBukve(), mapa + "/bukev_list.png") && ok;
    ok = shrani(lubje(QColor(150, 150, 140), 60, 10), mapa + "/bukev_lubje.png") && ok;
    return ok ? 0 : 1;
}

// Draws the icons of the main window, the program icon and the splash
// picture. Every picture is built from a fixed list of shapes in one flat
// style (dark outline, plain fills, no text except on the splash picture),
// so every run writes the same files. The tool-bar icons are drawn on a
// 32 by 32 grid and stay readable when the toolkit shrinks them to 22 or 16
// pixels; the contact sheet shows every icon at those sizes.
//
// Usage: gorvani_icons <output folder> [<contact sheet .png>]

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The palette shared by all icons.
const QColor obroba(40, 40, 40);
const QColor lubje(128, 84, 44);
const QColor listje(72, 160, 56);
const QColor listjeTemno(40, 112, 40);
const QColor travnik(120, 184, 72);
const QColor voda(56, 128, 220);
const QColor sonce(250, 200, 40);
const QColor mapa(240, 196, 80);
const QColor mapaTemno(204, 150, 48);
const QColor disketa(70, 100, 170);
const QColor rdeca(210, 60, 50);
const QColor bela(250, 250, 250);

const double pi = 3.14159265358979323846;

// Round caps and joins reach half the pen width past the end points, so a shape near the edge of
// the grid needs that much room to spare.
QPen crta(const QColor& barva, double debelina)
{
    return QPen(barva, debelina, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its own pen and brush set on the painter. Code that draws directly after it must set its
// own, or shapes come out filled and outlined as here.
void oblika(QPainter& p, const QPainterPath& pot, const QColor& polnilo, double debelina = 1.2)
{
    p.setPen(crta(obroba, debelina));
    p.setBrush(polnilo);
    p.drawPath(pot);
}

void krog(QPainter& p, QPointF sredina, double r, const QColor& polnilo, double debelina = 1.2)
{
    QPainterPath pot;
    pot.addEllipse(sredina, r, r);
    oblika(p, pot, polnilo, debelina);
}

// A tree seen from the side: a trunk and a round crown; x, y is the foot.
void drevo(QPainter& p, double x, double y, double visina)
{
    // The crown's top lies exactly visina above the foot. With visina 22, r is 7.04 and the crown
    // spans 7.92 to 22 above the foot, while the trunk reaches 11. The trunk is drawn first, so
    // the crown hides its upper end.
    const double r = visina * 0.32;
    QPainterPath deblo;
    deblo.addRect(QRectF(x - visina * 0.06, y - visina * 0.5, visina * 0.12, visina * 0.5));
    oblika(p, deblo, lubje, 1.0);
    krog(p, QPointF(x, y - visina + r), r, listje, 1.0);
}

// An arrow from a to b with a filled head.
void puscica(QPainter& p, QPointF a, QPointF b, const QColor& barva, double debelina, double glava)
{
    const double kot = std::atan2(b.y() - a.y(), b.x() - a.x());
    // A vector of the head's length pointing from a to b; it is subtracted from b to reach the
    // head's base. precno is at right angles to it and 0.6 as long, so the head is 1.2 times glava
    // wide.
    const QPointF nazaj(std::cos(kot) * glava, std::sin(kot) * glava);
    const QPointF precno(-nazaj.y() * 0.6, nazaj.x() * 0.6);
    p.setPen(crta(barva, debelina));
    // The shaft stops 0.8 of a head length before b, inside the head, so its round cap does not
    // show beyond the tip.
    p.drawLine(a, b - nazaj * 0.8);
    QPolygonF konica;
    konica << b << b - nazaj + precno << b - nazaj - precno;
    p.setPen(crta(obroba, 0.8));
    p.setBrush(barva);
    p.drawPolygon(konica);
}

// ---- the tool-bar icons, on a 32 by 32 grid --------------------------------

QPainterPath zaprtaMapa()
{
    QPainterPath pot;
    pot.moveTo(3, 8);
    pot.lineTo(11, 8);
    pot.lineTo(14, 11);
    pot.lineTo(27, 11);
    pot.lineTo(27, 26);
    pot.lineTo(3, 26);
    pot.closeSubpath();
    return pot;
}

void odprtaMapa(QPainter& p)
{
    // The layers go from back to front: folder back, sheet, front flap. The sheet runs down to y
    // 18 and the flap starts at y 15, so the sheet seems to stand in the folder. The three text
    // lines, at y 8.5, 11.5 and 14.5, stay above the flap.
    oblika(p, zaprtaMapa(), mapaTemno);
    QPainterPath list;
    list.addRect(QRectF(7, 5, 16, 13));
    oblika(p, list, bela, 1.0);
    p.setPen(crta(QColor(150, 150, 150), 1.0));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(10, 8.5 + 3 * i), QPointF(20, 8.5 + 3 * i));
    QPainterPath sprednja;
    // The flap shares its bottom edge with the closed folder, but its top edge is moved 4 units to
    // the right, which makes the folder look open.
    sprednja.moveTo(7, 15);
    sprednja.lineTo(31, 15);
    sprednja.lineTo(27, 26);
    sprednja.lineTo(3, 26);
    sprednja.closeSubpath();
    oblika(p, sprednja, mapa);
}

void disk(QPainter& p)
{
    QPainterPath ohisje;
    ohisje.moveTo(4, 4);
    ohisje.lineTo(24, 4);
    ohisje.lineTo(28, 8);
    ohisje.lineTo(28, 28);
    ohisje.lineTo(4, 28);
    ohisje.closeSubpath();
    oblika(p, ohisje, disketa);
    QPainterPath nalepka;
    nalepka.addRect(QRectF(8, 4, 15, 10));
    oblika(p, nalepka, bela, 1.0);
    QPainterPath zaklop;
    zaklop.addRect(QRectF(9, 19, 14, 9));
    oblika(p, zaklop, QColor(190, 190, 200), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(disketa);
    p.drawRect(QRectF(17, 21, 3, 5));
}

// The small landscape that tells the simulation files from the tree files.
void znakEkosistema(QPainter& p, double x, double y)
{
    QPainterPath gric;
    // x, y is the top left corner of the hill's 15 by 14 box. The curve rises three quarters of
    // the way to its control points, to y + 7.25, so the tree with its foot at y + 8 stands on the
    // crest. The tree's top reaches y - 2, above the box.
    gric.moveTo(x, y + 14);
    gric.cubicTo(x + 3, y + 5, x + 11, y + 5, x + 15, y + 14);
    gric.closeSubpath();
    oblika(p, gric, travnik, 1.0);
    drevo(p, x + 8, y + 8, 10);
}

void fileopen(QPainter& p) { odprtaMapa(p); }

// A file icon moved up and left to make room for the landscape sign.
void zEkosistemom(QPainter& p, void (*datoteka)(QPainter&))
{
    // The restore takes back the shift, so the sign's position is given in plain grid units. The
    // sign comes last because it overlaps the file icon.
    p.save();
    p.translate(-2, -2);
    datoteka(p);
    p.restore();
    znakEkosistema(p, 16, 17);
}

void fileopenecosystem(QPainter& p) { zEkosistemom(p, odprtaMapa); }

void filesave(QPainter& p) { disk(p); }

void filesaveecosystem(QPainter& p) { zEkosistemom(p, disk); }

// Three strands of a trunk part into a major and a minor branch.
void strands(QPainter& p)
{
    const QColor barve[3] = {lubje, QColor(176, 120, 60), QColor(96, 60, 30)};
    const double dx[3] = {-3, 0, 3};
    for (int i = 0; i < 3; ++i) {
        QPainterPath pot;
        pot.moveTo(16 + dx[i], 30);
        pot.lineTo(16 + dx[i], 18);
        // The first two strands bend left into the major branch and end at x 4.1 and 8, spread a
        // little wider than in the trunk. The third goes right alone.
        if (i < 2)
            pot.cubicTo(16 + dx[i], 12, 10 + dx[i], 8, 8 + dx[i] * 1.3, 2);
        else
            pot.cubicTo(16 + dx[i], 13, 24, 10, 28, 5);
        // Each strand is stroked twice, 3.6 wide in dark and then 2.0 wide in colour, which leaves
        // an outline of 0.8 on both sides. The brush must be off, since drawPath would otherwise
        // fill the area between the curve and its chord.
        p.setPen(crta(obroba, 3.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pot);
        p.setPen(crta(barve[i], 2.0));
        p.drawPath(pot);
    }
}

// A fork with the angle between its branches marked.
void angles(QPainter& p)
{
    QPainterPath veje;
    veje.moveTo(16, 31);
    veje.lineTo(16, 17);
    veje.lineTo(6, 3);
    // A second subpath in the same path: the dark stroke for both branches is laid before the
    // brown one, so no outline cuts across the fork.
    veje.moveTo(16, 17);
    veje.lineTo(27, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(crta(obroba, 5.0));
    p.drawPath(veje);
    p.setPen(crta(lubje, 3.0));
    p.drawPath(veje);
    QPainterPath lok;
    // The frame's centre is the fork at (16, 17). Qt counts degrees counter-clockwise from the
    // right, which puts the left branch near 126 and the right one at 45. The sweep of -81 runs
    // clockwise between them, so moving a branch end means working out these angles again.
    const QRectF okvir(6, 7, 20, 20);
    lok.arcMoveTo(okvir, 126);
    lok.arcTo(okvir, 126, -81);
    p.setPen(crta(rdeca, 2.2));
    p.drawPath(lok);
}

// Branch segments that become shorter towards the tip, with their lengths.
void scaling(QPainter& p)
{
    // Segment borders from the foot upwards, as y values. Taking one unit off each segment for the
    // gap gives lengths of 12, 7 and 4, with widths of 6, 4.4 and 2.8.
    const double meje[4] = {30, 17, 9, 4};
    for (int i = 0; i < 3; ++i) {
        const double debelina = 6.0 - 1.6 * i;
        QPainterPath del;
        del.addRoundedRect(QRectF(10 - debelina / 2, meje[i + 1], debelina, meje[i] - meje[i + 1] - 1), 1, 1);
        oblika(p, del, lubje, 1.0);
        // Must be set again in every pass, because oblika leaves the dark outline pen behind.
        p.setPen(crta(voda, 1.6));
        p.drawLine(QPointF(19, meje[i] - 1), QPointF(19, meje[i + 1] + 0.5));
        p.drawLine(QPointF(17, meje[i] - 1), QPointF(27 - 3 * i, meje[i] - 1));
    }
    // Closes the measuring line at the tip, with the blue pen left from the last pass of the loop.
    p.drawLine(QPointF(17, meje[3] + 0.5), QPointF(21, meje[3] + 0.5));
}

// A branch bent down by its weight, and the pull of gravity.
void gravimorphism(QPainter& p)
{
    QPainterPath veja;
    veja.moveTo(5, 30);
    veja.lineTo(5, 12);
    veja.cubicTo(5, 4, 16, 2, 19, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(crta(obroba, 5.0));
    p.drawPath(veja);
    p.setPen(crta(lubje, 3.0));
    p.drawPath(veja);
    // Drawn after the branch, so that it covers the branch's end at (19, 16).
    krog(p, QPointF(19.5, 19), 3.2, listje, 1.0);
    puscica(p, QPointF(27, 6), QPointF(27, 28), voda, 2.4, 5.5);
}

// A tree beside three sliders: the scalar properties of the tree.
void treescalars(QPainter& p)
{
    drevo(p, 8, 30, 22);
    // Knob centres along lines that run from x 17 to 30. A knob is 4 wide, so a centre between 19
    // and 28 keeps it on its line.
    const double polozaj[3] = {24, 19, 27};
    for (int i = 0; i < 3; ++i) {
        const double y = 7 + 9 * i;
        p.setPen(crta(obroba, 1.6));
        p.drawLine(QPointF(17, y), QPointF(30, y));
        QPainterPath gumb;
        gumb.addRoundedRect(QRectF(polozaj[i] - 2, y - 3.5, 4, 7), 1, 1);
        oblika(p, gumb, voda, 1.0);
    }
}

void hrib(QPainter& p)
{
    QPainterPath pot;
    pot.moveTo(1, 29);
    pot.cubicTo(6, 16, 14, 14, 19, 20);
    pot.cubicTo(23, 15, 28, 15, 31, 21);
    pot.lineTo(31, 29);
    pot.closeSubpath();
    oblika(p, pot, travnik);
}

// Trees on a hill.
void ecosystem(QPainter& p)
{
    // The hill comes first and the tree with the lowest foot last, so the nearest tree overlaps
    // the two behind it.
    hrib(p);
    drevo(p, 9, 24, 15);
    drevo(p, 25, 22, 12);
    drevo(p, 17, 30, 17);
}

QPainterPath kaplja(double x, double y, double r)
{
    // x, y is the centre of the round lower part and r its radius. The side curves reach the
    // circle from control points straight above its left and right ends, so they join the arc
    // without a corner.
    QPainterPath pot;
    pot.moveTo(x, y - 2.6 * r);
    pot.cubicTo(x + 0.4 * r, y - 1.6 * r, x + r, y - 1.0 * r, x + r, y);
    // The negative sweep goes clockwise from the right end through the bottom to the left end,
    // where the next curve starts.
    pot.arcTo(QRectF(x - r, y - r, 2 * r, 2 * r), 0, -180);
    pot.cubicTo(x - r, y - 1.0 * r, x - 0.4 * r, y - 1.6 * r, x, y - 2.6 * r);
    return pot;
}

void moistureness(QPainter& p)
{
    oblika(p, kaplja(16, 20, 9), voda, 1.4);
    p.setPen(crta(QColor(190, 220, 255), 2.0));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, unlike the arcTo of a path, hence the factors of
    // 16. The highlight runs from 190 to 250 degrees, along the lower left of the drop.
    p.drawArc(QRectF(10, 14, 12, 12), 190 * 16, 60 * 16);
}

void sunniness(QPainter& p)
{
    p.setPen(crta(QColor(230, 140, 20), 2.4));
    // Eight rays, 45 degrees apart. With its round cap a ray reaches 14.5 + 1.2 = 15.7 from the
    // centre, just inside the 16 units available.
    for (int i = 0; i < 8; ++i) {
        const double kot = i * pi / 4;
        p.drawLine(QPointF(16 + std::cos(kot) * 10.5, 16 + std::sin(kot) * 10.5),
                   QPointF(16 + std::cos(kot) * 14.5, 16 + std::sin(kot) * 14.5));
    }
    krog(p, QPointF(16, 16), 7.5, sonce, 1.4);
}

// Streams of air, each ending in a curl.
void vetrovi(QPainter& p, const QColor& barva, double debelina)
{
    p.setBrush(Qt::NoBrush);
    QPainterPath zgoraj;
    // arcTo adds a straight line from the current point to the start of the arc, so the pieces
    // need not meet exactly. Here the line ends at (20, 11), the large arc starts at (21, 11) and
    // turns up to (21, 3), and the small one curls inwards from (20, 4).
    zgoraj.moveTo(2, 11);
    zgoraj.lineTo(20, 11);
    zgoraj.arcTo(QRectF(17, 3, 8, 8), 270, 180);
    zgoraj.arcTo(QRectF(18, 4, 4, 4), 90, 180);
    QPainterPath sredina;
    sredina.moveTo(2, 17);
    sredina.lineTo(26, 17);
    sredina.arcTo(QRectF(23, 17, 7, 7), 90, -180);
    sredina.arcTo(QRectF(24, 19.5, 3.5, 3.5), 270, -180);
    QPainterPath spodaj;
    spodaj.moveTo(6, 23);
    spodaj.lineTo(16, 23);
    spodaj.arcTo(QRectF(13, 23, 6, 6), 90, -180);
    // The outline is 1.6 wider than the coloured stroke, so 0.8 shows on either side whatever
    // debelina is.
    for (const QPainterPath* pot : {&zgoraj, &sredina, &spodaj}) {
        p.setPen(crta(obroba, debelina + 1.6));
        p.drawPath(*pot);
        p.setPen(crta(barva, debelina));
        p.drawPath(*pot);
    }
}

void windiness(QPainter& p) { vetrovi(p, QColor(170, 210, 240), 2.2); }

// Four arrows around a compass.
void navigate(QPainter& p)
{
    krog(p, QPointF(16, 16), 6, bela, 1.2);
    const QPointF smeri[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Each arrow runs from 6.5 to 15 units from the centre, starting just outside the disc. The y
    // axis points down, so a negative y is the upward arrow, the one drawn in red.
    for (const QPointF& s : smeri)
        puscica(p, QPointF(16, 16) + s * 6.5, QPointF(16, 16) + s * 15, s.y() < 0 ? rdeca : voda, 2.6, 6);
    krog(p, QPointF(16, 16), 2, obroba, 0.5);
}

// A young tree and the arrow of its growth.
void grow(QPainter& p)
{
    QPainterPath tla;
    tla.addRoundedRect(QRectF(2, 26, 22, 4), 2, 2);
    oblika(p, tla, QColor(150, 110, 70), 1.0);
    // The foot is one unit below the top of the ground strip, so no gap shows between trunk and
    // soil.
    drevo(p, 12, 27, 20);
    puscica(p, QPointF(26, 26), QPointF(26, 3), listjeTemno, 3.0, 6.5);
}

// A tree that leans in the wind.
void wind(QPainter& p)
{
    QPainterPath deblo;
    deblo.moveTo(19, 30);
    deblo.cubicTo(19, 22, 21, 16, 24, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(crta(obroba, 4.4));
    p.drawPath(deblo);
    p.setPen(crta(lubje, 2.4));
    p.drawPath(deblo);
    QPainterPath krosnja;
    krosnja.addEllipse(QPointF(23.5, 10), 7.5, 6);
    oblika(p, krosnja, listje, 1.2);
    p.save();
    // The translation is applied to the coordinates before the scale, so x becomes 0.62 * (x - 1)
    // and y becomes y + 2. The line from 3 to 17 at height 8 thus lands at x 1.24 to 9.92 and
    // height 10, clear of the crown, which begins at x 16. The restore below keeps this from later
    // drawing.
    p.scale(0.62, 1.0);
    p.translate(-1, 2);
    p.setPen(crta(voda, 2.2));
    p.drawLine(QPointF(3, 8), QPointF(17, 8));
    p.drawLine(QPointF(1, 15), QPointF(18, 15));
    p.drawLine(QPointF(4, 22), QPointF(16, 22));
    p.restore();
}

void play(QPainter& p)
{
    krog(p, QPointF(16, 16), 14, QColor(60, 150, 70), 1.4);
    // The corners average to (16, 16), so the triangle's centre of gravity sits at the centre of
    // the disc.
    QPainterPath trikotnik;
    trikotnik.moveTo(12, 8.5);
    trikotnik.lineTo(24, 16);
    trikotnik.lineTo(12, 23.5);
    trikotnik.closeSubpath();
    oblika(p, trikotnik, bela, 1.0);
}

// A stretch of land with the marked rectangle where plants may grow.
void area(QPainter& p)
{
    QPainterPath tla;
    tla.addRoundedRect(QRectF(2, 4, 28, 24), 3, 3);
    oblika(p, tla, travnik);
    // Without this the rectangle would be filled with the green that oblika left as brush.
    p.setBrush(Qt::NoBrush);
    QPen crtkano(rdeca, 2.0, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
    // Dash lengths count in pen widths: with a pen of 2.0 the dashes are 4 units long and the gaps
    // 3. The flat cap matters, as a round one would lengthen each dash by a unit at both ends and
    // nearly close the gaps.
    crtkano.setDashPattern({2.0, 1.5});
    p.setPen(crtkano);
    p.drawRect(QRectF(8, 9, 16, 14));
    // These are the corners of the rectangle above, written out again; change both together.
    for (const QPointF& kot : {QPointF(8, 9), QPointF(24, 9), QPointF(8, 23), QPointF(24, 23)}) {
        QPainterPath rocaj;
        rocaj.addRect(QRectF(kot.x() - 2.5, kot.y() - 2.5, 5, 5));
        oblika(p, rocaj, bela, 1.0);
    }
}

// Plant counts as bars with their trend.
void stats(QPainter& p)
{
    QPainterPath ozadje;
    ozadje.addRect(QRectF(2, 3, 28, 26));
    oblika(p, ozadje, bela);
    const double visine[4] = {8, 14, 11, 20};
    const QColor barve[4] = {listje, voda, sonce, rdeca};
    for (int i = 0; i < 4; ++i) {
        QPainterPath stolpec;
        // All bars stand on y 27, so a taller bar starts higher up. The last one, 20 high, runs
        // from y 7 to 27.
        stolpec.addRect(QRectF(5 + 6 * i, 27 - visine[i], 4.5, visine[i]));
        oblika(p, stolpec, barve[i], 0.9);
    }
    p.setPen(crta(obroba, 1.6));
    p.drawLine(QPointF(4, 8), QPointF(12, 14));
    p.drawLine(QPointF(12, 14), QPointF(20, 10));
    p.drawLine(QPointF(20, 10), QPointF(28, 5));
}

// ---- the program icon and the splash picture -------------------------------

// A fixed pseudo-random sequence, so the drawn tree is always the same.
class Zaporedje
{
public:
    // The seed is the whole starting state, so equal seeds give equal sequences of numbers.
    explicit Zaporedje(std::uint32_t seme) : stanje(seme) {}
    double med(double a, double b)
    {
        // The unsigned product wraps at 32 bits, which is intended. The lowest 8 bits are dropped
        // because they repeat after short periods. The remaining 24 bits give a fraction from 0 up
        // to but not including 1. Each call moves the state on, so adding or removing one changes
        // every later value.
        stanje = stanje * 1664525u + 1013904223u;
        return a + (b - a) * ((stanje >> 8) / double(1u << 24));
    }

private:
    std::uint32_t stanje;
};

// Gathers the tips of the branches during the recursion, so that the leaves can be painted after
// all the wood and lie over it.
struct Listi
{
    std::vector<QPointF> mesta;
};

// A branching tree: every branch splits into a major and a minor child.
void veja(QPainter& p, Zaporedje& z, Listi& listi, QPointF od, double smer, double dolzina,
          double debelina, int globina)
{
    // The sine is negated because y grows downwards; a direction of pi / 2 therefore points up.
    const QPointF konec = od + QPointF(std::cos(smer), -std::sin(smer)) * dolzina;
    p.setPen(crta(QColor(88, 58, 34), debelina));
    p.drawLine(od, konec);
    // Either limit ends the recursion, and the depth bounds the work: depth 7 gives at most 128
    // tips, depth 11 at most 2048. The segment is already drawn at this point, so each tip gets
    // its leaf at the end of a visible twig.
    if (globina == 0 || debelina < 0.6) {
        listi.mesta.push_back(konec);
        return;
    }
    // razpon is the spread in radians and delez the minor child's share. With 0.5 and 0.4 the
    // major child turns by 0.3 and the minor one by 0.32 the other way, give or take 0.1. Their
    // widths are 0.77 and 0.70 of the parent's; the square roots divide the cross-section rather
    // than the width.
    const double razpon = z.med(0.35, 0.6);
    const double delez = z.med(0.3, 0.45);
    // The major child changes sides at every level, so the main stem zigzags upwards instead of
    // curling to one side.
    const double stran = (globina % 2 == 0) ? 1.0 : -1.0;
    veja(p, z, listi, konec, smer + stran * razpon * (1 - delez), dolzina * z.med(0.75, 0.88),
         debelina * std::sqrt(1 - delez), globina - 1);
    veja(p, z, listi, konec, smer - stran * razpon * 1.6 * delez + z.med(-0.1, 0.1),
         dolzina * z.med(0.6, 0.75), debelina * std::sqrt(delez) * 1.1, globina - 1);
}

void krosnjatoDrevo(QPainter& p, QPointF vznozje, double visina, double debelina, int globina,
                    std::uint32_t seme, double velikostLista)
{
    // One sequence serves both branches and leaves, so a change to the branching also changes the
    // leaves' shades and sizes. Note that visina is the length of the first segment, not the
    // height of the whole tree.
    Zaporedje z(seme);
    Listi listi;
    veja(p, z, listi, vznozje, pi / 2, visina, debelina, globina);
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < listi.mesta.size(); ++i) {
        const double odtenek = z.med(0.0, 1.0);
        p.setBrush(QColor(int(50 + 50 * odtenek), int(120 + 60 * odtenek), int(40 + 20 * odtenek), 220));
        p.drawEllipse(listi.mesta[i], velikostLista * z.med(0.8, 1.3), velikostLista * z.med(0.7, 1.1));
    }
}

QPainterPath pobocje(double sirina, double visina, double osnova, double amplituda, double faza,
                     double valovi)
{
    // The outline starts at the lower left corner, follows the ridge in 97 points and closes along
    // the bottom. The two sine weights add up to 1, so the ridge stays within osnova plus or minus
    // amplituda. valovi is an angle in radians across the width, not a count of waves: 5 is about
    // 0.8 of a wave. sirina must not be 0.
    QPainterPath pot;
    pot.moveTo(0, visina);
    for (int i = 0; i <= 96; ++i) {
        const double x = sirina * i / 96.0;
        const double t = x / sirina;
        pot.lineTo(x, osnova - amplituda * (0.6 * std::sin(t * valovi + faza) +
                                            0.4 * std::sin(t * valovi * 2.3 + faza * 1.7)));
    }
    pot.lineTo(sirina, visina);
    pot.closeSubpath();
    return pot;
}

void lunask(QPainter& p)
{
    QPainterPath okvir;
    okvir.addRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    QLinearGradient nebo(0, 2, 0, 62);
    nebo.setColorAt(0, QColor(120, 180, 240));
    nebo.setColorAt(1, QColor(210, 235, 250));
    p.setPen(crta(obroba, 2.0));
    p.setBrush(nebo);
    p.drawPath(okvir);
    p.save();
    // The hill is as wide as the whole 64-unit grid, so without the clip it would stick out past
    // the rounded frame.
    p.setClipPath(okvir);
    krog(p, QPointF(49, 15), 6, sonce, 1.0);
    p.setPen(crta(obroba, 1.4));
    p.setBrush(travnik);
    p.drawPath(pobocje(64, 64, 50, 5, 0.5, 5));
    krosnjatoDrevo(p, QPointF(28, 54), 13, 4.5, 7, 7, 3.2);
    p.restore();
    // The frame is stroked again because the clipped picture has covered the inner half of its
    // first outline.
    p.setPen(crta(obroba, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(okvir);
}

void splash(QPainter& p, int sirina, int visina)
{
    QLinearGradient nebo(0, 0, 0, visina);
    nebo.setColorAt(0, QColor(70, 130, 200));
    nebo.setColorAt(0.65, QColor(200, 225, 245));
    nebo.setColorAt(1, QColor(240, 230, 200));
    p.fillRect(QRectF(0, 0, sirina, visina), nebo);
    // The gradient has the same centre and radius as the ellipse, and its last colour differs from
    // the one before only in being fully transparent, so the glow fades out with no visible rim.
    QRadialGradient sij(QPointF(110, 210), 70);
    sij.setColorAt(0, QColor(255, 250, 220));
    sij.setColorAt(0.2, QColor(255, 235, 150));
    sij.setColorAt(1, QColor(255, 235, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sij);
    p.drawEllipse(QPointF(110, 210), 70, 70);

    // From the farthest ridge to the nearest. pobocje fills each one down to the lower edge, so
    // every ridge covers part of those before it and the order must stay.
    const struct {
        QColor barva;
        double osnova, amplituda, faza, valovi;
    } pasovi[] = {
        {QColor(130, 160, 190), 205, 22, 0.3, 6},
        {QColor(96, 140, 110), 235, 16, 2.0, 8},
        {QColor(80, 140, 60), 262, 12, 4.1, 5},
        {QColor(110, 170, 70), 292, 8, 1.2, 4},
    };
    for (const auto& pas : pasovi) {
        p.setBrush(pas.barva);
        p.drawPath(pobocje(sirina, visina, pas.osnova, pas.amplituda, pas.faza, pas.valovi));
    }
    // Small trees on the far slopes.
    Zaporedje z(3);
    // No pen has been set since the glow, so these shapes have no outline. A trunk ends at y + 2,
    // below 264 at most, while the nearest ridge stays at 284 or lower in the picture, so no tree
    // stands on that slope.
    for (int i = 0; i < 14; ++i) {
        const double x = z.med(10, sirina - 10);
        const double y = z.med(244, 262);
        p.setBrush(QColor(50, 96, 50));
        p.drawEllipse(QPointF(x, y - 5), 3.2, 5.0);
        p.setBrush(QColor(70, 50, 30));
        p.drawRect(QRectF(x - 0.6, y - 1, 1.2, 3));
    }
    krosnjatoDrevo(p, QPointF(376, 298), 54, 11, 11, 11, 5.5);

    QFont pisava("DejaVu Serif", 1);
    // The size in pixels replaces the point size of 1 given above, so the lettering does not
    // depend on the screen's resolution.
    pisava.setPixelSize(64);
    pisava.setBold(true);
    p.setFont(pisava);
    const QRectF napis(28, 22, 300, 80);
    // The half-transparent shadow goes first, 3 pixels right and down, and the light lettering is
    // drawn over it.
    p.setPen(QColor(20, 40, 70, 120));
    p.drawText(napis.translated(3, 3), Qt::AlignLeft | Qt::AlignTop, "Gorvani");
    p.setPen(bela);
    p.drawText(napis, Qt::AlignLeft | Qt::AlignTop, "Gorvani");
}

struct Ikona
{
    // Used as the file name in the output folder and, cut at the first dot, as the label on the
    // contact sheet.
    const char* ime;
    std::function<void(QPainter&)> risi;
};

const std::vector<Ikona>& ikone()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order here is also the order of rows on the contact sheet.
    static const std::vector<Ikona> seznam = {
        {"fileopen.png", fileopen},
        {"filesave.png", filesave},
        {"fileopenecosystem.png", fileopenecosystem},
        {"filesaveecosystem.png", filesaveecosystem},
        {"strands.png", strands},
        {"angles.png", angles},
        {"scaling.png", scaling},
        {"gravimorphism.png", gravimorphism},
        {"treescalars.png", treescalars},
        {"grow.png", grow},
        {"wind.png", wind},
        {"ecosystem.png", ecosystem},
        {"moistureness.png", moistureness},
        {"sunniness.png", sunniness},
        {"windiness.png", windiness},
        {"navigate.png", navigate},
        {"area.png", area},
        {"stats.png", stats},
        {"play.png", play},
    };
    return seznam;
}

// An icon drawn on its 32-unit grid at the given pixel size.
QImage narisi(const std::function<void(QPainter&)>& risi, double enote, int velikost)
{
    QImage slika(velikost, velikost, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn on it.
    slika.fill(Qt::transparent);
    QPainter p(&slika);
    p.setRenderHint(QPainter::Antialiasing);
    // Set before risi runs, so the drawing functions work in grid units at any pixel size; 32
    // units on 32 pixels give a factor of 1.
    p.scale(velikost / enote, velikost / enote);
    risi(p);
    return slika;
}

bool shrani(const QImage& slika, const QString& pot)
{
    if (!slika.save(pot, "PNG")) {
        std::fprintf(stderr, "gorvani_icons: cannot write %s\n", qPrintable(pot));
        return false;
    }
    return true;
}

// Every icon large, at its own size and shrunk to 22 and 16 pixels, on a
// light and on a dark ground; then the program icon and the splash picture.
QImage poleSlik(const QString& mapa)
{
    const int vrstica = 72;
    const int sirinaPola = 560;
    const int stIkon = int(ikone().size());
    // 19 icons give 1368 pixels of rows, then 80 for the program icon and 330 for the splash
    // picture, 1778 in all. The splash picture starts at 1448 and ends at 1768.
    QImage pole(sirinaPola, vrstica * stIkon + 80 + 330, QImage::Format_ARGB32);
    pole.fill(QColor(236, 236, 236));
    QPainter p(&pole);
    for (int i = 0; i < stIkon; ++i) {
        // Reads back the saved file, so the sheet shows what was really written; the icons must be
        // on disk before this runs.
        const QImage ikona(mapa + "/" + ikone()[i].ime);
        const int y = i * vrstica + 4;
        p.fillRect(QRect(396, y, 160, 68), QColor(60, 64, 72));
        p.drawImage(QRect(4, y, 64, 64), ikona);
        const int velikosti[3] = {32, 22, 16};
        // x takes the values 76, 118 and 150. The second copy is 324 further right, at 400, 442
        // and 474, which lies within the dark field from 396 to 556; the label fits between the
        // two groups.
        int x = 76;
        for (int v : velikosti) {
            const QImage manjsa = ikona.scaled(v, v, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(x, y + 16, manjsa);
            p.drawImage(x + 324, y + 16, manjsa);
            x += v + 10;
        }
        p.setPen(Qt::black);
        p.drawText(QRect(180, y, 210, 64), Qt::AlignVCenter, QString(ikone()[i].ime).section('.', 0, 0));
    }
    const int y = stIkon * vrstica + 4;
    const QImage program(mapa + "/lunask.png");
    p.drawImage(4, y, program);
    p.drawImage(76, y + 16, program.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.drawImage(116, y + 24, program.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.drawImage(0, y + 76, QImage(mapa + "/splash.png"));
    return pole;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before any text is drawn, since Qt's fonts depend on it.
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: gorvani_icons <output folder> [<contact sheet .png>]\n");
        return 2;
    }
    const QString mapa = QString::fromLocal8Bit(argv[1]);
    // mkpath makes missing parent folders too and also succeeds when the folder is already there.
    if (!QDir().mkpath(mapa)) {
        std::fprintf(stderr, "gorvani_icons: cannot make %s\n", argv[1]);
        return 1;
    }
    bool uspeh = true;
    // The call to shrani stands to the left of &&, so the remaining icons are still written after
    // one fails, while uspeh stays false from then on.
    for (const Ikona& ikona : ikone())
        uspeh = shrani(narisi(ikona.risi, 32, 32), mapa + "/" + ikona.ime) && uspeh;
    uspeh = shrani(narisi(lunask, 64, 64), mapa + "/lunask.png") && uspeh;

    QImage slika(480, 320, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the picture is saved. The image needs no
        // clearing, as splash first fills its whole area with sky.
        QPainter p(&slika);
        p.setRenderHint(QPainter::Antialiasing);
        splash(p, slika.width(), slika.height());
    }
    uspeh = shrani(slika, mapa + "/splash.png") && uspeh;

    // The sheet is made from the files just saved, so it is left out if any of them failed.
    if (argc == 3 && uspeh)
        uspeh = shrani(poleSlik(mapa), QString::fromLocal8Bit(argv[2]));
    return uspeh ? 0 : 1;
}

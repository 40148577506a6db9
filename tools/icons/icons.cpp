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
const QColor outline(40, 40, 40);
const QColor bark(128, 84, 44);
const QColor foliage(72, 160, 56);
const QColor foliageDark(40, 112, 40);
const QColor meadow(120, 184, 72);
const QColor water(56, 128, 220);
const QColor sun(250, 200, 40);
const QColor folder(240, 196, 80);
const QColor folderDark(204, 150, 48);
const QColor floppy(70, 100, 170);
const QColor red(210, 60, 50);
const QColor white(250, 250, 250);

const double pi = 3.14159265358979323846;

// The round cap reaches half the thickness beyond each end of a line, so end points have to leave
// that much room before the edge of the grid.
QPen pen(const QColor& colour, double thickness)
{
    return QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its pen and brush set on the painter. Code that draws something else afterwards has to
// set both again, or it inherits the dark outline and this fill. Half of the outline lies outside
// the path, 0.6 units at the default thickness.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double thickness = 1.2)
{
    p.setPen(pen(outline, thickness));
    p.setBrush(fill);
    p.drawPath(path);
}

void round(QPainter& p, QPointF centre, double r, const QColor& fill, double thickness = 1.2)
{
    QPainterPath path;
    path.addEllipse(centre, r, r);
    shape(p, path, fill, thickness);
}

// A tree seen from the side: a trunk and a round crown; x, y is the foot.
void tree(QPainter& p, double x, double y, double height)
{
    // The crown's centre lies one radius below the top, so the tree is exactly height tall. With
    // foot y 30 and height 22 the radius is 7.04: the crown reaches from 8 to 22.08 and the trunk
    // from 19 to 30. The trunk is drawn first so that the crown hides its upper end.
    const double r = height * 0.32;
    QPainterPath trunk;
    trunk.addRect(QRectF(x - height * 0.06, y - height * 0.5, height * 0.12, height * 0.5));
    shape(p, trunk, bark, 1.0);
    round(p, QPointF(x, y - height + r), r, foliage, 1.0);
}

// An arrow from a to b with a filled head.
void arrow(QPainter& p, QPointF a, QPointF b, const QColor& colour, double thickness, double head)
{
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    // back runs along the arrow and is as long as the head; across is perpendicular to it and is
    // half the head's width. From (27, 6) to (27, 28) with head 5.5, back is (0, 5.5) and the
    // head's rear corners are (23.7, 22.5) and (30.3, 22.5).
    const QPointF back(std::cos(angle) * head, std::sin(angle) * head);
    const QPointF across(-back.y() * 0.6, back.x() * 0.6);
    p.setPen(pen(colour, thickness));
    // The shaft stops 0.8 of a head length before the tip. Drawn up to b, its round cap would
    // stick out past the point of the head.
    p.drawLine(a, b - back * 0.8);
    QPolygonF type;
    type << b << b - back + across << b - back - across;
    p.setPen(pen(outline, 0.8));
    p.setBrush(colour);
    p.drawPolygon(type);
}

// ---- the tool-bar icons, on a 32 by 32 grid --------------------------------

QPainterPath closedFolder()
{
    QPainterPath path;
    path.moveTo(3, 8);
    path.lineTo(11, 8);
    path.lineTo(14, 11);
    path.lineTo(27, 11);
    path.lineTo(27, 26);
    path.lineTo(3, 26);
    path.closeSubpath();
    return path;
}

void openFolder(QPainter& p)
{
    // Painted from back to front: rear of the folder, sheet, front flap. The sheet ends at y 18
    // and the flap starts at 15, so the sheet seems to stand inside the folder; the last text
    // line, at 14.5, just clears the flap.
    shape(p, closedFolder(), folderDark);
    QPainterPath list;
    list.addRect(QRectF(7, 5, 16, 13));
    shape(p, list, white, 1.0);
    p.setPen(pen(QColor(150, 150, 150), 1.0));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(10, 8.5 + 3 * i), QPointF(20, 8.5 + 3 * i));
    QPainterPath front;
    front.moveTo(7, 15);
    front.lineTo(31, 15);
    front.lineTo(27, 26);
    front.lineTo(3, 26);
    front.closeSubpath();
    shape(p, front, folder);
}

void disk(QPainter& p)
{
    QPainterPath casing;
    casing.moveTo(4, 4);
    casing.lineTo(24, 4);
    casing.lineTo(28, 8);
    casing.lineTo(28, 28);
    casing.lineTo(4, 28);
    casing.closeSubpath();
    shape(p, casing, floppy);
    QPainterPath label;
    label.addRect(QRectF(8, 4, 15, 10));
    shape(p, label, white, 1.0);
    QPainterPath shutter;
    shutter.addRect(QRectF(9, 19, 14, 9));
    shape(p, shutter, QColor(190, 190, 200), 1.0);
    // Without this the slot would get the outline that shape() left as the current pen.
    p.setPen(Qt::NoPen);
    p.setBrush(floppy);
    p.drawRect(QRectF(17, 21, 3, 5));
}

// The small landscape that tells the simulation files from the tree files.
void ecosystemMark(QPainter& p, double x, double y)
{
    // x is the left end of the mound and y + 14 its base. The curve peaks at about y + 7.25, so
    // the tree with its foot at y + 8 is rooted just inside the mound; its top is at y - 2.
    QPainterPath mound;
    mound.moveTo(x, y + 14);
    mound.cubicTo(x + 3, y + 5, x + 11, y + 5, x + 15, y + 14);
    mound.closeSubpath();
    shape(p, mound, meadow, 1.0);
    tree(p, x + 8, y + 8, 10);
}

void fileopen(QPainter& p) { openFolder(p); }

// A file icon moved up and left to make room for the landscape sign.
void withEcosystem(QPainter& p, void (*file)(QPainter&))
{
    // The shift must apply to the file icon alone. Without the restore, the landscape would move
    // up and left with it.
    p.save();
    p.translate(-2, -2);
    file(p);
    p.restore();
    // Placed here the mound covers x 16 to 31 and ends at y 31, one unit inside the grid. It is
    // drawn last and so overlaps the file icon.
    ecosystemMark(p, 16, 17);
}

void fileopenecosystem(QPainter& p) { withEcosystem(p, openFolder); }

void filesave(QPainter& p) { disk(p); }

void filesaveecosystem(QPainter& p) { withEcosystem(p, disk); }

// Three strands of a trunk part into a major and a minor branch.
void strands(QPainter& p)
{
    const QColor colours[3] = {bark, QColor(176, 120, 60), QColor(96, 60, 30)};
    const double dx[3] = {-3, 0, 3};
    // Each strand gets its outline and its colour before the next one starts. The strands are 3
    // apart and the outlines 3.6 wide, so a later strand covers the edge of its neighbour and the
    // three read as separate. The first two bend left as the major branch, the third goes right.
    for (int i = 0; i < 3; ++i) {
        QPainterPath path;
        path.moveTo(16 + dx[i], 30);
        path.lineTo(16 + dx[i], 18);
        if (i < 2)
            path.cubicTo(16 + dx[i], 12, 10 + dx[i], 8, 8 + dx[i] * 1.3, 2);
        else
            path.cubicTo(16 + dx[i], 13, 24, 10, 28, 5);
        p.setPen(pen(outline, 3.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(pen(colours[i], 2.0));
        p.drawPath(path);
    }
}

// A fork with the angle between its branches marked.
void angles(QPainter& p)
{
    // Both branches belong to one path, so the wide dark stroke is finished for the whole fork
    // before the brown one is laid over it. Stroked one after the other, the second branch would
    // draw a dark edge across the joint at (16, 17).
    QPainterPath branches;
    branches.moveTo(16, 31);
    branches.lineTo(16, 17);
    branches.lineTo(6, 3);
    branches.moveTo(16, 17);
    branches.lineTo(27, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(outline, 5.0));
    p.drawPath(branches);
    p.setPen(pen(bark, 3.0));
    p.drawPath(branches);
    QPainterPath arc;
    // The frame is centred on the fork (16, 17) with radius 10. Angles are in degrees,
    // counterclockwise from the right: the left branch points to about 126 and the right one to
    // 45, hence the sweep of -81. If a branch is moved, these figures must follow.
    const QRectF frame(6, 7, 20, 20);
    // Without this move, arcTo would first draw a line from the path's origin to the start of the
    // arc.
    arc.arcMoveTo(frame, 126);
    arc.arcTo(frame, 126, -81);
    p.setPen(pen(red, 2.2));
    p.drawPath(arc);
}

// Branch segments that become shorter towards the tip, with their lengths.
void scaling(QPainter& p)
{
    // The y limits of the segments, from the base upwards. Each segment ends 1 unit above its
    // lower limit, which leaves a gap between neighbours: the lengths are 12, 7 and 4, the
    // thicknesses 6, 4.4 and 2.8.
    const double bounds[4] = {30, 17, 9, 4};
    for (int i = 0; i < 3; ++i) {
        const double thickness = 6.0 - 1.6 * i;
        QPainterPath part;
        part.addRoundedRect(QRectF(10 - thickness / 2, bounds[i + 1], thickness, bounds[i] - bounds[i + 1] - 1), 1, 1);
        shape(p, part, bark, 1.0);
        // Set again in each pass because shape() has just replaced the pen. The closing mark after
        // the loop relies on the pen of the last pass.
        p.setPen(pen(water, 1.6));
        p.drawLine(QPointF(19, bounds[i] - 1), QPointF(19, bounds[i + 1] + 0.5));
        p.drawLine(QPointF(17, bounds[i] - 1), QPointF(27 - 3 * i, bounds[i] - 1));
    }
    p.drawLine(QPointF(17, bounds[3] + 0.5), QPointF(21, bounds[3] + 0.5));
}

// A branch bent down by its weight, and the pull of gravity.
void gravimorphism(QPainter& p)
{
    QPainterPath branch;
    branch.moveTo(5, 30);
    branch.lineTo(5, 12);
    branch.cubicTo(5, 4, 16, 2, 19, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(outline, 5.0));
    p.drawPath(branch);
    p.setPen(pen(bark, 3.0));
    p.drawPath(branch);
    // Drawn after the branch so that it covers the branch's end at (19, 16).
    round(p, QPointF(19.5, 19), 3.2, foliage, 1.0);
    arrow(p, QPointF(27, 6), QPointF(27, 28), water, 2.4, 5.5);
}

// A tree beside three sliders: the scalar properties of the tree.
void treescalars(QPainter& p)
{
    tree(p, 8, 30, 22);
    const double position[3] = {24, 19, 27};
    for (int i = 0; i < 3; ++i) {
        const double y = 7 + 9 * i;
        p.setPen(pen(outline, 1.6));
        p.drawLine(QPointF(17, y), QPointF(30, y));
        QPainterPath button;
        button.addRoundedRect(QRectF(position[i] - 2, y - 3.5, 4, 7), 1, 1);
        shape(p, button, water, 1.0);
    }
}

void hill(QPainter& p)
{
    QPainterPath path;
    path.moveTo(1, 29);
    path.cubicTo(6, 16, 14, 14, 19, 20);
    path.cubicTo(23, 15, 28, 15, 31, 21);
    path.lineTo(31, 29);
    path.closeSubpath();
    shape(p, path, meadow);
}

// Trees on a hill.
void ecosystem(QPainter& p)
{
    // The hill comes first and the lowest tree last, so that this tree stands in front of the
    // other two.
    hill(p);
    tree(p, 9, 24, 15);
    tree(p, 25, 22, 12);
    tree(p, 17, 30, 17);
}

// x, y is the centre of the round lower part and r its radius; the tip lies 2.6 r above the
// centre. The control points beside the circle are straight above its left and right ends, so the
// sides run into the half circle without a kink.
QPainterPath drop(double x, double y, double r)
{
    QPainterPath path;
    path.moveTo(x, y - 2.6 * r);
    path.cubicTo(x + 0.4 * r, y - 1.6 * r, x + r, y - 1.0 * r, x + r, y);
    path.arcTo(QRectF(x - r, y - r, 2 * r, 2 * r), 0, -180);
    path.cubicTo(x - r, y - 1.0 * r, x - 0.4 * r, y - 1.6 * r, x, y - 2.6 * r);
    return path;
}

void moistureness(QPainter& p)
{
    shape(p, drop(16, 20, 9), water, 1.4);
    p.setPen(pen(QColor(190, 220, 255), 2.0));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, unlike the path arcs elsewhere, which take whole
    // degrees. The highlight runs from 190 to 250 degrees, along the lower left of the drop.
    p.drawArc(QRectF(10, 14, 12, 12), 190 * 16, 60 * 16);
}

void sunniness(QPainter& p)
{
    p.setPen(pen(QColor(230, 140, 20), 2.4));
    // Eight rays, 45 degrees apart. With their round caps they cover the radii from 9.3 to 15.7,
    // which leaves a gap around the disc (8.2 with its outline) and stays inside the grid.
    for (int i = 0; i < 8; ++i) {
        const double angle = i * pi / 4;
        p.drawLine(QPointF(16 + std::cos(angle) * 10.5, 16 + std::sin(angle) * 10.5),
                   QPointF(16 + std::cos(angle) * 14.5, 16 + std::sin(angle) * 14.5));
    }
    round(p, QPointF(16, 16), 7.5, sun, 1.4);
}

// Streams of air, each ending in a curl.
void winds(QPainter& p, const QColor& colour, double thickness)
{
    p.setBrush(Qt::NoBrush);
    QPainterPath top;
    top.moveTo(2, 11);
    top.lineTo(20, 11);
    // A positive sweep curls the stream upwards, a negative one, as in the two streams below,
    // downwards. arcTo joins its start to the current point by a straight line, which bridges the
    // small steps between the larger and the smaller arc.
    top.arcTo(QRectF(17, 3, 8, 8), 270, 180);
    top.arcTo(QRectF(18, 4, 4, 4), 90, 180);
    QPainterPath centre;
    centre.moveTo(2, 17);
    centre.lineTo(26, 17);
    centre.arcTo(QRectF(23, 17, 7, 7), 90, -180);
    centre.arcTo(QRectF(24, 19.5, 3.5, 3.5), 270, -180);
    QPainterPath bottom;
    bottom.moveTo(6, 23);
    bottom.lineTo(16, 23);
    bottom.arcTo(QRectF(13, 23, 6, 6), 90, -180);
    for (const QPainterPath* path : {&top, &centre, &bottom}) {
        // The extra 1.6 leaves a dark rim of 0.8 on both sides of the coloured stroke.
        p.setPen(pen(outline, thickness + 1.6));
        p.drawPath(*path);
        p.setPen(pen(colour, thickness));
        p.drawPath(*path);
    }
}

void windiness(QPainter& p) { winds(p, QColor(170, 210, 240), 2.2); }

// Four arrows around a compass.
void navigate(QPainter& p)
{
    round(p, QPointF(16, 16), 6, white, 1.2);
    // y grows downwards, so (0, -1) is north; the test for a negative y below gives that arrow
    // alone the red colour.
    const QPointF directions[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const QPointF& s : directions)
        arrow(p, QPointF(16, 16) + s * 6.5, QPointF(16, 16) + s * 15, s.y() < 0 ? red : water, 2.6, 6);
    round(p, QPointF(16, 16), 2, outline, 0.5);
}

// A young tree and the arrow of its growth.
void grow(QPainter& p)
{
    QPainterPath ground;
    ground.addRoundedRect(QRectF(2, 26, 22, 4), 2, 2);
    shape(p, ground, QColor(150, 110, 70), 1.0);
    // The foot at 27 lies below the upper edge of the ground at 26, so the trunk overlaps the soil
    // and seems to grow out of it.
    tree(p, 12, 27, 20);
    arrow(p, QPointF(26, 26), QPointF(26, 3), foliageDark, 3.0, 6.5);
}

// A tree that leans in the wind.
void wind(QPainter& p)
{
    QPainterPath trunk;
    trunk.moveTo(19, 30);
    trunk.cubicTo(19, 22, 21, 16, 24, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(outline, 4.4));
    p.drawPath(trunk);
    p.setPen(pen(bark, 2.4));
    p.drawPath(trunk);
    QPainterPath crown;
    crown.addEllipse(QPointF(23.5, 10), 7.5, 6);
    shape(p, crown, foliage, 1.2);
    p.save();
    // The translation is applied to a point before the scale: (17, 8) lands at (9.92, 10). This
    // squeezes the three lines into the space left of the crown, which begins at x 16. Their pen
    // is squeezed too, but only horizontally, so the lines keep their thickness of 2.2.
    p.scale(0.62, 1.0);
    p.translate(-1, 2);
    p.setPen(pen(water, 2.2));
    p.drawLine(QPointF(3, 8), QPointF(17, 8));
    p.drawLine(QPointF(1, 15), QPointF(18, 15));
    p.drawLine(QPointF(4, 22), QPointF(16, 22));
    p.restore();
}

void play(QPainter& p)
{
    round(p, QPointF(16, 16), 14, QColor(60, 150, 70), 1.4);
    QPainterPath triangle;
    // The corners average to (16, 16), the centre of the disc, so the triangle looks centred
    // although its box is shifted to the right.
    triangle.moveTo(12, 8.5);
    triangle.lineTo(24, 16);
    triangle.lineTo(12, 23.5);
    triangle.closeSubpath();
    shape(p, triangle, white, 1.0);
}

// A stretch of land with the marked rectangle where plants may grow.
void area(QPainter& p)
{
    QPainterPath ground;
    ground.addRoundedRect(QRectF(2, 4, 28, 24), 3, 3);
    shape(p, ground, meadow);
    p.setBrush(Qt::NoBrush);
    // Dash lengths are multiples of the pen width: 2.0 and 1.5 give dashes of 4 units and gaps of
    // 3. The round caps of pen() would lengthen each dash by 2 and nearly close the gaps.
    QPen dashed(red, 2.0, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
    dashed.setDashPattern({2.0, 1.5});
    p.setPen(dashed);
    p.drawRect(QRectF(8, 9, 16, 14));
    // The handles are centred on the corners of the rectangle above and must be changed together
    // with it. Being drawn later, they hide the dashes there.
    for (const QPointF& angle : {QPointF(8, 9), QPointF(24, 9), QPointF(8, 23), QPointF(24, 23)}) {
        QPainterPath handle;
        handle.addRect(QRectF(angle.x() - 2.5, angle.y() - 2.5, 5, 5));
        shape(p, handle, white, 1.0);
    }
}

// Plant counts as bars with their trend.
void stats(QPainter& p)
{
    QPainterPath background;
    background.addRect(QRectF(2, 3, 28, 26));
    shape(p, background, white);
    const double heights[4] = {8, 14, 11, 20};
    const QColor colours[4] = {foliage, water, sun, red};
    for (int i = 0; i < 4; ++i) {
        QPainterPath column;
        // Bars stand on y 27 and grow upwards, so the top is 27 minus the height; the tallest
        // starts at y 7. The trend line below has its own fixed points and does not follow these
        // heights.
        column.addRect(QRectF(5 + 6 * i, 27 - heights[i], 4.5, heights[i]));
        shape(p, column, colours[i], 0.9);
    }
    p.setPen(pen(outline, 1.6));
    p.drawLine(QPointF(4, 8), QPointF(12, 14));
    p.drawLine(QPointF(12, 14), QPointF(20, 10));
    p.drawLine(QPointF(20, 10), QPointF(28, 5));
}

// ---- the program icon and the splash picture -------------------------------

// A fixed pseudo-random sequence, so the drawn tree is always the same.
class Sequence
{
public:
    explicit Sequence(std::uint32_t seed) : state(seed) {}
    double between(double a, double b)
    {
        // Unsigned overflow is intended: it takes the sequence modulo 2^32. The lower 8 bits, the
        // least random ones in such a generator, are dropped, and the other 24 give a fraction
        // from 0 up to but not including 1. One more or one fewer call shifts all values drawn
        // after it.
        state = state * 1664525u + 1013904223u;
        return a + (b - a) * ((state >> 8) / double(1u << 24));
    }

private:
    std::uint32_t state;
};

struct Leaves
{
    // End points of the twigs, gathered while the wood is drawn, so that bushyTree() can paint the
    // foliage over the finished branches.
    std::vector<QPointF> places;
};

// A branching tree: every branch splits into a major and a minor child.
void branch(QPainter& p, Sequence& z, Leaves& leaves, QPointF from, double direction, double length,
          double thickness, int depth)
{
    // The sine is negated because y grows downwards; a direction of pi / 2 therefore points up.
    const QPointF end = from + QPointF(std::cos(direction), -std::sin(direction)) * length;
    p.setPen(pen(QColor(88, 58, 34), thickness));
    p.drawLine(from, end);
    // A twig ends when the depth is used up or it has become too thin. The depth alone bounds the
    // work: at most 2^depth twigs, 2048 for a depth of 11.
    if (depth == 0 || thickness < 0.6) {
        leaves.places.push_back(end);
        return;
    }
    const double range = z.between(0.35, 0.6);
    const double share = z.between(0.3, 0.45);
    // The major child turns to the other side at each level, so the main line zigzags instead of
    // curling up in one direction.
    const double side = (depth % 2 == 0) ? 1.0 : -1.0;
    // The square roots divide the parent's cross-section between the children, with the minor one
    // made 1.1 times thicker. A thickness of 11 and a share of 0.4 give about 8.5 and 7.7. The
    // major side is drawn completely before the minor one begins, and both take their values from
    // the same z.
    branch(p, z, leaves, end, direction + side * range * (1 - share), length * z.between(0.75, 0.88),
         thickness * std::sqrt(1 - share), depth - 1);
    branch(p, z, leaves, end, direction - side * range * 1.6 * share + z.between(-0.1, 0.1),
         length * z.between(0.6, 0.75), thickness * std::sqrt(share) * 1.1, depth - 1);
}

void bushyTree(QPainter& p, QPointF foot, double height, double thickness, int depth,
                    std::uint32_t seed, double leafSize)
{
    Sequence z(seed);
    Leaves leaves;
    // height is the length of the first branch alone; the children add to it, so the finished tree
    // is taller.
    branch(p, z, leaves, foot, pi / 2, height, thickness, depth);
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < leaves.places.size(); ++i) {
        const double hue = z.between(0.0, 1.0);
        // One number moves all three channels together, from (50, 120, 40) towards (100, 180, 60),
        // so leaves differ in brightness but keep a matching green. The slight transparency lets
        // overlapping leaves show through.
        p.setBrush(QColor(int(50 + 50 * hue), int(120 + 60 * hue), int(40 + 20 * hue), 220));
        p.drawEllipse(leaves.places[i], leafSize * z.between(0.8, 1.3), leafSize * z.between(0.7, 1.1));
    }
}

// The filled area below a wavy skyline, down to y = height. The weights 0.6 and 0.4 add up to 1,
// so the skyline stays within amplitude of base: 205 and 22 give 183 to 227. waves is the angle in
// radians covered across the width, so 6 is nearly one full wave. width must not be zero.
QPainterPath slope(double width, double height, double base, double amplitude, double phase,
                     double waves)
{
    QPainterPath path;
    path.moveTo(0, height);
    for (int i = 0; i <= 96; ++i) {
        const double x = width * i / 96.0;
        const double t = x / width;
        path.lineTo(x, base - amplitude * (0.6 * std::sin(t * waves + phase) +
                                            0.4 * std::sin(t * waves * 2.3 + phase * 1.7)));
    }
    path.lineTo(width, height);
    path.closeSubpath();
    return path;
}

void programIcon(QPainter& p)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    QLinearGradient sky(0, 2, 0, 62);
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(210, 235, 250));
    p.setPen(pen(outline, 2.0));
    p.setBrush(sky);
    p.drawPath(frame);
    p.save();
    // The hill spans the full square and would otherwise fill the rounded corners outside the
    // frame.
    p.setClipPath(frame);
    round(p, QPointF(49, 15), 6, sun, 1.0);
    p.setPen(pen(outline, 1.4));
    p.setBrush(meadow);
    p.drawPath(slope(64, 64, 50, 5, 0.5, 5));
    bushyTree(p, QPointF(28, 54), 13, 4.5, 7, 7, 3.2);
    p.restore();
    // The hill has covered the inner half of the frame's outline, so the outline is drawn once
    // more, without a fill and after the clip has been lifted.
    p.setPen(pen(outline, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
}

// Sky and slopes follow width and height, but the sun, the trees and the caption have fixed pixel
// positions chosen for 480 by 320. Another size needs new positions.
void splash(QPainter& p, int width, int height)
{
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(0.65, QColor(200, 225, 245));
    sky.setColorAt(1, QColor(240, 230, 200));
    p.fillRect(QRectF(0, 0, width, height), sky);
    QRadialGradient glow(QPointF(110, 210), 70);
    glow.setColorAt(0, QColor(255, 250, 220));
    glow.setColorAt(0.2, QColor(255, 235, 150));
    // Fully transparent at the radius of the ellipse, so the glow fades into the sky without a
    // visible rim.
    glow.setColorAt(1, QColor(255, 235, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(110, 210), 70, 70);

    const struct {
        QColor colour;
        double base, amplitude, phase, waves;
    } bands[] = {
        {QColor(130, 160, 190), 205, 22, 0.3, 6},
        {QColor(96, 140, 110), 235, 16, 2.0, 8},
        {QColor(80, 140, 60), 262, 12, 4.1, 5},
        {QColor(110, 170, 70), 292, 8, 1.2, 4},
    };
    // From the farthest slope to the nearest, each covering the lower part of the one before. The
    // slopes have no outline because the pen is still switched off from the glow.
    for (const auto& band : bands) {
        p.setBrush(band.colour);
        p.drawPath(slope(width, height, band.base, band.amplitude, band.phase, band.waves));
    }
    // Small trees on the far slopes.
    Sequence z(3);
    for (int i = 0; i < 14; ++i) {
        const double x = z.between(10, width - 10);
        const double y = z.between(244, 262);
        p.setBrush(QColor(50, 96, 50));
        p.drawEllipse(QPointF(x, y - 5), 3.2, 5.0);
        p.setBrush(QColor(70, 50, 30));
        p.drawRect(QRectF(x - 0.6, y - 1, 1.2, 3));
    }
    bushyTree(p, QPointF(376, 298), 54, 11, 11, 11, 5.5);

    QFont font("DejaVu Serif", 1);
    // Replaces the point size given above. A size in pixels keeps the caption in proportion to the
    // picture whatever the screen resolution.
    font.setPixelSize(64);
    font.setBold(true);
    p.setFont(font);
    const QRectF caption(28, 22, 300, 80);
    // A translucent copy, 3 pixels down and to the right, serves as the shadow and must come
    // before the white text.
    p.setPen(QColor(20, 40, 70, 120));
    p.drawText(caption.translated(3, 3), Qt::AlignLeft | Qt::AlignTop, "Gorvani");
    p.setPen(white);
    p.drawText(caption, Qt::AlignLeft | Qt::AlignTop, "Gorvani");
}

struct Icon
{
    // Both the file name in the output folder and, up to the first dot, the label on the contact
    // sheet.
    const char* name;
    std::function<void(QPainter&)> paint;
};

// The one list of tool-bar icons: main() writes its entries and iconSheet() shows them in the same
// order, so an icon added here appears in both.
const std::vector<Icon>& icons()
{
    static const std::vector<Icon> table = {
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
    return table;
}

// An icon drawn on its 32-unit grid at the given pixel size.
QImage draw(const std::function<void(QPainter&)>& paint, double units, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined contents; without the fill, stray pixels would remain around the
    // icon.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / units, size / units);
    paint(p);
    return image;
}

bool save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "gorvani_icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Every icon large, at its own size and shrunk to 22 and 16 pixels, on a
// light and on a dark ground; then the program icon and the splash picture.
QImage iconSheet(const QString& folder)
{
    const int row = 72;
    const int sheetWidth = 560;
    const int iconCount = int(icons().size());
    // For 19 icons this is 19 * 72 + 80 + 330 = 1778 pixels: the icon rows, the row of the program
    // icon and the splash picture, which starts at 1448 and is 320 high.
    QImage sheet(sheetWidth, row * iconCount + 80 + 330, QImage::Format_ARGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    for (int i = 0; i < iconCount; ++i) {
        const QImage icon(folder + "/" + icons()[i].name);
        const int y = i * row + 4;
        p.fillRect(QRect(396, y, 160, 68), QColor(60, 64, 72));
        p.drawImage(QRect(4, y, 64, 64), icon);
        const int sizes[3] = {32, 22, 16};
        int x = 76;
        for (int v : sizes) {
            const QImage smaller = icon.scaled(v, v, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(x, y + 16, smaller);
            // The offset 324 puts the copy on the dark panel: x runs through 76, 118 and 150,
            // which gives 400, 442 and 474 on a panel that starts at 396.
            p.drawImage(x + 324, y + 16, smaller);
            x += v + 10;
        }
        p.setPen(Qt::black);
        p.drawText(QRect(180, y, 210, 64), Qt::AlignVCenter, QString(icons()[i].name).section('.', 0, 0));
    }
    const int y = iconCount * row + 4;
    const QImage program(folder + "/lunask.png");
    p.drawImage(4, y, program);
    p.drawImage(76, y + 16, program.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.drawImage(116, y + 24, program.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.drawImage(0, y + 76, QImage(folder + "/splash.png"));
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the splash picture draws its text, since Qt's fonts depend on it. It also
    // removes Qt's own options from argc and argv, so the check below counts only what is left.
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: gorvani_icons <output folder> [<contact sheet .png>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "gorvani_icons: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // save() stands before "&& ok", so the remaining icons are still written after one has failed,
    // while ok keeps the failure.
    for (const Icon& icon : icons())
        ok = save(draw(icon.paint, 32, 32), folder + "/" + icon.name) && ok;
    ok = save(draw(programIcon, 64, 64), folder + "/lunask.png") && ok;

    // Needs no fill, because splash() begins by painting the sky over the whole picture. The block
    // below ends the painter before the image is saved.
    QImage image(480, 320, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        splash(p, image.width(), image.height());
    }
    ok = save(image, folder + "/splash.png") && ok;

    // Skipped after a failure, as the sheet would show absent or outdated files. The folder of the
    // sheet itself is not created here.
    if (argc == 3 && ok)
        ok = save(iconSheet(folder), QString::fromLocal8Bit(argv[2]));
    return ok ? 0 : 1;
}

#ifndef VILGO_TOCKA2D_H
#define VILGO_TOCKA2D_H

namespace vilgo {

// A point in 2D; the control point of a design curve.
class Tocka2D
{
public:
    Tocka2D() {}
    Tocka2D(double x_, double y_) : x(x_), y(y_) {}

    double x;
    double y;
};

} // namespace vilgo

#endif

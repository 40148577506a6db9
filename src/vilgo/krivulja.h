#ifndef VILGO_KRIVULJA_H
#define VILGO_KRIVULJA_H

#include "vilgo/tocka2d.h"

#include <vector>

namespace vilgo {

// A curve given by its control points in ascending x, read as a polyline.
class Krivulja
{
public:
    Krivulja() {}

    std::vector<Tocka2D> kontrolneTocke;
};

} // namespace vilgo

#endif

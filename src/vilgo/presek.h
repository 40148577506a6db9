#ifndef VILGO_PRESEK_H
#define VILGO_PRESEK_H

#include "vilgo/tocka.h"

namespace vilgo {

// The ring of points around a branch at one height, in model coordinates.
class Presek
{
public:
    Presek() {}

    int stTock;        // number of valid points in tocke (4 or 16 in use)
    Tocka tocke[16];
};

} // namespace vilgo

#endif

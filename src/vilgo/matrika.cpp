/*
 * Multiplies twelve of the sixteen elements in place and returns the matrix for chaining.
 */
#include "vilgo/matrika.h"

namespace vilgo {

Matrika& Matrika::operator*=(const float& s)
{
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row)
            m4x4[column][row] *= s;
    return *this;
}

} // namespace vilgo

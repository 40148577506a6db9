/*
 * Defines the empty default constructor and destructor of the grid cell.
 */
#include "ecosystem/tocka2i.h"

namespace ecosystem {

Tocka2i::Tocka2i()
{
}

Tocka2i::~Tocka2i()
{
}

} // namespace ecosystem

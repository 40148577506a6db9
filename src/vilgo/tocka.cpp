/*
 * Float arithmetic on 3D vectors, component by component; the operators return new values and
 * normalize is the only method that changes its own object.
 */
#include "vilgo/tocka.h"

#include <cmath>

namespace vilgo {

Tocka Tocka::operator+(const Tocka& t) const
{
    return Tocka(x + t.x, y + t.y, z + t.z);
}

Tocka Tocka::operator-(const Tocka& t) const
{
    return Tocka(x - t.x, y - t.y, z - t.z);
}

Tocka Tocka::operator*(const float& s) const
{
    return Tocka(x * s, y * s, z * s);
}

// The order of the arguments sets the sign: (1,0,0) and (0,1,0) give (0,0,1), swapped they give
// (0,0,-1).
Tocka Tocka::vektorskiProd(const Tocka& a, const Tocka& b)
{
    return Tocka(a.y * b.z - a.z * b.y,
                 -(a.x * b.z - a.z * b.x),
                 a.x * b.y - a.y * b.x);
}

float Tocka::skalarniProdukt(const Tocka& b) const
{
    return x * b.x + y * b.y + z * b.z;
}

float Tocka::dolzina() const
{
    return std::sqrt(x * x + y * y + z * z);
}

void Tocka::normalize()
{
    float d = dolzina();
    if (d == 0.0f)
        return;
    x /= d;
    y /= d;
    z /= d;
}

} // namespace vilgo

#ifndef ECOSYSTEM_TOCKA2I_H
#define ECOSYSTEM_TOCKA2I_H

namespace ecosystem {

// A cell of the terrain grid: column x and row y. The cell index of (x, y)
// is y * width + x. The default constructor leaves both uninitialised.
class Tocka2i
{
public:
    Tocka2i();
    Tocka2i(int x_, int y_) : x(x_), y(y_) {}
    ~Tocka2i();

    int x;
    int y;
};

} // namespace ecosystem

#endif

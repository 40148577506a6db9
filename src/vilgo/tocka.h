#ifndef VILGO_TOCKA_H
#define VILGO_TOCKA_H

namespace vilgo {

// A point or a vector in 3D. y is the up axis of the world and of the tree.
// The default constructor leaves the components uninitialised.
class Tocka
{
public:
    Tocka() {}
    Tocka(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    ~Tocka() {}

    Tocka operator+(const Tocka& t) const;
    Tocka operator-(const Tocka& t) const;
    Tocka operator*(const float& s) const;

    static Tocka vektorskiProd(const Tocka& a, const Tocka& b);
    float skalarniProdukt(const Tocka& b) const;
    float dolzina() const;

    // Divides the vector by its length, in place. A vector of length zero
    // is left as it is (all zeros) instead of turning into NaNs.
    void normalize();

    float x;
    float y;
    float z;
};

} // namespace vilgo

#endif

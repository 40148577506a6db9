#ifndef VILGO_MATRIKA_H
#define VILGO_MATRIKA_H

namespace vilgo {

// A 4 by 4 float matrix in OpenGL's column-major order: it can be filled by
// glGetFloatv(GL_MODELVIEW_MATRIX, el) and handed to glMultMatrixf(el).
// In aRC the first digit is the row, the second the column; the storage runs
// down the first column, then the second and so on. m4x4[column][row].
class Matrika
{
public:
    Matrika() {}
    ~Matrika() {}

    // Scales the first three rows by s; the fourth row stays as it is.
    Matrika& operator*=(const float& s);

    union {
        struct {
            float a11, a21, a31, a41;
            float a12, a22, a32, a42;
            float a13, a23, a33, a43;
            float a14, a24, a34, a44;
        };
        float el[16];
        float m4x4[4][4];
    };
};

} // namespace vilgo

#endif

/*
 * Builds a textured box around the terrain and draws it in immediate mode. The constructor
 * computes corners, texture coordinates and face indices once, and render combines the three for
 * each face. The texture names start at 0, so setTextureNames has to run before render for the
 * faces to show their images.
 */
#include "ecosystem/render/sky.h"

namespace ecosystem {
namespace render {

Sky::Sky(vilgo::Tocka dimenzije_) : dimenzije(dimenzije_)
{
    for (GLuint& name : idTexturaSky)
        name = 0;
    tvoriOgljiscaObzorja();
    tvoriTeksturneKoordinate();
    tvoriPloskveKvadraObzorja();
}

void Sky::setTextureNames(GLuint idTexturaSkyN, GLuint idTexturaSkyS, GLuint idTexturaSkyE,
                          GLuint idTexturaSkyW, GLuint idTexturaSkyU, GLuint idTexturaSkyD)
{
    idTexturaSky[0] = idTexturaSkyN;
    idTexturaSky[1] = idTexturaSkyS;
    idTexturaSky[2] = idTexturaSkyE;
    idTexturaSky[3] = idTexturaSkyW;
    idTexturaSky[4] = idTexturaSkyU;
    idTexturaSky[5] = idTexturaSkyD;
}

GLuint* Sky::getTextureNames()
{
    // This is the member array itself, not a copy: writing through the pointer changes what render
    // binds.
    return idTexturaSky;
}

void Sky::tvoriOgljiscaObzorja()
{
    // With x and z sizes of 100, s is 500 and the shift 50, so the box spans -450 to 550 on both
    // axes.
    const float s = 5.0f * dimenzije.x;
    const vilgo::Tocka premik(dimenzije.x / 2.0f, 0.0f, dimenzije.z / 2.0f);
    const vilgo::Tocka oglisca[8] = {
        {-s, s, s}, {s, s, s}, {s, s, -s}, {-s, s, -s},
        {-s, 0, s}, {s, 0, s}, {s, 0, -s}, {-s, 0, -s},
    };
    for (int i = 0; i < 8; ++i)
        ogljiscaObzorja[i] = oglisca[i] + premik;
}

void Sky::tvoriTeksturneKoordinate()
{
    // Half a texel in from the edges of a 512 pixel face, so that the faces
    // meet without a seam of the neighbouring edge.
    const double lo = 1.0f / 512.0f;
    const double hi = 511.0f / 512.0f;
    // This is 5 * 511 / 512, so the lower face repeats its image almost five times along each
    // side.
    const double voda = 4.990234375f;
    teksturneKoordinate[0] = vilgo::Tocka2D(lo, lo);
    teksturneKoordinate[1] = vilgo::Tocka2D(hi, lo);
    teksturneKoordinate[2] = vilgo::Tocka2D(hi, hi);
    teksturneKoordinate[3] = vilgo::Tocka2D(lo, hi);
    teksturneKoordinateVode[0] = vilgo::Tocka2D(lo, lo);
    teksturneKoordinateVode[1] = vilgo::Tocka2D(voda, lo);
    teksturneKoordinateVode[2] = vilgo::Tocka2D(voda, voda);
    teksturneKoordinateVode[3] = vilgo::Tocka2D(lo, voda);
}

void Sky::tvoriPloskveKvadraObzorja()
{
    // Corner k + 4 lies directly below corner k. For a positive x size each face runs
    // counter-clockwise seen from inside the box, and the four side faces start with their two
    // bottom corners, which receive the low t coordinate.
    const int ploskve[6][4] = {
        {5, 4, 0, 1}, // north, z = +s
        {7, 6, 2, 3}, // south, z = -s
        {4, 7, 3, 0}, // east, x = -s
        {6, 5, 1, 2}, // west, x = +s
        {1, 0, 3, 2}, // upper, y = s
        {5, 6, 7, 4}, // lower, y = 0
    };
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 4; ++k)
            indeksiOgljiscObzorja[f][k] = ploskve[f][k];
}

void Sky::render()
{
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(1.0f, 1.0f, 1.0f);
    for (int f = 0; f < 6; ++f) {
        glBindTexture(GL_TEXTURE_2D, idTexturaSky[f]);
        // Wrap and filter settings belong to the bound texture, so they follow the bind. The lower
        // face needs GL_REPEAT because its coordinates go beyond 1.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        const vilgo::Tocka2D* koordinate = f == 5 ? teksturneKoordinateVode : teksturneKoordinate;
        glBegin(GL_QUADS);
        for (int k = 0; k < 4; ++k) {
            const vilgo::Tocka& o = ogljiscaObzorja[indeksiOgljiscObzorja[f][k]];
            glTexCoord2d(koordinate[k].x, koordinate[k].y);
            glVertex3f(o.x, o.y, o.z);
        }
        glEnd();
    }
}

} // namespace render
} // namespace ecosystem

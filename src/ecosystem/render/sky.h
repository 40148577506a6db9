#ifndef ECOSYSTEM_RENDER_SKY_H
#define ECOSYSTEM_RENDER_SKY_H

#include "vilgo/tocka.h"
#include "vilgo/tocka2d.h"

#include <GL/gl.h>

namespace ecosystem {
namespace render {

// The sky of ecosystem mode: a textured box fixed in the world around the
// terrain, sized once from the terrain's dimensions. It reaches from height 0
// to 5 X and 5 X to either side of the terrain's centre (X the terrain's x
// size). Faces and texture names are in the order north, south, east, west,
// upper, lower. The box owns no GL object.
class Sky
{
public:
    explicit Sky(vilgo::Tocka dimenzije);

    void setTextureNames(GLuint idTexturaSkyN, GLuint idTexturaSkyS, GLuint idTexturaSkyE,
                         GLuint idTexturaSkyW, GLuint idTexturaSkyU, GLuint idTexturaSkyD);
    GLuint* getTextureNames();

    // Draws the six faces with GL_TEXTURE_2D on and blending off (it stays
    // off); lighting, depth test and the texture environment are left as
    // they are.
    void render();

    void tvoriOgljiscaObzorja();
    void tvoriTeksturneKoordinate();
    void tvoriPloskveKvadraObzorja();

    vilgo::Tocka dimenzije;
    GLuint idTexturaSky[6];
    vilgo::Tocka ogljiscaObzorja[8];
    vilgo::Tocka2D teksturneKoordinate[4];
    vilgo::Tocka2D teksturneKoordinateVode[4];
    int indeksiOgljiscObzorja[6][4];
};

} // namespace render
} // namespace ecosystem

#endif

/*
 * Starts a view record with its animations off and full detail, and makes its GLU quadric on
 * request. The constructor calls no OpenGL, so a Pogled can exist before a context does.
 */
#include "vilgo/pogled.h"

namespace vilgo {

Pogled::Pogled()
    : starostVilgesa(0.0),
      korak(0.001),
      windGauss(0.0),
      cas(0.0),
      colorMonopodial(false),
      wireframe(false),
      highQualityRendering(false),
      backgroundSky(true),
      animateWindSway(false),
      animateGrow(false),
      animateOrbitAround(false),
      orbit(0.0),
      barvajGMin(-1),
      barvajGMax(-1),
      barvajWMin(-1),
      barvajWMax(-1),
      lowQuality(0),
      textureNames{0, 0},
      kvadraticnePloskve(nullptr)
{
}

void Pogled::createKvadraticnePloskve()
{
    if (kvadraticnePloskve)
        gluDeleteQuadric(kvadraticnePloskve);
    kvadraticnePloskve = gluNewQuadric();
    // gluNewQuadric gives null when memory runs out; the field then stays null.
    if (!kvadraticnePloskve)
        return;
    gluQuadricDrawStyle(kvadraticnePloskve, GLU_FILL);
    gluQuadricTexture(kvadraticnePloskve, GL_TRUE);
}

} // namespace vilgo

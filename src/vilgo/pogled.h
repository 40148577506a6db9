#ifndef VILGO_POGLED_H
#define VILGO_POGLED_H

#include <GL/gl.h>
#include <GL/glu.h>

namespace vilgo {

// The view and animation state of one tree look: how it is drawn, its three
// animations with their clocks, its two texture names and the GLU quadric
// used for all its cylinders and disks. A plain record that owns nothing:
// the tree look deletes the quadric, the model object the textures.
class Pogled
{
public:
    Pogled();
    ~Pogled() {}

    // Makes the quadric (fill style, texture coordinates on). Needs a current
    // OpenGL context. A quadric made earlier is deleted first.
    void createKvadraticnePloskve();

    double starostVilgesa;     // growth age, 0..1
    double korak;              // growth step per frame
    double windGauss;          // +0.5 per frame, back to 0 above 10
    double cas;                // wind clock, +2*pi/100 per frame
    bool colorMonopodial;      // colour branches by their orders
    bool wireframe;            // black line boxes and leaf outlines
    bool highQualityRendering; // 10 by 5 cylinders, 16-point export rings
    bool backgroundSky;        // blue-grey background in tree edit mode
    bool animateWindSway;
    bool animateGrow;
    bool animateOrbitAround;
    double orbit;              // degrees about the vertical axis
    int barvajGMin;            // highlighted Gravelius orders (-1: none)
    int barvajGMax;
    int barvajWMin;            // highlighted Weibull orders (-1: none)
    int barvajWMax;
    int lowQuality;            // level of detail, 0 (full) to 9
    GLuint textureNames[2];    // 0 bark, 1 leaf
    GLUquadricObj* kvadraticnePloskve;
};

} // namespace vilgo

#endif

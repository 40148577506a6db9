/*
 * Tests the sky box in two ways. The plain tests build a Sky without an OpenGL context and compare
 * its tables of corners, face indices, texture coordinates and texture names with worked values.
 * The SkyPicture tests draw the box into the fixture's offscreen buffer and judge the pixels read
 * back, so they also depend on the OpenGL state that look sets and that render leaves behind.
 * Textures made in a test belong to the fixture's context and are deleted before it goes.
 */
#include "ecosystem/render/gltexture.h"
#include "ecosystem/render/sky.h"
#include "ecosystem/render/terrainmarkings.h"
#include "ecosystem/simulation/data/terraindata.h"
#include "support/gltest.h"

#include <GL/glu.h>
#include <QImage>

using ecosystem::render::Sky;

namespace {

const float X = 2500.0f;
const float Z = 2500.0f;

Sky builtSky()
{
    // The values expected below are worked out from X and Z alone; the height of 1000 plays no
    // part in them.
    return Sky(vilgo::Tocka(X, 1000.0f, Z));
}

QImage solid(QColor c)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

} // namespace

TEST(Sky, CornersSpanFiveTerrainWidthsAroundTheCentre)
{
    Sky sky = builtSky();
    // With X at 2500, s is 12500, so corner 0 is expected at x = 1250 - 12500 = -11250, y = 12500
    // and z = 1250 + 12500 = 13750.
    const float s = 5.0f * X;
    struct Case { int corner; float x, y, z; };
    const Case cases[] = {
        {0, X / 2 - s, s, Z / 2 + s}, {1, X / 2 + s, s, Z / 2 + s},
        {2, X / 2 + s, s, Z / 2 - s}, {3, X / 2 - s, s, Z / 2 - s},
        {4, X / 2 - s, 0, Z / 2 + s}, {6, X / 2 + s, 0, Z / 2 - s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        EXPECT_FLOAT_EQ(sky.ogljiscaObzorja[c.corner].x, c.x);
        EXPECT_FLOAT_EQ(sky.ogljiscaObzorja[c.corner].y, c.y);
        EXPECT_FLOAT_EQ(sky.ogljiscaObzorja[c.corner].z, c.z);
    }
}

TEST(Sky, EachFaceLiesInItsPlane)
{
    Sky sky = builtSky();
    const float s = 5.0f * X;
    // Face, axis (0 x, 1 y, 2 z) and the coordinate of its plane.
    struct Case { int face, axis; float value; };
    const Case cases[] = {
        {0, 2, Z / 2 + s}, {1, 2, Z / 2 - s}, {2, 0, X / 2 - s},
        {3, 0, X / 2 + s}, {4, 1, s}, {5, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        for (int k = 0; k < 4; ++k) {
            // Reaches the corners through the index table, so a wrong index fails here just as a
            // wrong corner does.
            const vilgo::Tocka& p = sky.ogljiscaObzorja[sky.indeksiOgljiscObzorja[c.face][k]];
            const float v[3] = {p.x, p.y, p.z};
            EXPECT_FLOAT_EQ(v[c.axis], c.value);
        }
    }
}

TEST(Sky, TextureCoordinatesStayInsideTheSidesAndTileTheGround)
{
    Sky sky = builtSky();
    // These values are exact binary fractions: 1/512 and 511/512 on the sides, and 5 * 511/512 =
    // 4.990234375 on the ground, where the image therefore repeats about five times.
    EXPECT_DOUBLE_EQ(sky.teksturneKoordinate[0].x, 0.001953125);
    EXPECT_DOUBLE_EQ(sky.teksturneKoordinate[2].x, 0.998046875);
    EXPECT_DOUBLE_EQ(sky.teksturneKoordinate[2].y, 0.998046875);
    EXPECT_DOUBLE_EQ(sky.teksturneKoordinate[3].x, 0.001953125);
    EXPECT_DOUBLE_EQ(sky.teksturneKoordinateVode[2].x, 4.990234375);
    EXPECT_DOUBLE_EQ(sky.teksturneKoordinateVode[2].y, 4.990234375);
    EXPECT_DOUBLE_EQ(sky.teksturneKoordinateVode[1].y, 0.001953125);
}

TEST(Sky, TextureNamesStartAtZeroAndAreKeptInFaceOrder)
{
    Sky sky = builtSky();
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(sky.getTextureNames()[f], 0u);
    sky.setTextureNames(11, 12, 13, 14, 15, 16);
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(sky.getTextureNames()[f], GLuint(11 + f));
}

class SkyPicture : public GlTest
{
protected:
    // Looks from the centre of the box, 100 m up, towards the given point;
    // lit, the box is lit by light 0 where the views put it.
    QImage look(Sky& sky, float dx, float dy, float dz, bool lit = false)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60.0, 1.0, 1.0, 100000.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const float cx = X / 2, cy = 100.0f, cz = Z / 2;
        const bool vertical = dy != 0;
        // The up vector must not be parallel to the line of sight, or the view matrix degenerates.
        // Looking straight up or down therefore takes -z as up instead of +y.
        gluLookAt(cx, cy, cz, cx + dx, cy + dy, cz + dz, 0, vertical ? 0 : 1, vertical ? -1 : 0);
        if (lit) {
            glEnable(GL_LIGHTING);
            glEnable(GL_LIGHT0);
            // The mode is chosen before colour material is enabled, because enabling copies the
            // current colour at once into the material properties selected at that moment.
            glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
            // The fourth component, 0, makes the light directional. OpenGL transforms it by the
            // modelview matrix of the moment, so this has to follow gluLookAt.
            const GLfloat light[4] = {4609, 0, 5750, 0};
            glLightfv(GL_LIGHT0, GL_POSITION, light);
        } else {
            glDisable(GL_LIGHTING);
        }
        glEnable(GL_DEPTH_TEST);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        sky.render();
        return gl->readPixels();
    }
};

TEST_F(SkyPicture, EveryFaceShowsItsOwnTexture)
{
    const QColor colours[6] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    GLuint names[6];
    for (int f = 0; f < 6; ++f)
        names[f] = ecosystem::render::bindTexture(gl->context(), solid(colours[f]), GL_RGBA8);
    Sky sky = builtSky();
    sky.setTextureNames(names[0], names[1], names[2], names[3], names[4], names[5]);

    // Towards +z (north), -z (south), -x (east), +x (west), up and down.
    struct Case { int face; float dx, dy, dz; };
    const Case cases[] = {
        {0, 0, 0, 1}, {1, 0, 0, -1}, {2, -1, 0, 0}, {3, 1, 0, 0}, {4, 0, 1, 0}, {5, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        QImage img = look(sky, c.dx, c.dy, c.dz);
        // Row 128 lies half a pixel below the line of sight. At a side 12500 m away that is about
        // 28 m, so the ray from 100 m up meets the side at about 72 m and not the ground.
        EXPECT_EQ(img.pixelColor(128, 128), colours[c.face]);
    }
    glDeleteTextures(6, names);
}

TEST_F(SkyPicture, GroundFaceRepeatsItsImage)
{
    // Left half black, right half white: tiled about five times, the ground
    // seen from above shows about ten black and white bands.
    QImage img(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixelColor(x, y, x < 32 ? Qt::black : Qt::white);
    GLuint ground = ecosystem::render::bindTexture(gl->context(), img, GL_RGBA8);
    Sky sky = builtSky();
    sky.setTextureNames(0, 0, 0, 0, 0, ground);

    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The view covers exactly the ground face. After the rotation world y becomes depth, so the
    // range from -10 to 10 keeps the ground at height 0 and clips the top face at 12500.
    glOrtho(X / 2 - 5 * X, X / 2 + 5 * X, -(Z / 2 + 5 * X), -(Z / 2 - 5 * X), -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90, 1, 0, 0); // look straight down: world z becomes screen -y
    glDisable(GL_DEPTH_TEST);
    sky.render();
    QImage shot = gl->readPixels();
    int changes = 0;
    // The image's columns run along the face's first edge, world z.
    for (int y = 1; y < 256; ++y)
        if ((shot.pixelColor(128, y).value() > 128) != (shot.pixelColor(128, y - 1).value() > 128))
            ++changes;
    // Ten bands have nine changes between them, and the limits leave some room at the edges. Red
    // has the value 255 just like white, so a face that is not drawn gives no changes and fails.
    EXPECT_GE(changes, 8);
    EXPECT_LE(changes, 11);
    glDeleteTextures(1, &ground);
}

TEST_F(SkyPicture, WithoutTexturesTheBoxIsDrawnWhite)
{
    Sky sky = builtSky();
    QImage img = look(sky, 0, 0, 1);
    EXPECT_EQ(img.pixelColor(128, 128), QColor(Qt::white));
    // Starts at a value that is no texture name, so a query that writes nothing cannot pass for 0.
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(SkyPicture, LitSkyIsTheSameAfterTheSunBalls)
{
    // The box has no normal of its own: lit, it takes whatever normal is
    // current, and the sun's spheres must not leave theirs.
    Sky sky = builtSky();
    const QImage before = look(sky, 0, 0, 1, true);
    // Read after the first picture, so that the comparison covers only what renderSun changes.
    GLfloat normal[3], texCoord[4];
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texCoord);

    ecosystem::data::CTerrainData terrainData;
    terrainData.buildTerrainData();
    ecosystem::render::TerrainMarkings markings(&terrainData);
    markings.renderSun();

    GLfloat normalAfter[3], texCoordAfter[4];
    glGetFloatv(GL_CURRENT_NORMAL, normalAfter);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texCoordAfter);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(normalAfter[i], normal[i]) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(texCoordAfter[i], texCoord[i]) << i;
    EXPECT_EQ(look(sky, 0, 0, 1, true), before);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

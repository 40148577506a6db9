/*
 * Checks texture upload and deletion against a live OpenGL context, by reading mipmap levels back
 * and by drawing a textured square and reading the frame. The fixture gives each test a fresh
 * context; a typical test uploads an image, inspects its levels or its picture, and deletes the
 * name again. Rows run in opposite directions in the two kinds of readback: a texture level starts
 * at t = 0, the image's bottom, whereas a frame starts at its top row.
 */
#include "ecosystem/render/gltexture.h"
#include "support/gltest.h"

#include <QImage>

#include <cstdlib>

using ecosystem::render::bindTexture;
using ecosystem::render::deleteTexture;

namespace {

// Leaves the texture bound, which later glGetTex calls in the tests rely on. A level that was
// never defined reports a size of 0, so the result is then a null image.
QImage texImage(GLuint name, int level)
{
    glBindTexture(GL_TEXTURE_2D, name);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
    // Four bytes per pixel keep each row a multiple of 4 bytes, which suits GL's default pack
    // alignment, so glGetTexImage fills the image without padding.
    QImage img(w, h, QImage::Format_RGBA8888);
    if (w > 0 && h > 0)
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, img.bits());
    return img;
}

// Draws the texture alone (no lighting, blending or depth test, its colour
// replacing the fragment's) on a square of the given size in pixels at the
// lower left corner of the buffer: texel for texel when the size is the
// texture's own.
void drawSquare(OffscreenGl& gl, GLuint name, int size)
{
    // With this projection one unit is one pixel of the buffer, so the size passed in is directly
    // the square's side on screen.
    glViewport(0, 0, gl.width(), gl.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, gl.width(), 0, gl.height(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1, 0);
    glVertex2f(GLfloat(size), 0);
    glTexCoord2f(1, 1);
    glVertex2f(GLfloat(size), GLfloat(size));
    glTexCoord2f(0, 1);
    glVertex2f(0, GLfloat(size));
    glEnd();
}

// Compares channel by channel with the tolerance included; alpha is ignored.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class Texture : public GlTest
{
};

TEST_F(Texture, UploadsFlippedWithMipmapsAndTheGivenFormat)
{
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // A single red row out of four makes the image asymmetric from top to bottom, so an upload
    // without the flip would be noticed.
    for (int x = 0; x < 8; ++x)
        img.setPixelColor(x, 0, Qt::red); // the top row
    const GLuint name = bindTexture(gl->context(), img, GL_RGBA8);
    ASSERT_NE(name, 0u);
    // The query reads whichever texture is bound, so it counts on bindTexture leaving the new one
    // bound.
    GLint format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    EXPECT_EQ(format, GL_RGBA8);
    const QImage level0 = texImage(name, 0);
    ASSERT_EQ(level0.size(), QSize(8, 4));
    // Texture row 0 (t = 0) is the image's bottom row.
    EXPECT_EQ(level0.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(level0.pixelColor(3, 0), QColor(Qt::blue));
    // Each level halves the sides, rounding down but not below 1: 8 by 4, 4 by 2, 2 by 1, 1 by 1.
    // Level 3 is therefore the last.
    EXPECT_EQ(texImage(name, 3).size(), QSize(1, 1)); // the chain reaches 1 by 1
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);

    deleteTexture(gl->context(), name);
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Texture, NothingIsMadeForANullImageOrContext)
{
    EXPECT_EQ(bindTexture(gl->context(), QImage(), GL_RGBA8), 0u);
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    EXPECT_EQ(bindTexture(nullptr, img, GL_RGBA8), 0u);
    // Name 0 and a null context must both be accepted quietly; with a null context the name given
    // does not matter.
    deleteTexture(gl->context(), 0);
    deleteTexture(nullptr, 5);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Texture, AnImageTooLargeForTheGlIsScaledDown)
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // Only the width is over the limit, and four rows keep the image small in memory even where
    // the limit is high.
    QImage img(maxSize + 100, 4, QImage::Format_RGB32);
    img.fill(Qt::green);
    const GLuint name = bindTexture(gl->context(), img, GL_RGBA8);
    ASSERT_NE(name, 0u);
    GLint w = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    EXPECT_EQ(w, maxSize);
    // Counts the halvings that bring the width down to 1; a limit of 16384 gives 14. The width is
    // the longer side, so it alone decides the last level.
    int levels = 0;
    while ((maxSize >> levels) > 1)
        ++levels;
    EXPECT_EQ(texImage(name, levels).size(), QSize(1, 1)); // mipmapped as any other
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    deleteTexture(gl->context(), name);
}

TEST_F(Texture, DrawnSmallItShowsTheImagesAverageAndTexelForTexelTheImage)
{
    // A checkerboard of single red and yellow pixels: orange from afar.
    const int size = 64;
    QImage img(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            img.setPixelColor(x, y, (x + y) % 2 ? QColor(255, 255, 0) : QColor(255, 0, 0));
    const GLuint name = bindTexture(gl->context(), img, GL_RGBA8);
    ASSERT_NE(name, 0u);

    // 5 pixels across samples between texels of the image itself, so only
    // the mipmaps give the average there.
    drawSquare(*gl, name, 5);
    QImage frame = gl->readPixels();
    // The square stands at the lower left but row 0 of the frame is the top, so y is counted
    // upwards from the last row.
    const int bottom = gl->height() - 1;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE(testing::Message() << "small " << x << ", " << y);
            // Green averages 255 and 0 to 127.5. At 64 / 5 = 12.8 texels per pixel the filter
            // blends levels 3 and 4, which both hold that average.
            EXPECT_TRUE(near(frame.pixelColor(x, bottom - y), QColor(255, 128, 0), 4))
                << frame.pixelColor(x, bottom - y).name().toStdString();
        }

    drawSquare(*gl, name, size);
    frame = gl->readPixels();
    int differing = 0;
    // In a frame 256 high the square's top row is 256 - 64 = 192, so image row y is frame row 192
    // + y. Mismatches are counted so that a failure gives one number, not thousands of messages.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            differing += !near(frame.pixelColor(x, frame.height() - size + y), img.pixelColor(x, y), 1);
    EXPECT_EQ(differing, 0);
    deleteTexture(gl->context(), name);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Texture, EachMipmapLevelAveragesTheBlocksItCoversAlongOddSidesToo)
{
    // 5 by 3: columns 0 and 1 red, 2 and 3 blue, 4 transparent green. Level
    // 1 is 2 by 1, its second texel covering three columns; level 2 is 1 by
    // 1, the average of level 1.
    QImage img(5, 3, QImage::Format_ARGB32);
    // The three rows are alike, so neither the flip nor the vertical averaging can change the
    // expected values.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            img.setPixel(x, y, x < 2 ? qRgba(255, 0, 0, 255) : x < 4 ? qRgba(0, 0, 255, 255) : qRgba(0, 255, 0, 0));
    const GLuint name = bindTexture(gl->context(), img, GL_RGBA8);
    ASSERT_NE(name, 0u);
    const QImage level1 = texImage(name, 1);
    ASSERT_EQ(level1.size(), QSize(2, 1));
    EXPECT_EQ(level1.pixel(0, 0), qRgba(255, 0, 0, 255));
    // Columns 2, 3 and 4 averaged per channel: green 255 / 3 = 85, blue 510 / 3 = 170, alpha 510 /
    // 3 = 170. Colours are not weighted by alpha, so the transparent green still counts.
    EXPECT_EQ(level1.pixel(1, 0), qRgba(0, 85, 170, 170));
    const QImage level2 = texImage(name, 2);
    ASSERT_EQ(level2.size(), QSize(1, 1));
    // Halves round up: red 127.5 to 128, green 42.5 to 43, alpha (255 + 170) / 2 = 212.5 to 213.
    // Averaging the five columns directly would give red 102 instead.
    EXPECT_EQ(level2.pixel(0, 0), qRgba(128, 43, 85, 213));
    deleteTexture(gl->context(), name);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Texture, BindsInTheGivenContextAndGivesTheCurrentOneBack)
{
    OffscreenGl other(16, 16);
    ASSERT_TRUE(other.valid());
    // Constructing the second context made it current, so the first has to be made current again
    // before the test means anything.
    gl->makeCurrent();
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    const GLuint name = bindTexture(other.context(), img, GL_RGBA8);
    ASSERT_NE(name, 0u);
    EXPECT_EQ(QOpenGLContext::currentContext(), gl->context());
    EXPECT_FALSE(glIsTexture(name)); // not in this context
    other.makeCurrent();
    EXPECT_TRUE(glIsTexture(name));
    gl->makeCurrent();
    deleteTexture(other.context(), name);
    EXPECT_EQ(QOpenGLContext::currentContext(), gl->context());
    // glIsTexture answers for the current context only, so the deletion has to be confirmed from
    // inside the other one.
    other.makeCurrent();
    EXPECT_FALSE(glIsTexture(name));
    gl->makeCurrent();
}

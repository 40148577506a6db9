/*
 * Checks the GL ground that other tests stand on: Matrika's elements lie in the order OpenGL uses
 * for a modelview matrix, pixels read back top row first, and the context has a depth buffer.
 */
#include "support/gltest.h"
#include "vilgo/matrika.h"

#include <GL/gl.h>

#include <cstring>

TEST_F(GlTest, ModelviewAfterTranslationFillsMatrikaTranslation)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1.0f, 2.0f, 3.0f);

    vilgo::Matrika m;
    glGetFloatv(GL_MODELVIEW_MATRIX, m.el);

    EXPECT_FLOAT_EQ(m.el[12], 1.0f);
    EXPECT_FLOAT_EQ(m.el[13], 2.0f);
    EXPECT_FLOAT_EQ(m.el[14], 3.0f);
    EXPECT_FLOAT_EQ(m.a14, 1.0f);
    EXPECT_FLOAT_EQ(m.a24, 2.0f);
    EXPECT_FLOAT_EQ(m.a34, 3.0f);
    // Indexed [column][row]: column 3, row 1 is el[3 * 4 + 1], the y translation.
    EXPECT_FLOAT_EQ(m.m4x4[3][1], 2.0f);
    EXPECT_FLOAT_EQ(m.a44, 1.0f);

    std::array<float, 16> read = gl->modelview();
    EXPECT_EQ(0, std::memcmp(read.data(), m.el, sizeof m.el));

    // Handed back unchanged, it is the same matrix.
    glLoadIdentity();
    glMultMatrixf(m.el);
    EXPECT_EQ(gl->modelview(), read);
}

TEST_F(GlTest, DrawnPixelsAreReadBackTopRowFirst)
{
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_QUADS); // the upper half of the buffer
    glVertex2f(-1.0f, 0.0f);
    glVertex2f(1.0f, 0.0f);
    glVertex2f(1.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();

    QImage img = gl->readPixels();
    ASSERT_EQ(img.size(), QSize(256, 256));
    // Row 10 lies at GL y of about 0.92, inside the red quad, and row 250 at about -0.96, where
    // only the blue clear colour shows. An upside-down image would swap the two.
    EXPECT_EQ(img.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(10, 250), QColor(0, 0, 255));
}

TEST_F(GlTest, DepthBufferIsAttached)
{
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    EXPECT_GE(bits, 16);
}

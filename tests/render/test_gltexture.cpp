#include "ecosystem/render/gltexture.h"
#include "support/gltest.h"

#include <QImage>

using ecosystem::render::bindTexture;
using ecosystem::render::deleteTexture;

namespace {

QImage texImage(GLuint name, int level)
{
    glBindTexture(GL_TEXTURE_2D, name);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
    QImage img(w, h, QImage::Format_RGBA8888);
    if (w > 0 && h > 0)
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, img.bits());
    return img;
}

} // namespace

class Texture : public GlTest
{
};

TEST_F(Texture, UploadsFlippedWithMipmapsAndTheGivenFormat)
{
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int x = 0; x < 8; ++x)
        img.setPixelColor(x, 0, Qt::red); // the top row
    const GLuint name = bindTexture(gl->context(), img, GL_RGBA8);
    ASSERT_NE(name, 0u);
    GLint format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    EXPECT_EQ(format, GL_RGBA8);
    const QImage level0 = texImage(name, 0);
    ASSERT_EQ(level0.size(), QSize(8, 4));
    // Texture row 0 (t = 0) is the image's bottom row.
    EXPECT_EQ(level0.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(level0.pixelColor(3, 0), QColor(Qt::blue));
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
    deleteTexture(gl->context(), 0);
    deleteTexture(nullptr, 5);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Texture, AnImageTooLargeForTheGlIsScaledDown)
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    QImage img(maxSize + 100, 4, QImage::Format_RGB32);
    img.fill(Qt::green);
    const GLuint name = bindTexture(gl->context(), img, GL_RGBA8);
    ASSERT_NE(name, 0u);
    GLint w = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    EXPECT_EQ(w, maxSize);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    deleteTexture(gl->context(), name);
}

TEST_F(Texture, BindsInTheGivenContextAndGivesTheCurrentOneBack)
{
    OffscreenGl other(16, 16);
    ASSERT_TRUE(other.valid());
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
    other.makeCurrent();
    EXPECT_FALSE(glIsTexture(name));
    gl->makeCurrent();
}

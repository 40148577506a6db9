#include "ecosystem/render/gltexture.h"

#include <QImage>
#include <QOpenGLContext>
#include <QSurface>

#include <algorithm>

namespace ecosystem {
namespace render {

namespace {

// Makes a context current for the lifetime of the object when it is not
// current already, and gives the previously current one back afterwards.
class CurrentContext
{
public:
    explicit CurrentContext(QOpenGLContext* context)
        : context_(context), previous_(QOpenGLContext::currentContext()),
          previousSurface_(previous_ ? previous_->surface() : nullptr)
    {
        if (!context_)
            return;
        if (context_ == previous_) {
            ok_ = true;
            return;
        }
        if (context_->surface() && context_->makeCurrent(context_->surface())) {
            ok_ = true;
            switched_ = true;
        }
    }
    ~CurrentContext()
    {
        if (!switched_)
            return;
        if (previous_ && previousSurface_)
            previous_->makeCurrent(previousSurface_);
        else
            context_->doneCurrent();
    }
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;

    bool ok() const { return ok_; }

private:
    QOpenGLContext* context_;
    QOpenGLContext* previous_;
    QSurface* previousSurface_;
    bool ok_ = false;
    bool switched_ = false;
};

// The next mipmap level of an RGBA8888 image: half its size, rounded down
// and at least 1 by 1, each texel the rounded average of the block of the
// level above that it covers: 2 by 2, but 3 wide (or high) for the last
// texel along a side of odd length, so that every texel of the level above
// counts once. Channels are averaged as they are stored, alpha included, as
// the GL's own mipmap generation does.
QImage nextMipmapLevel(const QImage& level)
{
    const int w = level.width();
    const int h = level.height();
    const int nw = std::max(1, w / 2);
    const int nh = std::max(1, h / 2);
    QImage next(nw, nh, QImage::Format_RGBA8888);
    for (int y = 0; y < nh; ++y) {
        const int y0 = y * h / nh;
        const int y1 = (y + 1) * h / nh;
        uchar* out = next.scanLine(y);
        for (int x = 0; x < nw; ++x) {
            const int x0 = x * w / nw;
            const int x1 = (x + 1) * w / nw;
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const uchar* in = level.constScanLine(sy);
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += in[4 * sx + c];
            }
            const unsigned n = unsigned((x1 - x0) * (y1 - y0));
            for (int c = 0; c < 4; ++c)
                out[4 * x + c] = uchar((sum[c] + n / 2) / n);
        }
    }
    return next;
}

} // namespace

GLuint bindTexture(QOpenGLContext* context, const QImage& image, GLint internalFormat)
{
    if (image.isNull())
        return 0;
    CurrentContext current(context);
    if (!current.ok())
        return 0;

    // An image larger than the GL can hold is scaled down to fit.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    QImage fitted = image;
    if (maxSize > 0 && (image.width() > maxSize || image.height() > maxSize))
        fitted = image.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage rgba = fitted.convertToFormat(QImage::Format_RGBA8888).mirrored();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint unpack = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4); // RGBA rows are always 4-aligned
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, rgba.width(), rgba.height(), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, rgba.constBits());
    // The mipmaps are made here, not with glGenerateMipmap. The driver makes
    // them by drawing into the texture in the context that is current, and
    // then, for as long as that context lives, Mesa's llvmpipe flushes its
    // renderer at every draw that binds the texture in another context of
    // the share group. A menu action that rebinds the tree's textures runs
    // with the window's compositing context current, not the view's, and
    // the view's tree edit frames, which bind a texture for every branch
    // segment and leaf, became 50 to 100 times slower.
    QImage level = rgba;
    for (GLint n = 1; level.width() > 1 || level.height() > 1; ++n) {
        level = nextMipmapLevel(level);
        glTexImage2D(GL_TEXTURE_2D, n, internalFormat, level.width(), level.height(), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, level.constBits());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpack);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

void deleteTexture(QOpenGLContext* context, GLuint name)
{
    if (name == 0)
        return;
    CurrentContext current(context);
    if (current.ok())
        glDeleteTextures(1, &name);
}

} // namespace render
} // namespace ecosystem

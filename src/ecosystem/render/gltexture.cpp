#include "ecosystem/render/gltexture.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurface>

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
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpack);
    context->functions()->glGenerateMipmap(GL_TEXTURE_2D);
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

/*
 * Creates a compatibility-profile context on an offscreen surface, with a framebuffer object that
 * receives the drawing and supplies the pixels. Both early returns in the constructor leave fbo_
 * null, which valid() reports; readPixels needs a valid object. The binding belongs to the
 * context, so makeCurrent binds the buffer again.
 */
#include "support/offscreengl.h"

#include <GL/gl.h>

QSurfaceFormat OffscreenGl::compatibilityFormat()
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setDepthBufferSize(24);
    return f;
}

OffscreenGl::OffscreenGl(int width, int height)
    : width_(width), height_(height)
{
    surface_.setFormat(compatibilityFormat());
    surface_.create();
    context_.setFormat(compatibilityFormat());
    if (!context_.create() || !context_.makeCurrent(&surface_))
        return;
    QOpenGLFramebufferObjectFormat ff;
    ff.setAttachment(QOpenGLFramebufferObject::Depth);
    fbo_ = std::make_unique<QOpenGLFramebufferObject>(width, height, ff);
    if (!fbo_->isValid()) {
        fbo_.reset();
        return;
    }
    fbo_->bind();
    glViewport(0, 0, width, height);
}

OffscreenGl::~OffscreenGl()
{
    // The framebuffer's GL objects belong to this context, so they are released while it is
    // current, before the members are destroyed.
    if (context_.makeCurrent(&surface_))
        fbo_.reset();
    context_.doneCurrent();
}

void OffscreenGl::makeCurrent()
{
    context_.makeCurrent(&surface_);
    if (fbo_)
        fbo_->bind();
}

QImage OffscreenGl::readPixels()
{
    glFinish();
    return fbo_->toImage();
}

std::array<float, 16> OffscreenGl::modelview()
{
    std::array<float, 16> m;
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

std::array<float, 16> OffscreenGl::projection()
{
    std::array<float, 16> m;
    glGetFloatv(GL_PROJECTION_MATRIX, m.data());
    return m;
}

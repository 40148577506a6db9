#ifndef GORVANI_TESTS_OFFSCREENGL_H
#define GORVANI_TESTS_OFFSCREENGL_H

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <array>
#include <memory>

// A compatibility-profile OpenGL context on an offscreen surface, drawing into
// a framebuffer object with a colour and a depth buffer. Made current and
// bound by the constructor; the viewport covers the whole buffer.
class OffscreenGl
{
public:
    explicit OffscreenGl(int width = 256, int height = 256);
    ~OffscreenGl();

    bool valid() const { return fbo_ != nullptr; }
    void makeCurrent();

    QImage readPixels();                  // the colour buffer, top row first
    std::array<float, 16> modelview();    // GL_MODELVIEW_MATRIX
    std::array<float, 16> projection();   // GL_PROJECTION_MATRIX

    QOpenGLContext* context() { return &context_; }
    QOpenGLFramebufferObject* fbo() { return fbo_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    static QSurfaceFormat compatibilityFormat();

private:
    int width_;
    int height_;
    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<QOpenGLFramebufferObject> fbo_;
};

#endif

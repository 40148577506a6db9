#include "gui/oglwidget.h"

#include "ecosystem/render/camera.h"
#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/sporocilo.h"

#include <QByteArray>
#include <QList>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFramebufferObjectFormat>

#include <GL/gl.h>
#include <GL/glu.h>

namespace gui {

bool OglWidget::firstWidget = true;

OglWidget::OglWidget(QWidget* parent, ecosystem::render::EcosystemRender* model)
    : QOpenGLWidget(parent),
      supportMultitexture(false),
      supportCompiledVertexArrays(false),
      currentModel(model),
      s_x(0),
      s_y(0),
      t_z(0),
      actionMove(false),
      actionRotate(false),
      mouseSensivity(10.0f),
      connectedToModel(false),
      frameDrawnByHand(false)
{
    // Not marked for opaque painting (Qt::WA_OpaquePaintEvent): the window
    // composes the view's picture with the area under it, and that mark
    // kept a view added after the last one was closed covered by the stale
    // background of its area until the window was resized.

    // The framebuffer keeps its frame after it has been put on the screen:
    // image exports read it back, and a frame drawn by updateGL is shown
    // without being drawn again.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);

    // A colour buffer without an alpha channel: blending would leave the
    // alpha of translucent leaves and plants in it, which the screen does
    // not show but every image read back from it would carry.
    setTextureFormat(GL_RGB8);
}

OglWidget::~OglWidget() = default;

void OglWidget::switchToModel(ecosystem::render::EcosystemRender* model)
{
    currentModel = model;
}

void OglWidget::updateGL()
{
    if (!isValid()) {
        update();
        return;
    }
    makeCurrent(); // binds the view's framebuffer
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
    frameDrawnByHand = false;
    paintGL();
    glFlush();
    frameDrawnByHand = true;
    update();
}

void OglWidget::setupGlState()
{
    glShadeModel(GL_SMOOTH);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHT2);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLfloat ambient[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_TEXTURE_2D);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void OglWidget::initializeGL()
{
    setupGlState();
    checkExtensions();

    if (!currentModel) {
        currentModel = new ecosystem::render::EcosystemRender(context(), this);
        emit newModelCreated(currentModel);
    } else {
        // A view added later, or this view in a context made anew.
        currentModel->initAllTextures(this);
    }

    if (!connectedToModel) {
        connectedToModel = true;
        connect(currentModel, &ecosystem::render::EcosystemRender::modelDataChanged,
                this, &OglWidget::updateGL);
        emit newGlContextInitialized(this);
    }
}

void OglWidget::checkExtensions()
{
    checkExtensions(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
}

void OglWidget::checkExtensions(const char* extensions)
{
    if (!extensions) {
        ecosystem::pokaziSporocilo(
            tr("OpenGL Extensions"),
            tr("Could not query for supported OpenGL extensions, extensions will not be supported."),
            this);
        return;
    }
    const QList<QByteArray> names = QByteArray(extensions).split(' ');
    supportMultitexture = names.contains("GL_ARB_multitexture");
    supportCompiledVertexArrays = names.contains("GL_EXT_compiled_vertex_array");

    if (firstWidget) {
        firstWidget = false;
        if (!supportCompiledVertexArrays)
            ecosystem::pokaziSporocilo(
                tr("OpenGL Extensions"),
                tr("Compiled vertex array is not supported with this driver, using failover."),
                this);
    }
}

void OglWidget::resizeGL(int w, int h)
{
    frameDrawnByHand = false; // the frame of the old size is not shown
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, GLsizei(w * ratio), GLsizei(h * ratio));
    setupProjection();
}

void OglWidget::setupProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The aspect stays 1.0 whatever the view's shape: the picture stretches.
    gluPerspective(90.0, 1.0, 1.0, 30000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void OglWidget::paintGL()
{
    if (frameDrawnByHand) {
        frameDrawnByHand = false;
        return;
    }
    if (currentModel)
        currentModel->render();
}

QImage OglWidget::grabFrameBuffer(bool withAlpha)
{
    if (!isValid())
        return QImage();
    makeCurrent(); // binds the view's framebuffer, which holds the last frame
    const qreal ratio = devicePixelRatioF();
    const QImage image = readFrameBuffer(int(width() * ratio), int(height() * ratio), withAlpha);
    doneCurrent();
    return image;
}

QImage OglWidget::readFrameBuffer(int w, int h, bool withAlpha)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    if (image.isNull()) // too large to hold
        return QImage();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    image = image.mirrored(); // GL rows run bottom up
    return image.convertToFormat(withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

namespace {

// One frame of the model into a new framebuffer object of the current
// context; null when the GL cannot give the size.
QImage renderIntoNewFramebuffer(ecosystem::render::EcosystemRender* model, int w, int h)
{
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    if (w > maxViewport[0] || h > maxViewport[1])
        return QImage();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject fbo(w, h, format);
    if (!fbo.isValid() || !fbo.bind())
        return QImage();
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glViewport(0, 0, w, h);
    OglWidget::setupGlState();
    OglWidget::setupProjection();
    model->render(); // binds the model's textures in this context first
    glFinish();
    if (glGetError() == GL_OUT_OF_MEMORY)
        return QImage();
    QImage image = OglWidget::readFrameBuffer(w, h, false);
    fbo.release();
    return image;
}

} // namespace

QImage OglWidget::renderPixmap(int w, int h)
{
    if (!currentModel || w < 1 || h < 1)
        return QImage();
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* previousSurface = previous ? previous->surface() : nullptr;
    QImage image;
    {
        const QSurfaceFormat format = context() ? context()->format() : QSurfaceFormat::defaultFormat();
        QOffscreenSurface surface;
        surface.setFormat(format);
        surface.create();
        // Destroyed before its surface; the model forgets its textures then.
        QOpenGLContext offscreen;
        offscreen.setFormat(format);
        if (surface.isValid() && offscreen.create() && offscreen.makeCurrent(&surface)) {
            image = renderIntoNewFramebuffer(currentModel, w, h);
            offscreen.doneCurrent();
        }
    }
    if (previous && previousSurface)
        previous->makeCurrent(previousSurface);
    return image;
}

void OglWidget::mousePressEvent(QMouseEvent* event)
{
    emit grabCamera();
    grabMouse();
    const QPoint pos = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        actionMove = true;
        t_z = pos.y();
    } else if (event->buttons() & Qt::RightButton) {
        actionRotate = true;
        s_x = pos.x();
        s_y = pos.y();
    }
}

void OglWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!currentModel)
        return;
    ecosystem::render::Camera* camera = currentModel->getCurrentCamera();
    const QPoint pos = event->position().toPoint();
    if (actionMove) {
        camera->z_pomik += float(pos.y() - t_z) / mouseSensivity;
        t_z = pos.y();
        updateGL();
    }
    if (actionRotate) {
        camera->y_zasuk += float(pos.x() - s_x) / mouseSensivity;
        camera->x_zasuk += float(pos.y() - s_y) / mouseSensivity;
        s_x = pos.x();
        s_y = pos.y();
        updateGL();
    }
}

void OglWidget::mouseReleaseEvent(QMouseEvent*)
{
    actionMove = false;
    actionRotate = false;
    releaseMouse();
}

} // namespace gui

#ifndef GUI_OGLWIDGET_H
#define GUI_OGLWIDGET_H

#include <QImage>
#include <QOpenGLWidget>

class QMouseEvent;

namespace ecosystem {
namespace render {
class EcosystemRender;
}
}

namespace gui {

// An OpenGL view of the model object. It sets the program's fixed GL state,
// checks the two GL extensions the terrain drawer may use, creates the model
// when it is the first view, hands every paint to the model's render and
// lets the user drag the tree edit camera with the mouse: a left drag moves
// it nearer or farther, a right drag turns it.
//
// Every view has a GL context of its own. The toolkit may run initializeGL
// again for a view whose context it had to make anew (a dock widget floated
// out of the window or docked back): the view then binds the model's
// textures into the new context, but connects and announces itself only the
// first time.
class OglWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    OglWidget(QWidget* parent, ecosystem::render::EcosystemRender* model);
    ~OglWidget() override;

    // Fills the two support flags from the current context's extension list.
    void checkExtensions();
    // The same for a given extension list (blank separated); null means the
    // list could not be read.
    void checkExtensions(const char* extensions);

    // The colour buffer of the frame last drawn, top row first, read back
    // without painting again (a repaint would advance the animation clocks
    // of the model). The view's colour buffer has no alpha channel, so the
    // image is opaque, with its alpha channel asked for or not, and holds
    // what the screen shows; a null image while the view has no GL context
    // yet.
    QImage grabFrameBuffer(bool withAlpha = false);

    // Draws one frame of the model off-screen, width by height pixels, in a
    // GL context and framebuffer object of its own, with the view's GL state
    // and projection, and returns it opaque. The view's own context and
    // frame are left as they were (the context current before the call is
    // current again after it). A null image when there is no model or the
    // GL cannot give a buffer of that size: never a black or cut picture.
    QImage renderPixmap(int width, int height);

    // The fixed GL state that every view sets in its context: smooth
    // shading, colour material, depth test, three lights, blending, two-sided
    // lighting with a white ambient light and 2D texturing.
    static void setupGlState();
    // The projection of every view: a 90 degree vertical field of view,
    // aspect 1.0 whatever the view's shape, near plane 1, far plane 30000.
    // Leaves the modelview matrix current and reset.
    static void setupProjection();
    // The colour buffer of the bound framebuffer, top row first.
    static QImage readFrameBuffer(int width, int height, bool withAlpha);

    bool supportMultitexture;          // GL_ARB_multitexture is listed
    bool supportCompiledVertexArrays;  // GL_EXT_compiled_vertex_array is listed
    ecosystem::render::EcosystemRender* currentModel; // not owned
    int s_x;              // last mouse position of a rotating drag
    int s_y;
    int t_z;              // last mouse y of a moving drag
    bool actionMove;      // a left-button drag is in progress
    bool actionRotate;    // a right-button drag is in progress
    float mouseSensivity; // pixels per camera unit or degree

    // True until the first extension check of the program; only that check
    // tells the user that compiled vertex arrays are missing.
    static bool firstWidget;

signals:
    void newModelCreated(ecosystem::render::EcosystemRender* model);
    void newGlContextInitialized(OglWidget* oglWidget);
    void grabCamera();

public slots:
    void switchToModel(ecosystem::render::EcosystemRender* model);
    // Repaints at once: the model draws the frame into the view's
    // framebuffer before the call returns, so that an image export or a
    // geometry frame that follows sees it; the framebuffer is put on the
    // screen at the next pass of the event loop. Neither update() (which
    // only schedules a paint) nor repaint() (which the toolkit defers while
    // the previous frame is still being put on the screen) would do that.
    // Does nothing but schedule a paint before the GL initialisation.
    void updateGL();
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:

    bool connectedToModel; // modelDataChanged reaches this view; announced
    // The framebuffer already holds the frame drawn by updateGL: the paint
    // that puts it on the screen must not draw (and advance the model's
    // animation clocks) again.
    bool frameDrawnByHand;
};

} // namespace gui

#endif

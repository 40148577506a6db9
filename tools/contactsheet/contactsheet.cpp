// Draws the six tree looks of the program side by side into one PNG: the
// five species tree files and the default parameter set, each centred in
// tree edit style in a tile of its own, with a camera that frames the whole
// tree, and the species' name, strand count and height under the tile.
//
// Usage: gorvani_contactsheet [<output .png>]
//
// Run it in the repository root (the species files and the images they name
// are read relative to the working directory, as the program does). The
// default output is docs/treelooks.png.

#include "ecosystem/render/ecosystemrender.h"
#include "ecosystem/render/gltexture.h"
#include "gui/oglwidget.h"
#include "support/offscreengl.h"
#include "vilgo/vilgo.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

const int TILE_W = 300;
const int TILE_H = 400;
const int LABEL_H = 44;

struct Look
{
    const char* name;
    const char* file; // empty: the default parameter set
};

const Look LOOKS[6] = {
    {"Bush", "bin/zbirka-4/grm5.tree.xml"},
    {"Weeping willow", "bin/zbirka-4/Vrba Zalujka (Salix Babylonica).tree.xml"},
    {"Maple", "bin/zbirka-4/javorVelikZgorajGost.tree.xml"},
    {"Pine", "bin/zbirka-4/smrekaMini.tree.xml"},
    {"Beech", "bin/zbirka-4/manjseDefault100_vecjiListi.tree.xml"},
    {"Default", ""},
};

// The bounds of what a frame draws, in the tree's own coordinates.
struct Box
{
    float lo[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
    float hi[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                   std::numeric_limits<float>::lowest()};
    bool empty() const { return lo[0] > hi[0]; }
    void add(const float p[3])
    {
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
};

// Every vertex one centred frame of the look sends down, read back through
// GL feedback under an orthographic projection of half-size r: the identity
// view leaves the coordinates the tree's own.
Box measure(vilgo::Vilgo& look, int width, int height)
{
    const float r = 1000.0f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-r, r, -r, r, -r, r);
    glMatrixMode(GL_MODELVIEW);

    std::vector<GLfloat> buffer(1 << 20);
    GLint n = -1;
    while (n < 0 && buffer.size() <= (size_t(1) << 28)) {
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        look.drawSingleTreeCentered(0, 0, 0, 0, 0);
        n = glRenderMode(GL_RENDER);
        if (n < 0)
            buffer.resize(buffer.size() * 4);
    }

    Box box;
    auto vertex = [&](GLint i) {
        const float p[3] = {(buffer[i] / width * 2.0f - 1.0f) * r, (buffer[i + 1] / height * 2.0f - 1.0f) * r,
                            -(buffer[i + 2] * 2.0f - 1.0f) * r};
        box.add(p);
    };
    for (GLint i = 0; i < n;) {
        const GLint token = static_cast<GLint>(buffer[i++]);
        int count = 0;
        if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN
            || token == GL_COPY_PIXEL_TOKEN)
            count = 1;
        else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            count = 2;
        else if (token == GL_POLYGON_TOKEN)
            count = static_cast<int>(buffer[i++]);
        else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
            continue;
        } else
            break;
        for (int k = 0; k < count && i + 2 < n; ++k, i += 3)
            vertex(i);
    }
    return box;
}

// The image named in a parameter set, with backslashes read as slashes.
QImage image(const std::string& name)
{
    QString s = QString::fromLocal8Bit(name.c_str());
    s.replace('\\', '/');
    return QImage(s);
}

// Binds the look's bark and leaf images; a look whose images cannot be read
// is drawn untextured. Returns whether both were bound.
bool bindTextures(QOpenGLContext* context, vilgo::Vilgo& look)
{
    QImage bark = image(look.pdPrepared.barkTextureFileName);
    QImage leaf = image(look.pdPrepared.leafTextureFileName);
    if (bark.isNull() || leaf.isNull())
        return false;
    ecosystem::render::EcosystemRender::makeTransparent(&bark);
    ecosystem::render::EcosystemRender::makeTransparent(&leaf);
    look.pogled.textureNames[0] = ecosystem::render::bindTexture(context, bark, GL_RGBA8);
    look.pogled.textureNames[1] = ecosystem::render::bindTexture(context, leaf, GL_RGBA8);
    look.reloadIdTextures(true, true);
    return true;
}

struct Tile
{
    QImage picture;
    QString caption;
};

Tile drawTile(OffscreenGl& gl, const Look& species)
{
    vilgo::Vilgo look;
    look.createKvadraticnePloskve();
    QString note;
    if (species.file[0] && !look.pdPrepared.loadParameters(species.file))
        note = " (missing)";
    const bool textured = bindTextures(gl.context(), look);
    if (!textured)
        note += " (untextured)";

    gui::OglWidget::setupGlState();
    const Box box = measure(look, gl.width(), gl.height());

    // Centre the box and step back until its middle plane fits the vertical
    // and the horizontal field of view (90 degrees vertically), and a little
    // further for the parts in front of that plane.
    const double aspect = double(gl.width()) / gl.height();
    double height = 0.0;
    double down = 0.0, left = 0.0, z = -10.0;
    if (!box.empty()) {
        height = box.hi[1];
        const double hy = 0.5 * (box.hi[1] - box.lo[1]);
        const double hx = 0.5 * (box.hi[0] - box.lo[0]);
        const double hz = 0.5 * (box.hi[2] - box.lo[2]);
        const double d = 1.05 * std::max({hy, hx / aspect, 0.05}) + 0.55 * hz;
        down = -0.5 * (box.hi[1] + box.lo[1]);
        left = 0.5 * (box.hi[0] + box.lo[0]);
        z = -(0.5 * (box.hi[2] + box.lo[2]) + d);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(90.0, aspect, std::max(0.01, -z * 0.01), 30000.0);
    glMatrixMode(GL_MODELVIEW);
    look.drawSingleTreeCentered(down, left, z, 0, 0);

    Tile tile;
    tile.picture = gl.readPixels();
    tile.caption = QString("%1%2\n%3 strands, %4 m high")
                       .arg(species.name)
                       .arg(note)
                       .arg(look.pdPrepared.stVsehZil)
                       .arg(height, 0, 'f', 1);

    for (GLuint& t : look.pogled.textureNames)
        if (t) {
            glDeleteTextures(1, &t);
            t = 0;
        }
    return tile;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("docs/treelooks.png");

    OffscreenGl gl(TILE_W, TILE_H);
    if (!gl.valid()) {
        std::fprintf(stderr, "No OpenGL context with a framebuffer object.\n");
        return 1;
    }

    QImage sheet(6 * TILE_W, TILE_H + LABEL_H, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    painter.setFont(font);
    for (int i = 0; i < 6; ++i) {
        const Tile tile = drawTile(gl, LOOKS[i]);
        painter.drawImage(i * TILE_W, 0, tile.picture);
        painter.drawText(QRect(i * TILE_W, TILE_H, TILE_W, LABEL_H), Qt::AlignCenter, tile.caption);
        std::printf("%s\n", qPrintable(QString(tile.caption).replace('\n', ": ")));
    }
    painter.end();

    if (!sheet.save(output, "PNG")) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}

#ifdef GORVANI_SANITIZE
// Keeps the OpenGL driver loaded until the process ends, so that the leak
// checker can name the driver's own allocations (and its suppressions match).
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

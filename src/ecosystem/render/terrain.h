#ifndef ECOSYSTEM_RENDER_TERRAIN_H
#define ECOSYSTEM_RENDER_TERRAIN_H

#include <GL/gl.h>
#include <GL/glext.h>

class QOpenGLContext;

namespace ecosystem {
namespace data {
class CTerrainData;
}

namespace render {

// Draws the terrain mesh as one strip per grid row from client-side arrays,
// textured with the terrain (height-band) texture on unit 0 and, where the
// GL offers GL_ARB_multitexture, with the detail texture tiled a hundred
// times on unit 1 and added signed. Where GL_EXT_compiled_vertex_array is
// offered the vertices are locked and the strips drawn with glDrawElements;
// otherwise the same strips are drawn in immediate mode.
class Terrain
{
public:
    Terrain(const QOpenGLContext* qglContext, ecosystem::data::CTerrainData* terrainData);
    ~Terrain();

    Terrain(const Terrain&) = delete;
    Terrain& operator=(const Terrain&) = delete;

    void setTextureNames(unsigned int idTexturaTeren, unsigned int idTexturaDetail);
    void getTextureNames(unsigned int& idTexturaTeren, unsigned int& idTexturaDetail);
    void toggleWireframe();

    // Asks the current context for the two extensions, builds the arrays
    // and sets them up in that context. Run once in every context the
    // terrain is drawn in, and again there after the vertices changed.
    void initGLContexMultitextureAndArrays();
    void initMultitexture();
    void initCompiledArray();
    void makeVertexArray();
    void makeVertexIndexArray();

    void render();
    void renderFallback();
    void bindTextures();
    void unbindTextures();

    // Number of strips and indices per strip of the current grid (0 when the
    // grid cannot be drawn: fewer than 2 by 2 points or more than 65536).
    int stripCount() const;
    int stripLength() const;

    GLushort* verticesIndexArray;
    float* stTextureArray;
    float* uvTextureArray;
    const QOpenGLContext* qglContext;
    ecosystem::data::CTerrainData* terrainData;
    unsigned int idTexturaTeren;
    unsigned int idTexturaDetail;
    bool wireframe;
    bool useDetailTexture;

    // What the last initialised context offers (after the two switches
    // below), and its entry points.
    bool supportMultitexture;
    bool supportCompiledVertexArrays;
    // Clearing these before initGLContexMultitextureAndArrays makes the
    // terrain act as if the context lacked the extension.
    bool allowMultitexture;
    bool allowCompiledVertexArrays;

private:
    bool drawable() const;
    void freeArrays();

    int arraysW;
    int arraysH;
    PFNGLACTIVETEXTUREARBPROC glActiveTextureARB_;
    PFNGLCLIENTACTIVETEXTUREARBPROC glClientActiveTextureARB_;
    PFNGLMULTITEXCOORD2FARBPROC glMultiTexCoord2fARB_;
    PFNGLLOCKARRAYSEXTPROC glLockArraysEXT_;
    PFNGLUNLOCKARRAYSEXTPROC glUnlockArraysEXT_;
};

} // namespace render
} // namespace ecosystem

#endif

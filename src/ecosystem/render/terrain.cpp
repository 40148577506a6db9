/*
 * Draws the height grid as triangle strips with one or two texture layers.
 * initGLContexMultitextureAndArrays looks up the extension functions, fills the coordinate and
 * index arrays and hands the pointers to the current context; render then binds the textures,
 * draws the strips and undoes part of the texture state. The GL keeps raw pointers into this
 * object's arrays and into the terrain data, so both must stay in place while a context draws from
 * them. The support flags choose the path in setup and in drawing alike.
 */
#include "ecosystem/render/terrain.h"

#include "ecosystem/simulation/data/terraindata.h"

#include <QOpenGLContext>

namespace ecosystem {
namespace render {

namespace {
const float DETAIL_REPEAT = 100.0f;
}

// Makes no GL call, so no context need be current here; the entry points stay null until
// initGLContexMultitextureAndArrays runs.
Terrain::Terrain(const QOpenGLContext* qglContext_, ecosystem::data::CTerrainData* terrainData_)
    : verticesIndexArray(nullptr), stTextureArray(nullptr), uvTextureArray(nullptr),
      qglContext(qglContext_), terrainData(terrainData_), idTexturaTeren(0), idTexturaDetail(0),
      wireframe(false), useDetailTexture(true), supportMultitexture(false),
      supportCompiledVertexArrays(false), allowMultitexture(true), allowCompiledVertexArrays(true),
      arraysW(0), arraysH(0), glActiveTextureARB_(nullptr), glClientActiveTextureARB_(nullptr),
      glMultiTexCoord2fARB_(nullptr), glLockArraysEXT_(nullptr), glUnlockArraysEXT_(nullptr)
{
}

Terrain::~Terrain()
{
    // Frees the client-side arrays. The textures and the terrain data are not released here.
    freeArrays();
}

// The null pointers make render return early, and the zero sizes go with a rebuild in
// initMultitexture. The index array goes too, since its contents depend on the same grid size.
void Terrain::freeArrays()
{
    delete[] verticesIndexArray;
    delete[] stTextureArray;
    delete[] uvTextureArray;
    verticesIndexArray = nullptr;
    stTextureArray = nullptr;
    uvTextureArray = nullptr;
    arraysW = arraysH = 0;
}

void Terrain::setTextureNames(unsigned int idTexturaTeren_, unsigned int idTexturaDetail_)
{
    idTexturaTeren = idTexturaTeren_;
    idTexturaDetail = idTexturaDetail_;
}

void Terrain::getTextureNames(unsigned int& idTexturaTeren_, unsigned int& idTexturaDetail_)
{
    idTexturaTeren_ = idTexturaTeren;
    idTexturaDetail_ = idTexturaDetail;
}

void Terrain::toggleWireframe()
{
    wireframe = !wireframe;
}

bool Terrain::drawable() const
{
    if (!terrainData || !terrainData->ogliscaTerena)
        return false;
    const long W = terrainData->stTockX;
    const long H = terrainData->stTockY;
    // Indices are GLushort, so the highest vertex number may be 65535: a grid of 256 by 256 points
    // just fits.
    return W >= 2 && H >= 2 && W * H <= 65536;
}

int Terrain::stripCount() const
{
    // Neighbouring rows of points share one strip. A grid 4 points wide and 3 high gives 2 strips
    // of 8 indices each.
    return drawable() ? terrainData->stTockY - 1 : 0;
}

int Terrain::stripLength() const
{
    return drawable() ? 2 * terrainData->stTockX : 0;
}

void Terrain::initGLContexMultitextureAndArrays()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    auto resolve = [context](const char* name) {
        return context ? context->getProcAddress(name) : nullptr;
    };
    glActiveTextureARB_ = reinterpret_cast<PFNGLACTIVETEXTUREARBPROC>(resolve("glActiveTextureARB"));
    glClientActiveTextureARB_ =
        reinterpret_cast<PFNGLCLIENTACTIVETEXTUREARBPROC>(resolve("glClientActiveTextureARB"));
    glMultiTexCoord2fARB_ = reinterpret_cast<PFNGLMULTITEXCOORD2FARBPROC>(resolve("glMultiTexCoord2fARB"));
    glLockArraysEXT_ = reinterpret_cast<PFNGLLOCKARRAYSEXTPROC>(resolve("glLockArraysEXT"));
    glUnlockArraysEXT_ = reinterpret_cast<PFNGLUNLOCKARRAYSEXTPROC>(resolve("glUnlockArraysEXT"));
    // Both the extension string and the entry points are checked, because on some platforms a
    // lookup returns a non-null address even for a function the context does not support.
    supportMultitexture = allowMultitexture && context
                          && context->hasExtension("GL_ARB_multitexture") && glActiveTextureARB_
                          && glClientActiveTextureARB_ && glMultiTexCoord2fARB_;
    supportCompiledVertexArrays = allowCompiledVertexArrays && context
                                  && context->hasExtension("GL_EXT_compiled_vertex_array")
                                  && glLockArraysEXT_ && glUnlockArraysEXT_;
    if (!drawable())
        return;

    // This order matters: initMultitexture may call freeArrays, which also drops the index array,
    // and initCompiledArray then builds it again. The other way round, a change of grid size would
    // leave no indices to draw.
    initMultitexture();
    initCompiledArray();
    if (supportCompiledVertexArrays) {
        // Set up again in the same context (new vertices): lock afresh.
        GLint locked = 0;
        // Locking twice is a GL error, as is unlocking without a lock, so the current count is
        // queried first.
        glGetIntegerv(GL_ARRAY_ELEMENT_LOCK_COUNT_EXT, &locked);
        if (locked > 0)
            glUnlockArraysEXT_();
        // The locked range covers the whole grid, hence each index that the strips use.
        glLockArraysEXT_(0, terrainData->stTockX * terrainData->stTockY);
    }
}

void Terrain::initMultitexture()
{
    const int W = terrainData->stTockX;
    const int H = terrainData->stTockY;
    // The coordinates depend on the grid size only; every context shares
    // the same arrays, so they are made again only when the size changes.
    if (!stTextureArray || W != arraysW || H != arraysH) {
        freeArrays();
        stTextureArray = new float[2 * W * H];
        uvTextureArray = new float[2 * W * H];
        for (int j = 0; j < H; ++j)
            for (int i = 0; i < W; ++i) {
                // Two floats per vertex, row by row. With W = 200, column 50 of row 1 is vertex
                // 250 and starts at k = 500; its s is 50 / 200 = 0.25 and its detail coordinate
                // 25. The last column gets (W - 1) / W, not 1.
                const int k = 2 * (i + j * W);
                stTextureArray[k] = float(i) / W;
                stTextureArray[k + 1] = float(j) / H;
                uvTextureArray[k] = DETAIL_REPEAT * stTextureArray[k];
                uvTextureArray[k + 1] = DETAIL_REPEAT * stTextureArray[k + 1];
            }
        arraysW = W;
        arraysH = H;
    }
    if (supportMultitexture) {
        // glTexCoordPointer and the enable that follows act on the client unit selected here. Unit
        // 0 is selected again at the end, so that later code setting a single texture array does
        // not change unit 1 by mistake.
        glClientActiveTextureARB_(GL_TEXTURE0_ARB);
        glTexCoordPointer(2, GL_FLOAT, 0, stTextureArray);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glClientActiveTextureARB_(GL_TEXTURE1_ARB);
        glTexCoordPointer(2, GL_FLOAT, 0, uvTextureArray);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glClientActiveTextureARB_(GL_TEXTURE0_ARB);
        glActiveTextureARB_(GL_TEXTURE0_ARB);
    } else {
        glTexCoordPointer(2, GL_FLOAT, 0, stTextureArray);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

void Terrain::initCompiledArray()
{
    makeVertexArray();
    makeVertexIndexArray();
}

void Terrain::makeVertexArray()
{
    // The vertices are not copied. If the array moves, the pointer has to be set again in each
    // context that uses it.
    glVertexPointer(3, GL_FLOAT, sizeof(vilgo::Tocka), terrainData->ogliscaTerena);
    glEnableClientState(GL_VERTEX_ARRAY);
}

void Terrain::makeVertexIndexArray()
{
    const int W = terrainData->stTockX;
    const int H = terrainData->stTockY;
    delete[] verticesIndexArray;
    verticesIndexArray = new GLushort[(H - 1) * 2 * W];
    // Each strip alternates between row j and the row after it. With W = 3 the first strip is 0 3
    // 1 4 2 5 and the second 3 6 4 7 5 8. Strip j starts at j * 2 W, which both drawing paths rely
    // on.
    GLushort* p = verticesIndexArray;
    for (int j = 0; j < H - 1; ++j)
        for (int i = 0; i < W; ++i) {
            *p++ = GLushort(j * W + i);
            *p++ = GLushort((j + 1) * W + i);
        }
}

void Terrain::render()
{
    if (!drawable() || !verticesIndexArray || !stTextureArray)
        return; // never set up in a context
    bindTextures();
    // As a line strip the same indices trace the edges between the two rows and the diagonals, but
    // not the edges along a row.
    const GLenum mode = wireframe ? GL_LINE_STRIP : GL_TRIANGLE_STRIP;
    if (supportCompiledVertexArrays) {
        const int strips = stripCount();
        const int length = stripLength();
        for (int j = 0; j < strips; ++j)
            glDrawElements(mode, length, GL_UNSIGNED_SHORT, verticesIndexArray + j * length);
    } else {
        renderFallback();
    }
    unbindTextures();
}

void Terrain::renderFallback()
{
    // Checked again because this method can also be called directly; it then binds no textures
    // itself.
    if (!drawable() || !verticesIndexArray || !stTextureArray)
        return;
    const int strips = stripCount();
    const int length = stripLength();
    const GLenum mode = wireframe ? GL_LINE_STRIP : GL_TRIANGLE_STRIP;
    const vilgo::Tocka* v = terrainData->ogliscaTerena;
    for (int j = 0; j < strips; ++j) {
        glBegin(mode);
        const GLushort* strip = verticesIndexArray + j * length;
        for (int n = 0; n < length; ++n) {
            const int idx = strip[n];
            // The arrays hold the coordinates of vertex idx at 2 idx, that
            // is of column idx mod W and row idx div W.
            const float* st = stTextureArray + 2 * idx;
            if (supportMultitexture) {
                glMultiTexCoord2fARB_(GL_TEXTURE0_ARB, st[0], st[1]);
                if (useDetailTexture) {
                    const float* uv = uvTextureArray + 2 * idx;
                    glMultiTexCoord2fARB_(GL_TEXTURE1_ARB, uv[0], uv[1]);
                }
            } else {
                glTexCoord2f(st[0], st[1]);
            }
            // glVertex3f emits the vertex with the current texture coordinates, so it must come
            // after them.
            glVertex3f(v[idx].x, v[idx].y, v[idx].z);
        }
        glEnd();
    }
}

namespace {
// Acts on the texture bound to the active unit. Repeating is needed for detail coordinates that
// run to nearly 100, and the mipmap filter needs a complete chain of levels.
void repeatAndMipmap()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}
} // namespace

void Terrain::bindTextures()
{
    glColor3f(1.0f, 1.0f, 1.0f);
    if (supportMultitexture)
        glActiveTextureARB_(GL_TEXTURE0_ARB);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, idTexturaTeren);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    repeatAndMipmap();
    if (useDetailTexture && supportMultitexture) {
        glActiveTextureARB_(GL_TEXTURE1_ARB);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, idTexturaDetail);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE_ARB);
        // Adds the detail to the result of unit 0 and subtracts 0.5: mid-grey changes nothing,
        // while 0.6 over 0.4 gives 0.5. Unit 1 stays active until unbindTextures.
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB_ARB, GL_ADD_SIGNED_ARB);
        repeatAndMipmap();
    }
}

void Terrain::unbindTextures()
{
    // Must see the same flags as bindTextures did: unit 1 is then still active, so the disable
    // hits the detail layer and leaves texturing on unit 0 enabled.
    if (useDetailTexture && supportMultitexture) {
        glDisable(GL_TEXTURE_2D);
        glActiveTextureARB_(GL_TEXTURE0_ARB);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

} // namespace render
} // namespace ecosystem

#ifndef ECOSYSTEM_RENDER_GLTEXTURE_H
#define ECOSYSTEM_RENDER_GLTEXTURE_H

#include <GL/gl.h>

class QImage;
class QOpenGLContext;

namespace ecosystem {
namespace render {

// Uploads an image as a GL_TEXTURE_2D with the given internal format and a
// full chain of mipmaps in the given context, and returns the new texture
// name. The mipmaps are averaged from the image level by level (a box
// filter) and uploaded with it; the GL draws nothing into the texture. The
// image is flipped on upload, so its top row lies at t = 1 and its bottom
// row at t = 0; an image larger than GL_MAX_TEXTURE_SIZE is scaled down to
// fit, keeping its aspect. When another context is current, the given one
// is made current on its own surface for the call and the previous one
// restored afterwards. Returns 0 (and creates nothing) for a null image, a
// null context or a context that cannot be made current. The texture is
// left bound to GL_TEXTURE_2D of the active unit.
GLuint bindTexture(QOpenGLContext* context, const QImage& image, GLint internalFormat);

// Deletes the texture name in the given context (made current as above).
// Name 0 and a null context do nothing.
void deleteTexture(QOpenGLContext* context, GLuint name);

} // namespace render
} // namespace ecosystem

#endif

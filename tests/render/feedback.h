#ifndef GORVANI_TESTS_RENDER_FEEDBACK_H
#define GORVANI_TESTS_RENDER_FEEDBACK_H

#include <GL/gl.h>

#include <functional>
#include <vector>

// Records what a drawing function sends to GL, through GL's feedback mode,
// back in world coordinates: the drawing runs under an orthographic view of
// the cube -R..R on every axis, with a viewport of 2R by 2R pixels, so that
// window x and y are world x + R and y + R and the window depth gives z.
struct Fed
{
    struct Vertex
    {
        float x, y, z;
        float r, g, b, a;
    };
    std::vector<std::vector<Vertex>> lines;
    std::vector<std::vector<Vertex>> polygons;
};

inline Fed feedback(const std::function<void()>& draw, float R = 5000.0f, size_t capacity = 1 << 22)
{
    std::vector<GLfloat> buffer(capacity);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glViewport(0, 0, GLsizei(2 * R), GLsizei(2 * R));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-R, R, -R, R, -R, R);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint n = glRenderMode(GL_RENDER);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

    Fed fed;
    auto vertex = [&](GLint& i) {
        Fed::Vertex v;
        v.x = buffer[i] - R;
        v.y = buffer[i + 1] - R;
        v.z = -R * (2.0f * buffer[i + 2] - 1.0f);
        v.r = buffer[i + 3];
        v.g = buffer[i + 4];
        v.b = buffer[i + 5];
        v.a = buffer[i + 6];
        i += 7;
        return v;
    };
    for (GLint i = 0; i < n;) {
        const GLint token = GLint(buffer[i++]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            std::vector<Fed::Vertex> line;
            line.push_back(vertex(i));
            line.push_back(vertex(i));
            fed.lines.push_back(line);
        } else if (token == GL_POLYGON_TOKEN) {
            const GLint count = GLint(buffer[i++]);
            std::vector<Fed::Vertex> polygon;
            for (GLint k = 0; k < count; ++k)
                polygon.push_back(vertex(i));
            fed.polygons.push_back(polygon);
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN
                   || token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
            vertex(i);
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
        } else {
            break; // unknown token: stop rather than misread
        }
    }
    return fed;
}

#endif

#pragma once
// QuadBatch: collects textured, coloured triangles (sprites, particle puffs, UI images and
// text) and draws them in as few calls as the textures allow: a change of texture or of
// the view-projection draws what came before. Colours are straight RGBA; the batch
// premultiplies them, as every texture it samples is premultiplied, and blends with
// (1, 1 - source alpha). Needs a current GL ES 3 context.

#include <GLES3/gl3.h>

#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/sdl/GlProgram.h"

namespace engine {

struct BatchVertex {
    Vector3 position;
    Vector2 uv;
    Color color;  // premultiplied
};

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Starts a run of drawing with this transform (world or screen space to clip space).
    void Begin(const Matrix4& viewProjection);
    void SetTexture(GLuint texture);
    // Corners in order around the quad: bottom-left, bottom-right, top-right, top-left,
    // each with its texture coordinate.
    void AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color);
    void AddTriangle(const Vector3 (&corners)[3], const Vector2 (&uvs)[3], Color color);
    // Draws everything added since the last flush.
    void Flush();

    int DrawCalls() const { return _drawCalls; }
    void ResetStats() { _drawCalls = 0; }

private:
    static Color Premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

    GlProgram _program;
    GLint _viewProjectionUniform;
    GLuint _vao = 0;
    GLuint _vbo = 0;
    GLuint _texture = 0;
    Matrix4 _viewProjection{1.0f};
    std::vector<BatchVertex> _vertices;
    int _drawCalls = 0;
};

}  // namespace engine

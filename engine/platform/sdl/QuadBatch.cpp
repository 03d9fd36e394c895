/*
 * Gathers triangles in a CPU-side vertex list and sends them to GL in one draw when the state has
 * to change. Begin and SetTexture flush what is pending before they change the transform or the
 * texture, so each vertex is drawn with the state it was added under. The last run has nothing
 * after it to push it out, so the caller ends with Flush.
 */
#include "engine/platform/sdl/QuadBatch.h"

#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
// Full precision for coordinates into a 1024-pixel atlas; mediump would blur on some phones.
in highp vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// With a buffer bound to GL_ARRAY_BUFFER, GL reads the attribute pointer as a byte offset into it,
// hence the cast.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

QuadBatch::QuadBatch()
    : _program("sprite", kVertexShader, kFragmentShader),
      _viewProjectionUniform(_program.Uniform("uViewProjection")) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    // Bound before the attribute calls, since each glVertexAttribPointer stores the buffer bound
    // at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    constexpr GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
    // A uniform is set on the program in use; unit 0 is the one Flush binds the texture to.
    _program.Use();
    glUniform1i(_program.Uniform("uTexture"), 0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void QuadBatch::Begin(const Matrix4& viewProjection) {
    Flush();
    _viewProjection = viewProjection;
}

void QuadBatch::SetTexture(GLuint texture) {
    if (texture == _texture) return;
    Flush();
    _texture = texture;
}

void QuadBatch::AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
    const Color c = Premultiply(color);
    // Two triangles share the 0-2 diagonal and run the same way round, so a quad costs six
    // vertices.
    for (int i : {0, 1, 2, 0, 2, 3}) _vertices.push_back({corners[i], uvs[i], c});
}

void QuadBatch::AddTriangle(const Vector3 (&corners)[3], const Vector2 (&uvs)[3], Color color) {
    const Color c = Premultiply(color);
    for (int i = 0; i < 3; ++i) _vertices.push_back({corners[i], uvs[i], c});
}

void QuadBatch::Flush() {
    if (_vertices.empty()) return;
    _program.Use();
    glUniformMatrix4fv(_viewProjectionUniform, 1, GL_FALSE, glm::value_ptr(_viewProjection));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(BatchVertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    ++_drawCalls;
    // Without this the next flush would draw these triangles again; the vector keeps its memory
    // for the next run.
    _vertices.clear();
}

}  // namespace engine

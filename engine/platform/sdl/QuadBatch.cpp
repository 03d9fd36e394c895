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

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

QuadBatch::QuadBatch()
    : program_("sprite", kVertexShader, kFragmentShader),
      viewProjectionUniform_(program_.Uniform("uViewProjection")) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin(const Matrix4& viewProjection) {
    Flush();
    viewProjection_ = viewProjection;
}

void QuadBatch::SetTexture(GLuint texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

void QuadBatch::AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
    const Color c = Premultiply(color);
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], uvs[i], c});
}

void QuadBatch::AddTriangle(const Vector3 (&corners)[3], const Vector2 (&uvs)[3], Color color) {
    const Color c = Premultiply(color);
    for (int i = 0; i < 3; ++i) vertices_.push_back({corners[i], uvs[i], c});
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    program_.Use();
    glUniformMatrix4fv(viewProjectionUniform_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace engine

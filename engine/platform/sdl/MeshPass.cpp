/*
 * Draws the scene's mesh renderers with instancing, lit per vertex. Draw turns each visible
 * renderer into an Instance with its mesh, matrices and colour, sorts them into opaque and
 * see-through lists, and hands both to DrawRuns, which packs them into one shared buffer and
 * issues a draw call per run of equal mesh and winding. The fixed shapes are uploaded at
 * construction, while capsule meshes are made on first use and kept until the pass is destroyed.
 */
#include "engine/platform/sdl/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Attribute locations 0 and 1 come from the mesh, 2 to 9 from the instance buffer, and must match
// Upload and DrawRuns. Ambient light follows the normal's height: n.y = 1 takes the sky colour, -1
// the ground colour, and 0 an even mix. The lit colour is capped at 1 before it is multiplied by
// alpha, because blending expects premultiplied colour.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uTowardLight;
uniform vec3 uLight;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec4 vColor;
void main() {
    vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 lit = aColor.rgb * (ambient + uLight * max(dot(n, uTowardLight), 0.0));
    vColor = vec4(min(lit, vec3(1.0)) * aColor.a, aColor.a);
    gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Model matrix, normal matrix and colour: 29 floats, or 116 bytes, per instance. DrawRuns must
// write and address them in this order.
constexpr int kFloatsPerInstance = 16 + 9 + 4;
// Capsule proportions are rounded to this fraction of the width, so similar capsules share a mesh.
constexpr int kCapsuleSteps = 8;

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// Scaling the first three columns equals multiplying by a scale matrix on the right: the size
// applies along the object's own axes, and the position in the fourth column is untouched.
Matrix4 Scaled(const Matrix4& m, Vector3 s) {
    Matrix4 r = m;
    r[0] *= s.x;
    r[1] *= s.y;
    r[2] *= s.z;
    return r;
}

}  // namespace

MeshPass::MeshPass()
    : _program("mesh", kVertexShader, kFragmentShader),
      _viewProjectionUniform(_program.Uniform("uViewProjection")),
      _towardLightUniform(_program.Uniform("uTowardLight")),
      _lightUniform(_program.Uniform("uLight")),
      _skyUniform(_program.Uniform("uSkyAmbient")),
      _groundUniform(_program.Uniform("uGroundAmbient")) {
    glGenBuffers(1, &_instanceBuffer);
    _box = Upload(PrimitiveMesh::Box());
    _cylinder = Upload(PrimitiveMesh::Cylinder());
    _sphere = Upload(PrimitiveMesh::Sphere());
    _plane = Upload(PrimitiveMesh::Plane());
}

MeshPass::~MeshPass() {
    auto release = [](GpuMesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    };
    for (GpuMesh* m : {&_box, &_cylinder, &_sphere, &_plane}) release(*m);
    for (auto& [key, m] : _capsules) release(m);
    glDeleteBuffers(1, &_instanceBuffer);
}

MeshPass::GpuMesh MeshPass::Upload(const PrimitiveMesh& mesh) {
    GpuMesh gpu;
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    // The vertex array records this binding, so it has to be made while the array is bound;
    // DrawRuns then gets the indices by binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    // Per-instance attributes read the instance buffer; their offsets are set per draw.
    for (GLuint location = 2; location <= 9; ++location) {
        glEnableVertexAttribArray(location);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return gpu;
}

// Returns the mesh for a renderer and sets in scale what its matrix must still be scaled by.
// Instances hold the returned mesh's address until the frame is drawn, so cached capsules must not
// move in memory when another is added.
const MeshPass::GpuMesh& MeshPass::MeshFor(const MeshRenderer& renderer, Vector3& scale) {
    scale = renderer.size;
    switch (renderer.shape) {
        case PrimitiveShape::Box:
            return _box;
        case PrimitiveShape::Cylinder:
            return _cylinder;
        case PrimitiveShape::Sphere:
            return _sphere;
        case PrimitiveShape::Plane:
            return _plane;
        case PrimitiveShape::Capsule:
            break;
    }
    // A capsule keeps round ends however it is stretched: the mesh is made for its
    // proportions and scaled evenly by its width.
    const float width = std::max(std::abs(renderer.size.x), 1e-4f);
    // Height over width in eighths: a width of 0.5 and a height of 1.2 give 19.2, so 19 steps and
    // a mesh of ratio 2.375. The clamp to 8..80 limits the cache to 73 meshes and the ratio to
    // 1..10.
    const int steps =
        std::clamp(static_cast<int>(std::lround(std::abs(renderer.size.y) / width * kCapsuleSteps)),
                   kCapsuleSteps, 10 * kCapsuleSteps);
    auto it = _capsules.find(steps);
    if (it == _capsules.end())
        it = _capsules
                 .emplace(steps, Upload(PrimitiveMesh::Capsule(static_cast<float>(steps) / kCapsuleSteps)))
                 .first;
    // The mesh already holds the height as a ratio to the width, so y is scaled by size.x; using
    // size.y would stretch the round ends.
    scale = {renderer.size.x, renderer.size.x, renderer.size.z};
    return it->second;
}

void MeshPass::Draw(const Scene& scene, const Matrix4& viewProjection, Vector3 cameraPosition,
                    const Lighting& lighting) {
    _opaque.clear();
    _transparent.clear();
    for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->Enabled() || renderer->color.a <= 0.0f) continue;
        Vector3 scale;
        const GpuMesh& mesh = MeshFor(*renderer, scale);
        const Matrix4 model = Scaled(renderer->transform().LocalToWorldMatrix(), scale);
        const glm::mat3 linear(model);
        // The determinant is negative when an odd number of axes is flipped, which reverses the
        // triangles' winding. Near zero the matrix has no usable inverse for the normals, so the
        // object is skipped.
        const float determinant = glm::determinant(linear);
        if (std::abs(determinant) < 1e-12f) continue;  // scaled to nothing
        const Vector3 position(model[3]);
        Instance instance{&mesh,
                          determinant < 0.0f,
                          glm::length(position - cameraPosition),
                          model,
                          glm::transpose(glm::inverse(linear)),
                          renderer->color};
        (renderer->color.a < 1.0f ? _transparent : _opaque).push_back(instance);
    }
    if (_opaque.empty() && _transparent.empty()) return;

    // Runs of one mesh draw together: opaque ones grouped, see-through ones far to near.
    std::sort(_opaque.begin(), _opaque.end(), [](const Instance& a, const Instance& b) {
        // Comparing addresses only brings equal meshes together, and the order between meshes has
        // no meaning. Mirrored instances are kept apart because winding is set per draw call.
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.mirrored < b.mirrored;
    });
    std::sort(_transparent.begin(), _transparent.end(),
              [](const Instance& a, const Instance& b) { return a.distance > b.distance; });

    _program.Use();
    glUniformMatrix4fv(_viewProjectionUniform, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(_towardLightUniform, 1, glm::value_ptr(lighting.towardLight));
    glUniform3fv(_lightUniform, 1, glm::value_ptr(lighting.light));
    glUniform3fv(_skyUniform, 1, glm::value_ptr(lighting.skyAmbient));
    glUniform3fv(_groundUniform, 1, glm::value_ptr(lighting.groundAmbient));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawRuns(_opaque);
    glEnable(GL_BLEND);
    // See-through shapes are still hidden by opaque ones through the depth test, but write no
    // depth themselves, so they do not hide what is drawn after them.
    glDepthMask(GL_FALSE);
    DrawRuns(_transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    // The last run may have been a mirrored one, which leaves the winding at GL_CCW.
    glFrontFace(GL_CW);
    glBindVertexArray(0);
}

// Uploads all the instances at once, then draws each stretch of neighbours with the same mesh and
// winding in one call. The order given is kept, so see-through meshes A, B, A take three calls,
// while the sorted opaque list would need two.
void MeshPass::DrawRuns(const std::vector<Instance>& instances) {
    if (instances.empty()) return;
    _instanceData.clear();
    for (const Instance& i : instances) {
        const float* m = glm::value_ptr(i.model);
        _instanceData.insert(_instanceData.end(), m, m + 16);
        const float* n = glm::value_ptr(i.normal);
        _instanceData.insert(_instanceData.end(), n, n + 9);
        const float* c = glm::value_ptr(i.color);
        _instanceData.insert(_instanceData.end(), c, c + 4);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(float)),
                 _instanceData.data(), GL_STREAM_DRAW);
    constexpr GLsizei stride = kFloatsPerInstance * sizeof(float);
    for (std::size_t start = 0; start < instances.size();) {
        std::size_t end = start + 1;
        while (end < instances.size() && instances[end].mesh == instances[start].mesh &&
               instances[end].mirrored == instances[start].mirrored)
            ++end;
        const GpuMesh& mesh = *instances[start].mesh;
        glBindVertexArray(mesh.vao);
        // GL ES 3.0 has no base-instance draw, so the attribute pointers are moved to the run's
        // first instance instead: a run starting at instance 3 begins at byte 348. They read the
        // instance buffer because binding a vertex array leaves the GL_ARRAY_BUFFER binding alone.
        const std::size_t base = start * static_cast<std::size_t>(stride);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  Offset(base + column * 4 * sizeof(float)));
        for (GLuint column = 0; column < 3; ++column)
            glVertexAttribPointer(6 + column, 3, GL_FLOAT, GL_FALSE, stride,
                                  Offset(base + (16 + column * 3) * sizeof(float)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + 25 * sizeof(float)));
        // Our triangles are clockwise on screen when they face the camera; a mirrored
        // object's are the other way round.
        glFrontFace(instances[start].mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(end - start));
        ++_drawCalls;
        start = end;
    }
}

}  // namespace engine

#pragma once
// MeshPass: draws every enabled MeshRenderer on an active object as a lit, depth-tested
// primitive — one directional light plus a soft sky/ground ambient, lit per vertex, which
// suits flat-coloured shapes and keeps the software renderer fast. Objects of one shape go
// in one instanced draw. Opaque shapes first; see-through ones (alpha below 1) after them,
// far to near, without writing depth. Meshes are made when the pass is (capsules, whose
// shape depends on their proportions, once per proportion seen). Needs a current GL ES 3
// context and PrimitiveMesh.

#include <GLES3/gl3.h>

#include <map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/sdl/GlProgram.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class Scene;
class MeshRenderer;

// The scene's light: a warm key light from above, a little to the left and from the
// camera's side, and an ambient that is brighter on faces turned up than on faces turned
// down, so that no side of a shape is ever black.
struct Lighting {
    Vector3 towardLight = glm::normalize(Vector3(-0.4f, 0.85f, -0.35f));
    Vector3 light{0.5f, 0.48f, 0.44f};
    Vector3 skyAmbient{0.62f, 0.62f, 0.66f};
    Vector3 groundAmbient{0.5f, 0.46f, 0.44f};
};

class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    void Draw(const Scene& scene, const Matrix4& viewProjection, Vector3 cameraPosition,
              const Lighting& lighting);
    int DrawCalls() const { return _drawCalls; }
    void ResetStats() { _drawCalls = 0; }

private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    struct Instance {
        const GpuMesh* mesh;
        bool mirrored;  // a negative scale turns the triangles' winding round
        float distance;
        Matrix4 model;
        glm::mat3 normal;
        Color color;
    };

    GpuMesh Upload(const PrimitiveMesh& mesh);
    const GpuMesh& MeshFor(const MeshRenderer& renderer, Vector3& scale);
    void DrawRuns(const std::vector<Instance>& instances);

    GlProgram _program;
    GLint _viewProjectionUniform, _towardLightUniform, _lightUniform, _skyUniform, _groundUniform;
    GpuMesh _box, _cylinder, _sphere, _plane;
    std::map<int, GpuMesh> _capsules;  // by height over width in eighths
    GLuint _instanceBuffer = 0;
    std::vector<Instance> _opaque, _transparent;
    std::vector<float> _instanceData;
    int _drawCalls = 0;
};

}  // namespace engine

#pragma once
// SpritePass: the world's flat pictures — SpriteRenderers (order bubbles, hearts, timer
// dials, lock pictures, coins) and particle puffs — as textured quads from the icon
// atlas, alpha-blended over the lit shapes. Billboards face the camera (parallel to its
// view plane); other sprites lie in their object's XY plane. They are depth-tested
// against the shapes without writing depth, and drawn by sortingOrder, then far to near.
// An unknown sprite name is reported once and drawn as nothing. Needs a QuadBatch, the
// IconAtlas and its texture.

#include <GLES3/gl3.h>

#include <set>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/sdl/QuadBatch.h"
#include "engine/render/IconAtlas.h"
#include "engine/render/ParticlePuffs.h"

namespace engine {

class Camera;
class Scene;

class SpritePass {
public:
    SpritePass(const IconAtlas& atlas, GLuint atlasTexture);

    // Moves the puffs on by deltaTime, then draws.
    void Draw(const Scene& scene, const Camera& camera, const Matrix4& viewProjection, float deltaTime,
              QuadBatch& batch);
    // Moves the puffs on by deltaTime without drawing: a frame nobody sees.
    void MovePuffs(const Scene& scene, float deltaTime) { _puffs.Update(scene, deltaTime); }

private:
    struct Quad {
        int order;
        float distance;
        Vector3 corners[4];
        UvRect uv;
        Color color;
    };

    const AtlasIcon* IconNamed(const std::string& name);

    const IconAtlas& _atlas;
    GLuint _atlasTexture;
    ParticlePuffs _puffs;
    std::vector<Quad> _quads;
    std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace engine

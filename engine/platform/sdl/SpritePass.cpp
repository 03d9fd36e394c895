/*
 * Gathers the scene's drawable sprites and the particle puffs into one list of world-space quads,
 * sorts it, and passes it to the caller's QuadBatch under a single atlas texture. Sprites and
 * puffs share the list so that either kind can lie in front of the other. The list is rebuilt on
 * each Draw, while the puffs and the set of reported names carry over between calls.
 */
#include "engine/platform/sdl/SpritePass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

SpritePass::SpritePass(const IconAtlas& atlas, GLuint atlasTexture)
    : _atlas(atlas), _atlasTexture(atlasTexture) {}

const AtlasIcon* SpritePass::IconNamed(const std::string& name) {
    const AtlasIcon* icon = _atlas.Find(name);
    if (!icon && _reportedMissing.insert(name).second)
        Log::Warning("sprite '" + name + "' is not in the icon atlas; it is not drawn");
    return icon;
}

void SpritePass::Draw(const Scene& scene, const Camera& camera, const Matrix4& viewProjection,
                      float deltaTime, QuadBatch& batch) {
    // Comes before the early return below, so the puffs move on even when no quad is drawn.
    // Calling MovePuffs as well for the same frame would advance them twice.
    MovePuffs(scene, deltaTime);
    _quads.clear();
    const Transform& eye = camera.transform();
    const Vector3 eyePosition = eye.Position();
    const Vector3 right = eye.Right();
    const Vector3 up = eye.Up();
    auto billboard = [&](Vector3 centre, Vector2 halfSize, Vector3(&corners)[4]) {
        const Vector3 r = right * halfSize.x;
        const Vector3 u = up * halfSize.y;
        corners[0] = centre - r - u;
        corners[1] = centre + r - u;
        corners[2] = centre + r + u;
        corners[3] = centre - r + u;
    };

    for (SpriteRenderer* sprite : scene.FindObjectsOfType<SpriteRenderer>()) {
        if (!sprite->Enabled() || sprite->sprite.empty() || sprite->color.a <= 0.0f) continue;
        const AtlasIcon* icon = IconNamed(sprite->sprite);
        if (!icon) continue;
        const Transform& t = sprite->transform();
        Quad q{sprite->sortingOrder, glm::length(t.Position() - eyePosition), {}, icon->uv, sprite->color};
        const Vector2 half = sprite->size * 0.5f;
        if (sprite->billboard) {
            // Takes only position and scale from the object; its rotation has no effect on a
            // billboard.
            billboard(t.Position(), half * Vector2(t.LossyScale()), q.corners);
        } else {
            q.corners[0] = t.TransformPoint({-half.x, -half.y, 0.0f});
            q.corners[1] = t.TransformPoint({half.x, -half.y, 0.0f});
            q.corners[2] = t.TransformPoint({half.x, half.y, 0.0f});
            q.corners[3] = t.TransformPoint({-half.x, half.y, 0.0f});
        }
        _quads.push_back(q);
    }
    if (const AtlasIcon* puff = _atlas.Find("puff")) {
        for (const Puff* p : _puffs.Puffs()) {
            // Order 0 mixes puffs by distance with sprites of order 0 and puts them under sprites
            // of order 1.
            Quad q{0, glm::length(p->position - eyePosition), {}, puff->uv, p->color};
            q.color.a = p->Alpha();
            billboard(p->position, Vector2(p->Size() * 0.5f), q.corners);
            _quads.push_back(q);
        }
    }
    if (_quads.empty()) return;

    // Order 0 at distances 4 and 9 and order 1 at 12 are drawn as 9, 4, 12. Ties keep the order of
    // gathering, sprites before puffs.
    std::stable_sort(_quads.begin(), _quads.end(), [](const Quad& a, const Quad& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    batch.Begin(viewProjection);
    batch.SetTexture(_atlasTexture);
    for (const Quad& q : _quads) {
        const Vector2 uvs[4] = {
            {q.uv.u0, q.uv.v0}, {q.uv.u1, q.uv.v0}, {q.uv.u1, q.uv.v1}, {q.uv.u0, q.uv.v1}};
        batch.AddQuad(q.corners, uvs, q.color);
    }
    // Must come before depth writes return, or quads still held by the batch would write depth.
    batch.Flush();
    glDepthMask(GL_TRUE);
}

}  // namespace engine

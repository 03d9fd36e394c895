/*
 * Draw gathers the labels worth drawing into _labels with their distance and scale, sorts them far
 * to near, then lays each one out and queues its quads in the batch. The list is refilled on every
 * call, so its Text pointers matter only during that call. Each label's on-screen height picks the
 * font size its glyphs are made at, and the placement matrix divides that size out again.
 */
#include "engine/platform/sdl/WorldTextPass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Screen pixels one world unit covers at the point, seen square on; 0 behind the camera.
float PixelsPerWorldUnit(const Camera& camera, Vector3 point, float screenHeight) {
    if (camera.orthographic) return screenHeight / (2.0f * camera.OrthographicHalfHeight());
    const Transform& eye = camera.transform();
    const float depth = glm::dot(point - eye.Position(), eye.Forward());
    // Also keeps the division below away from zero or negative depth; Draw skips a label that gets
    // 0.
    if (depth < camera.nearClipPlane) return 0.0f;
    // With a 60 degree field of view, 1080 pixels and depth 10: 1080 / (2 * 0.577 * 10), about
    // 93.5 pixels per unit.
    return screenHeight / (2.0f * std::tan(camera.VerticalFieldOfView() * 0.5f * Deg2Rad) * depth);
}

}  // namespace

float WorldTextPass::RasterPixels(float projectedPixels) {
    const float p = std::clamp(projectedPixels, kMinRasterPixels, kMaxRasterPixels);
    // 100 pixels: log2 is 6.644, times 8 rounds to 53, and 2^(53/8) gives about 98.7. Clamping
    // first keeps zero out of log2.
    return std::exp2(std::round(std::log2(p) * kStepsPerOctave) / kStepsPerOctave);
}

bool WorldTextPass::IsWorldText(const Text& text) {
    if (!text.IsActiveAndEnabled()) return false;
    // Starts at the text's own transform, so a Canvas on the same object counts too.
    for (const Transform* t = &text.transform(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

WorldTextPass::WorldTextPass(TextDrawer& text) : _text(text) {}

void WorldTextPass::Draw(const Scene& scene, const Camera& camera, const Matrix4& viewProjection,
                         float screenHeight, QuadBatch& batch) {
    _labels.clear();
    const Vector3 eye = camera.transform().Position();
    for (const Text* text : scene.FindObjectsOfType<Text>()) {
        if (text->fontSize <= 0.0f || text->GetColor().a <= 0.0f || text->GetText().empty() ||
            !IsWorldText(*text))
            continue;
        const Vector3 at = text->transform().Position();
        const float pixelsPerUnit = PixelsPerWorldUnit(camera, at, screenHeight);
        if (pixelsPerUnit <= 0.0f) continue;
        _labels.push_back({text, glm::length(at - eye), pixelsPerUnit});
    }
    if (_labels.empty()) return;
    // Blending needs the far labels down first, since depth writes are off; the stable sort keeps
    // labels at equal distance in their found order, so they don't swap.
    std::stable_sort(_labels.begin(), _labels.end(),
                     [](const Label& a, const Label& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    batch.Begin(viewProjection);
    for (const Label& label : _labels) {
        const Text& text = *label.text;
        const std::vector<TextRun> runs = text.VisibleRuns();
        if (runs.empty()) continue;
        const Transform& t = text.transform();
        // The absolute value keeps the size positive for a label mirrored by a negative scale.
        const float projected = text.fontSize * std::abs(t.LossyScale().y) * label.pixelsPerUnit;
        // Layout pixels per unit of the label's own space (before its object's scale).
        const float layoutPerUnit = RasterPixels(projected) / text.fontSize;
        const TextBlock& block = _text.Layout(runs, layoutPerUnit, 0.0f, text.alignment);
        TextPlacement placement;
        placement.topLeft = {0.0f, -TextLayout::BlockOffset(block, 0.0f, text.alignment)};
        // Layout x runs along the object's -X: the way a viewer in front of it reads.
        placement.toSpace =
            glm::scale(t.LocalToWorldMatrix(), Vector3(-1.0f / layoutPerUnit, 1.0f / layoutPerUnit, 1.0f));
        _text.Draw(block, runs, Color(1.0f), placement, batch);
    }
    // What is still queued must be drawn before depth writes come back on.
    batch.Flush();
    glDepthMask(GL_TRUE);
}

}  // namespace engine

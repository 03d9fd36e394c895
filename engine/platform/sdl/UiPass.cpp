/*
 * Each frame the draw list is taken from the scene's EventSystem and turned into triangles and
 * quads in one batch, in screen pixels measured from the bottom-left. The depth test is off, so
 * list order alone decides what covers what, and items must reach the batch in that order. Images
 * become a mesh over the icon atlas; texts go through the shared TextDrawer, whose BeginFrame must
 * already have run this frame.
 */
#include "engine/platform/sdl/UiPass.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/ImageMesh.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// What the draw list's colour adds to the graphic's own (a button's tint), per channel.
Color TintOf(const Graphic& graphic, Color drawn) {
    const Color own = graphic.GetColor();
    Color tint(1.0f);
    // TextDrawer multiplies run colours by this, so only the ratio is passed on: own 0.8 drawn as
    // 0.4 gives 0.5. A channel near zero keeps a tint of 1, which avoids the division.
    for (int c = 0; c < 4; ++c)
        if (own[c] > 1e-4f) tint[c] = drawn[c] / own[c];
    return tint;
}

}  // namespace

UiPass::UiPass(const IconAtlas& atlas, GLuint atlasTexture, TextDrawer& text)
    : _atlas(atlas), _atlasTexture(atlasTexture), _text(text) {
    // Plain colour samples the middle of the white icon, whatever the filtering.
    const UvRect w = atlas.Lookup("white").value();
    const float u = (w.u0 + w.u1) * 0.5f;
    const float v = (w.v0 + w.v1) * 0.5f;
    // Both corners are the same point, so every vertex of a plain image samples one texel
    // position.
    _white = {u, v, u, v};
}

const AtlasIcon* UiPass::IconNamed(std::string_view name) {
    const AtlasIcon* icon = _atlas.Find(name);
    if (!icon && _reportedMissing.insert(std::string(name)).second)
        Log::Warning("UI sprite '" + std::string(name) + "' is not in the icon atlas; it is not drawn");
    return icon;
}

void UiPass::Draw(const Scene& scene, Vector2 screenSize, QuadBatch& batch) {
    const EventSystem* events = scene.FindSystem<EventSystem>();
    if (!events) return;
    const std::vector<UiDrawItem> items = events->DrawList();
    if (items.empty()) return;

    // Screen pixels from the bottom-left to clip space.
    Matrix4 toClip(1.0f);
    // On a screen 1920 wide, x = 0 maps to -1, 960 to 0 and 1920 to 1.
    toClip[0][0] = 2.0f / screenSize.x;
    toClip[1][1] = 2.0f / screenSize.y;
    toClip[3][0] = -1.0f;
    toClip[3][1] = -1.0f;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    batch.Begin(toClip);
    for (const UiDrawItem& item : items) {
        if (item.color.a <= 0.0f) continue;
        if (const auto* image = dynamic_cast<const Image*>(item.graphic))
            DrawImage(*image, item, batch);
        else if (const auto* text = dynamic_cast<const Text*>(item.graphic))
            DrawText(*text, item, batch);
    }
    batch.Flush();
}

void UiPass::DrawImage(const Image& image, const UiDrawItem& item, QuadBatch& batch) {
    UvRect uv = _white;
    Vector2 borderPixels(0.0f);
    float borderFraction = 0.0f;
    if (!image.sprite.empty()) {
        const AtlasIcon* icon = IconNamed(image.sprite);
        if (!icon) return;
        uv = icon->uv;
        // The border is needed in two measures: in screen pixels for where the corners end on the
        // rect, and as a fraction of the icon's cell for where they end in the texture.
        borderPixels = icon->border * item.screenScale;
        borderFraction = icon->border / static_cast<float>(icon->cell.size);
    }
    const std::vector<UiVertex> mesh =
        ImageMesh::Build(image, item.screenRect, uv, borderPixels, borderFraction);
    batch.SetTexture(_atlasTexture);
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const Vector3 corners[3] = {Vector3(mesh[i].position, 0.0f), Vector3(mesh[i + 1].position, 0.0f),
                                    Vector3(mesh[i + 2].position, 0.0f)};
        const Vector2 uvs[3] = {mesh[i].uv, mesh[i + 1].uv, mesh[i + 2].uv};
        batch.AddTriangle(corners, uvs, item.color);
    }
}

void UiPass::DrawText(const Text& text, const UiDrawItem& item, QuadBatch& batch) {
    const std::vector<TextRun> runs = text.VisibleRuns();
    if (runs.empty()) return;
    const Rect& rect = item.screenRect;
    const TextBlock& block = _text.Layout(runs, item.screenScale.y, rect.width, text.alignment);
    TextPlacement placement;
    // The offset is measured down from the rect's top while y runs up: y 100, height 50 and offset
    // 10 put the block's top at 140.
    placement.topLeft = {rect.x,
                         rect.y + rect.height - TextLayout::BlockOffset(block, rect.height, text.alignment)};
    // Layout was done at the canvas's screen scale, so one layout pixel is one screen pixel here
    // and snapping keeps glyphs crisp.
    placement.wholePixels = true;
    _text.Draw(block, runs, TintOf(text, item.color), placement, batch);
}

}  // namespace engine

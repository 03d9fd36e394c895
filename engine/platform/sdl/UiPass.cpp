#include "engine/platform/sdl/UiPass.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/sdl/ImageMesh.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr std::int64_t kKeepLayoutFrames = 180;

void AddScreenQuad(QuadBatch& batch, Rect r, const UvRect& uv, Color color) {
    const Vector3 corners[4] = {{r.x, r.y, 0.0f},
                                {r.x + r.width, r.y, 0.0f},
                                {r.x + r.width, r.y + r.height, 0.0f},
                                {r.x, r.y + r.height, 0.0f}};
    const Vector2 uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
    batch.AddQuad(corners, uvs, color);
}

// What the draw list's colour adds to the graphic's own (a button's tint), per channel.
Color TintOf(const Graphic& graphic, Color drawn) {
    const Color own = graphic.GetColor();
    Color tint(1.0f);
    for (int c = 0; c < 4; ++c)
        if (own[c] > 1e-4f) tint[c] = drawn[c] / own[c];
    return tint;
}

}  // namespace

UiPass::UiPass(const IconAtlas& atlas, GLuint atlasTexture, TextCache& text)
    : atlas_(atlas), atlasTexture_(atlasTexture), text_(text) {
    // Plain colour samples the middle of the white icon, whatever the filtering.
    const UvRect w = atlas.Lookup("white").value();
    const float u = (w.u0 + w.u1) * 0.5f;
    const float v = (w.v0 + w.v1) * 0.5f;
    white_ = {u, v, u, v};
}

const AtlasIcon* UiPass::IconNamed(std::string_view name) {
    const AtlasIcon* icon = atlas_.Find(name);
    if (!icon && reportedMissing_.insert(std::string(name)).second)
        Log::Warning("UI sprite '" + std::string(name) + "' is not in the icon atlas; it is not drawn");
    return icon;
}

void UiPass::Draw(const Scene& scene, Vector2 screenSize, QuadBatch& batch) {
    ++frame_;
    std::erase_if(layouts_,
                  [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepLayoutFrames; });
    const EventSystem* events = scene.FindSystem<EventSystem>();
    if (!events) return;
    const std::vector<UiDrawItem> items = events->DrawList();
    if (items.empty()) return;

    // Screen pixels from the bottom-left to clip space.
    Matrix4 toClip(1.0f);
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
    UvRect uv = white_;
    Vector2 borderPixels(0.0f);
    float borderFraction = 0.0f;
    if (!image.sprite.empty()) {
        const AtlasIcon* icon = IconNamed(image.sprite);
        if (!icon) return;
        uv = icon->uv;
        borderPixels = icon->border * item.screenScale;
        borderFraction = icon->border / static_cast<float>(icon->cell.size);
    }
    const std::vector<UiVertex> mesh =
        ImageMesh::Build(image, item.screenRect, uv, borderPixels, borderFraction);
    batch.SetTexture(atlasTexture_);
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const Vector3 corners[3] = {Vector3(mesh[i].position, 0.0f), Vector3(mesh[i + 1].position, 0.0f),
                                    Vector3(mesh[i + 2].position, 0.0f)};
        const Vector2 uvs[3] = {mesh[i].uv, mesh[i + 1].uv, mesh[i + 2].uv};
        batch.AddTriangle(corners, uvs, item.color);
    }
}

const TextBlock& UiPass::LayoutOf(const std::vector<TextRun>& runs, const Text& text,
                                  const UiDrawItem& item) {
    const float pixelsPerUnit = item.screenScale.y;
    std::string key;
    for (const TextRun& run : runs) {
        if (run.isSprite) {
            key += '\x1e';
            key += std::to_string(run.spriteIndex);
        } else {
            key += run.text;
        }
        key += '\x1f';
        key += std::to_string(run.fontSize) + (run.bold ? "b" : "") + (run.italic ? "i" : "");
        key += '\x1f';
    }
    key += std::to_string(std::lround(item.screenRect.width * 4.0f)) + "/" + std::to_string(pixelsPerUnit) +
           "/" + std::to_string(static_cast<int>(text.alignment));
    CachedBlock& cached = layouts_[key];
    if (cached.lastUsed == 0)
        cached.block = TextLayout::Layout(runs, pixelsPerUnit, item.screenRect.width, text.alignment, text_);
    cached.lastUsed = frame_;
    return cached.block;
}

void UiPass::DrawText(const Text& text, const UiDrawItem& item, QuadBatch& batch) {
    const std::vector<TextRun> runs = text.VisibleRuns();
    if (runs.empty()) return;
    const TextBlock& block = LayoutOf(runs, text, item);
    const Color tint = TintOf(text, item.color);
    const Rect& rect = item.screenRect;
    const float top = rect.y + rect.height - TextLayout::BlockOffset(block, rect.height, text.alignment);
    for (const TextPiece& piece : block.pieces) {
        const Color color = runs[piece.run].color * tint;
        if (piece.isSprite) {
            const std::string_view name = IconAtlas::SpriteName(piece.spriteIndex);
            const AtlasIcon* icon = IconNamed(
                name.empty() ? "<sprite=" + std::to_string(piece.spriteIndex) + ">" : std::string(name));
            if (!icon) continue;
            batch.SetTexture(atlasTexture_);
            Rect r = piece.spriteRect;
            r.x += rect.x;
            r.y += top;
            AddScreenQuad(batch, r, icon->uv, color);
            continue;
        }
        const TextCache::Picture picture = text_.Render(piece.text, piece.style);
        if (!picture.texture) continue;
        // Whole pixels keep glyph edges where the font's hinting put them.
        const float left = std::round(rect.x + piece.x);
        const float pictureTop = std::round(top + piece.baseline + text_.Metrics(piece.style).ascent);
        batch.SetTexture(picture.texture);
        // The picture's first row is its top.
        AddScreenQuad(batch, {left, pictureTop - picture.height, picture.width, picture.height},
                      {0.0f, 1.0f, 1.0f, 0.0f}, color);
    }
}

}  // namespace engine

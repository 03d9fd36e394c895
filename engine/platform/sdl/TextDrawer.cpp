/*
 * Labels are handled in two steps: Layout finds or makes the block for a set of runs, then Draw
 * walks its pieces and puts a tinted quad for each visible one into the caller's batch. A block
 * holds no colours, only indices into the runs, so Draw must get the runs that were laid out. The
 * frame counter that BeginFrame advances both ages the cached blocks and tells new ones apart, so
 * BeginFrame has to come before the first Layout.
 */
#include "engine/platform/sdl/TextDrawer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::int64_t kKeepLayoutFrames = 180;

void AddPlaneQuad(QuadBatch& batch, const Matrix4& toSpace, Rect r, const UvRect& uv, Color color) {
    auto at = [&](float x, float y) { return Vector3(toSpace * Vector4(x, y, 0.0f, 1.0f)); };
    const Vector3 corners[4] = {at(r.x, r.y), at(r.x + r.width, r.y), at(r.x + r.width, r.y + r.height),
                                at(r.x, r.y + r.height)};
    const Vector2 uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
    batch.AddQuad(corners, uvs, color);
}

// Colour is not part of the key: it does not move a piece, so a label that only fades or changes
// colour keeps its block.
std::string LayoutKey(const std::vector<TextRun>& runs, float pixelsPerUnit, float width,
                      TextAlignment alignment) {
    std::string key;
    for (const TextRun& run : runs) {
        if (run.isSprite) {
            // The control characters keep a sprite's number from reading as text and one run's
            // fields from flowing into the next.
            key += '\x1e';
            key += std::to_string(run.spriteIndex);
        } else {
            key += run.text;
        }
        key += '\x1f';
        key += std::to_string(run.fontSize) + (run.bold ? "b" : "") + (run.italic ? "i" : "");
        key += '\x1f';
    }
    // Widths are told apart to a quarter pixel: 100.0 and 100.1 both give 400 and share a block,
    // while 100.2 gives 401.
    key += std::to_string(std::lround(width * 4.0f)) + "/" + std::to_string(pixelsPerUnit) + "/" +
           std::to_string(static_cast<int>(alignment));
    return key;
}

}  // namespace

TextDrawer::TextDrawer(const IconAtlas& atlas, GLuint atlasTexture, TextCache& text)
    : _atlas(atlas), _atlasTexture(atlasTexture), _text(text) {}

void TextDrawer::BeginFrame() {
    ++_frame;
    std::erase_if(_layouts,
                  [this](const auto& entry) { return _frame - entry.second.lastUsed > kKeepLayoutFrames; });
}

const TextBlock& TextDrawer::Layout(const std::vector<TextRun>& runs, float pixelsPerUnit, float width,
                                    TextAlignment alignment) {
    CachedBlock& cached = _layouts[LayoutKey(runs, pixelsPerUnit, width, alignment)];
    // Zero means the entry was just created, as _frame is at least 1 once BeginFrame has run.
    // Inserting into an unordered_map leaves references to its other entries valid, so blocks
    // returned earlier in the frame survive this.
    if (cached.lastUsed == 0) cached.block = TextLayout::Layout(runs, pixelsPerUnit, width, alignment, _text);
    cached.lastUsed = _frame;
    return cached.block;
}

const AtlasIcon* TextDrawer::SpriteIcon(int index) {
    const std::string_view name = _atlas.SpriteName(index);
    const AtlasIcon* icon = name.empty() ? nullptr : _atlas.Find(name);
    if (!icon && _reportedMissing.insert(index).second) {
        const std::string shown = name.empty() ? "<sprite=" + std::to_string(index) + ">" : std::string(name);
        Log::Warning("text sprite '" + shown + "' is not in the icon atlas; it is not drawn");
    }
    return icon;
}

void TextDrawer::Draw(const TextBlock& block, const std::vector<TextRun>& runs, Color tint,
                      const TextPlacement& placement, QuadBatch& batch) {
    const Vector2 origin = placement.topLeft;
    auto snap = [&](float v) { return placement.wholePixels ? std::round(v) : v; };
    for (const TextPiece& piece : block.pieces) {
        const Color color = runs[piece.run].color * tint;
        if (piece.isSprite) {
            const AtlasIcon* icon = SpriteIcon(piece.spriteIndex);
            if (!icon) continue;
            batch.SetTexture(_atlasTexture);
            Rect r = piece.spriteRect;
            r.x += origin.x;
            r.y += origin.y;
            AddPlaneQuad(batch, placement.toSpace, r, icon->uv, color);
            continue;
        }
        const TextCache::Picture picture = _text.Render(piece.text, piece.style);
        if (!picture.texture) continue;
        const float left = snap(origin.x + piece.x);
        // The baseline is an offset from the block's top with y up, so origin 100, baseline -12
        // and ascent 10 put the picture's top at 98.
        const float pictureTop = snap(origin.y + piece.baseline + _text.Metrics(piece.style).ascent);
        batch.SetTexture(picture.texture);
        // The picture's first row is its top.
        AddPlaneQuad(batch, placement.toSpace,
                     {left, pictureTop - picture.height, picture.width, picture.height},
                     {0.0f, 1.0f, 1.0f, 0.0f}, color);
    }
}

}  // namespace engine

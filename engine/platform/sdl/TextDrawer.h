#pragma once
// TextDrawer: turns a label's runs into textured quads, the one way every label is drawn —
// on a canvas (UiPass) or in the world (WorldTextPass). It lays the runs out with
// TextLayout (cached by content, size, width and alignment, so a label that does not
// change is not measured again) and emits one quad per piece: glyph pictures from the
// TextCache tinted by their run's colour, inline "<sprite=N>" icons from the atlas. The
// caller says where the block's plane goes, so the same pieces land on the screen or on an
// object. A sprite index with no icon is reported once and drawn as nothing. Needs the
// IconAtlas and its texture, a TextCache and a QuadBatch.

#include <GLES3/gl3.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/sdl/QuadBatch.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/render/IconAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// Where a laid-out block is drawn. Layout pixels run x right and y up; the block's top-left
// corner sits at topLeft, and toSpace takes that plane (z = 0) into the batch's space.
struct TextPlacement {
    Vector2 topLeft{0.0f, 0.0f};
    Matrix4 toSpace{1.0f};
    // Glyph pictures on whole layout pixels, where the font's hinting put their edges: right
    // only when a layout pixel is a screen pixel.
    bool wholePixels = false;
};

class TextDrawer {
public:
    TextDrawer(const IconAtlas& atlas, GLuint atlasTexture, TextCache& text);

    // Once per frame, before drawing: forgets layouts not used for a few seconds.
    void BeginFrame();

    // The runs laid out at pixelsPerUnit pixels per font-size unit in a rect this wide (0 or
    // less never wraps). The reference holds until the next BeginFrame.
    const TextBlock& Layout(const std::vector<TextRun>& runs, float pixelsPerUnit, float width,
                            TextAlignment alignment);
    // Adds the block's pieces to the batch; tint multiplies every run's colour.
    void Draw(const TextBlock& block, const std::vector<TextRun>& runs, Color tint,
              const TextPlacement& placement, QuadBatch& batch);

private:
    struct CachedBlock {
        TextBlock block;
        std::int64_t lastUsed = 0;
    };

    const AtlasIcon* SpriteIcon(int index);

    const IconAtlas& _atlas;
    GLuint _atlasTexture;
    TextCache& _text;
    std::unordered_map<std::string, CachedBlock> _layouts;
    std::set<int> _reportedMissing;
    std::int64_t _frame = 0;
};

}  // namespace engine

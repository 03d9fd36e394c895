#pragma once
// UiPass: the screen-space canvases over the world, as the EventSystem lists them (by
// canvas sortingOrder, then hierarchy order): Images as atlas sprites or plain colour with
// their fills and nine-slice corners, Texts laid out by TextLayout with colour runs and
// inline sprites, everything tinted by the draw list's colour (which carries a button's
// pressed and disabled tints). Layouts are cached by content and width, so a HUD that
// does not change is not measured again. Needs the IconAtlas and its texture, a
// TextCache and a QuadBatch.

#include <GLES3/gl3.h>

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/platform/sdl/IconAtlas.h"
#include "engine/platform/sdl/QuadBatch.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/platform/sdl/TextLayout.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Image;
class Scene;
class Text;

class UiPass {
public:
    UiPass(const IconAtlas& atlas, GLuint atlasTexture, TextCache& text);

    void Draw(const Scene& scene, Vector2 screenSize, QuadBatch& batch);

private:
    struct CachedBlock {
        TextBlock block;
        std::int64_t lastUsed = 0;
    };

    void DrawImage(const Image& image, const UiDrawItem& item, QuadBatch& batch);
    void DrawText(const Text& text, const UiDrawItem& item, QuadBatch& batch);
    const TextBlock& LayoutOf(const std::vector<TextRun>& runs, const Text& text, const UiDrawItem& item);
    const AtlasIcon* IconNamed(std::string_view name);

    const IconAtlas& atlas_;
    GLuint atlasTexture_;
    TextCache& text_;
    UvRect white_;
    std::unordered_map<std::string, CachedBlock> layouts_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::int64_t frame_ = 0;
};

}  // namespace engine

#pragma once
// UiPass: the screen-space canvases over the world, as the EventSystem lists them (by
// canvas sortingOrder, then hierarchy order): Images as atlas sprites or plain colour with
// their fills and nine-slice corners, Texts laid out by TextLayout with colour runs and
// inline sprites (through the TextDrawer), everything tinted by the draw list's colour
// (which carries a button's pressed and disabled tints). Needs the IconAtlas and its
// texture, a TextDrawer and a QuadBatch.

#include <GLES3/gl3.h>

#include <set>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/sdl/QuadBatch.h"
#include "engine/platform/sdl/TextDrawer.h"
#include "engine/render/IconAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Image;
class Scene;
class Text;

class UiPass {
public:
    UiPass(const IconAtlas& atlas, GLuint atlasTexture, TextDrawer& text);

    void Draw(const Scene& scene, Vector2 screenSize, QuadBatch& batch);

private:
    void DrawImage(const Image& image, const UiDrawItem& item, QuadBatch& batch);
    void DrawText(const Text& text, const UiDrawItem& item, QuadBatch& batch);
    const AtlasIcon* IconNamed(std::string_view name);

    const IconAtlas& _atlas;
    GLuint _atlasTexture;
    TextDrawer& _text;
    UvRect _white;
    std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace engine

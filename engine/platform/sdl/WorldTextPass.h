#pragma once
// WorldTextPass: labels that stand in the world rather than on a canvas, such as the price
// over a character's head — Texts, active and enabled, with no Canvas on their object or above
// it. Each is laid out and drawn by the TextDrawer exactly as a canvas label is (colour
// runs, inline sprites), in its object's XY plane: fontSize is the line height in world
// units, and the block sits round the object's origin as its alignment says (a centred
// label is centred on it), with lines only at breaks, never wrapped.
//
// A label reads from its front, like a sign facing you: the viewer its object's +Z points
// at sees it the right way round, so its text runs along the object's -X. Glyph pictures
// are made at about the size the label covers on screen, which keeps them crisp; that size
// is rounded to steps of an eighth of an octave, so a label moving in depth reuses a few
// pictures instead of making new ones every frame. Labels are depth-tested against the
// shapes without writing depth (a wall in front hides them) and drawn far to near, after
// the world sprites. Needs a TextDrawer and a QuadBatch.

#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/sdl/QuadBatch.h"
#include "engine/platform/sdl/TextDrawer.h"

namespace engine {

class Camera;
class Scene;
class Text;

class WorldTextPass {
public:
    // Picture sizes stay within these, however near or far the label.
    static constexpr float kMinRasterPixels = 4.0f;
    static constexpr float kMaxRasterPixels = 256.0f;
    static constexpr float kStepsPerOctave = 8.0f;

    // The font pixel size a label projected this many pixels high is drawn with.
    static float RasterPixels(float projectedPixels);
    // Whether the text is drawn in the world: active, enabled and under no Canvas.
    static bool IsWorldText(const Text& text);

    explicit WorldTextPass(TextDrawer& text);

    // screenHeight is the picture's height in pixels, which the camera's projection fills.
    void Draw(const Scene& scene, const Camera& camera, const Matrix4& viewProjection, float screenHeight,
              QuadBatch& batch);

private:
    struct Label {
        const Text* text;
        float distance;       // from the eye, for far-to-near order
        float pixelsPerUnit;  // screen pixels per world unit at the label
    };

    TextDrawer& _text;
    std::vector<Label> _labels;
};

}  // namespace engine

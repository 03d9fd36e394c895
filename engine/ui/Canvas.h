#pragma once
// Canvas: the root of a screen-space overlay UI. Everything below its object is laid out
// in canvas units against a reference resolution (1080×1920, the portrait phone screen
// the layouts are authored for) and drawn over the scene, scaled to the Screen system's
// size. The canvas always covers the whole screen with its bottom-left at the screen's
// bottom-left; its size in canvas units is the screen size divided by the scale factor.
//
// Scale factor, from the screen size (w, h) and the reference (rw, rh):
//   MatchWidthOrHeight  2^lerp(log2(w / rw), log2(h / rh), matchWidthOrHeight): 0 follows
//                       the width, 1 the height, 0.5 (the default) splits a mismatch of
//                       aspect evenly on a log scale, as common UI scalers do.
//   Expand              min(w / rw, h / rh): the whole reference area always fits on
//                       screen, and a screen of another aspect adds room around it.
// On a 9:16 screen both give the same factor (0.5 at 540×960).
//
// While enabled and active, a canvas is known to the scene's EventSystem, which draws and
// ray casts the canvases in sortingOrder (higher on top). Needs the Screen system.

#include <array>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas : public Component {
public:
    enum class ScaleMode { MatchWidthOrHeight, Expand };

    int sortingOrder = 0;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;

    static void Describe(Fields<Canvas>& f);

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's extent in canvas units: the screen size over the scale factor.
    Vector2 Size() const;

    Vector2 CanvasToScreen(Vector2 canvasPoint) const { return canvasPoint * ScaleFactor(); }
    Vector2 ScreenToCanvas(Vector2 screenPoint) const { return screenPoint / ScaleFactor(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

constexpr std::array<EnumName<Canvas::ScaleMode>, 2> EnumNames(Canvas::ScaleMode) {
    return {{{Canvas::ScaleMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
             {Canvas::ScaleMode::Expand, "Expand"}}};
}

}  // namespace engine

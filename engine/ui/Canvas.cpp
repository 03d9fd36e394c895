/*
 * Derives a canvas's scale and size from the Screen system on each call and stores neither, so a
 * new screen size shows at the next query. Enabling and disabling add the canvas to the scene's
 * EventSystem and remove it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& f) {
    f("sortingOrder", &Canvas::sortingOrder);
    f("referenceResolution", &Canvas::referenceResolution);
    f("scaleMode", &Canvas::scaleMode);
    f("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

float Canvas::ScaleFactor() const {
    const Screen& screen = scene().System<Screen>();
    // A reference below one unit would make the factor infinite; authored data never has it.
    const float byWidth = static_cast<float>(screen.Width()) / std::max(referenceResolution.x, 1.0f);
    const float byHeight = static_cast<float>(screen.Height()) / std::max(referenceResolution.y, 1.0f);
    if (scaleMode == ScaleMode::Expand) return std::min(byWidth, byHeight);
    const float match = Clamp01(matchWidthOrHeight);
    // Opposite mismatches cancel on the log scale: factors of 2 and 0.5 at a match of 0.5 give 2^0
    // = 1, where a plain average would give 1.25.
    return std::exp2(LerpUnclamped(std::log2(byWidth), std::log2(byHeight), match));
}

Vector2 Canvas::Size() const {
    const Screen& screen = scene().System<Screen>();
    return Vector2(static_cast<float>(screen.Width()), static_cast<float>(screen.Height())) / ScaleFactor();
}

void Canvas::OnEnable() {
    scene().System<EventSystem>().Register(*this);
}

void Canvas::OnDisable() {
    scene().System<EventSystem>().Unregister(*this);
}

}  // namespace engine

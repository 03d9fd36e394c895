/*
 * Turns the screen's safe pixel rect into RectTransform anchors, on enabling and again in
 * LateUpdate when the rect or the screen size differs from the one last applied.
 */
#include "engine/ui/SafeArea.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Describe(Fields<SafeArea>&) {}

void SafeArea::OnEnable() {
    if (!GetComponent<RectTransform>())
        Log::Warning("SafeArea on '" + gameObject().Name() +
                     "' has no RectTransform to keep in the safe area");
    Follow();
}

void SafeArea::LateUpdate() {
    Follow();
}

void SafeArea::Follow() {
    const Screen& screen = scene().System<Screen>();
    const PixelRect& safe = screen.SafeArea();
    if (safe == _followed && screen.Width() == _screenWidth && screen.Height() == _screenHeight) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // Stored only once a RectTransform is found, so one added later is still anchored.
    _followed = safe;
    _screenWidth = screen.Width();
    _screenHeight = screen.Height();
    const Vector2 size(static_cast<float>(_screenWidth), static_cast<float>(_screenHeight));
    // A safe rect from y 100, 1800 high, on a 2000 high screen gives y anchors 0.05 and 0.95.
    rect->SetAnchors(
        Vector2(static_cast<float>(safe.x), static_cast<float>(safe.y)) / size,
        Vector2(static_cast<float>(safe.x + safe.width), static_cast<float>(safe.y + safe.height)) / size);
}

}  // namespace engine

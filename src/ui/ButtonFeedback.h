#pragma once
// ButtonFeedback: what a popup's button does when pressed before its action — "UIClick",
// a Light vibration and a short elastic punch of the button's scale; the action runs when
// the punch ends. The punch plays on unscaled time, so it ends while the café is paused.
// Needs SoundManager and HapticManager (a scene without them only punches).

#include <functional>

#include "engine/core/Transform.h"

namespace Brimvale {

inline constexpr float kButtonPunchSeconds = 0.1f;

void GiveButtonFeedback(engine::Transform& button, std::function<void()> action);

}  // namespace Brimvale

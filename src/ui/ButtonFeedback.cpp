/*
 * Sound and vibration are asked for at once, while the action is handed to the punch tween as its
 * completion callback.
 */
#include "src/ui/ButtonFeedback.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "src/services/HapticManager.h"
#include "src/services/SoundManager.h"

namespace Brimvale {

void GiveButtonFeedback(engine::Transform& button, std::function<void()> action) {
    SoundManager::Cue("UIClick");
    if (auto* haptics = GameAssets::Scripts::HapticManager::Instance())
        haptics->HapticFeedback(GameAssets::Scripts::HapticType::Light);
    // The action is moved from here, so nothing after this call may use it.
    engine::tween::DOPunchScale(button, {0.1f, 0.1f, 0.1f}, kButtonPunchSeconds, 10, 1.0f)
        .SetUpdate(true)
        .OnComplete(std::move(action));
}

}  // namespace Brimvale

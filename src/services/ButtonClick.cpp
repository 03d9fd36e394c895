/*
 * Start hooks a listener to the Button on the same object, each click asks the sound and haptics
 * services for feedback, and OnDestroy clears the listeners.
 */
#include "src/services/ButtonClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/services/HapticManager.h"
#include "src/services/SoundManager.h"

namespace Brimvale {

using GameAssets::Scripts::HapticManager;
using GameAssets::Scripts::HapticType;

void ButtonClick::Start() {
    _button = GetComponent<engine::Button>();
    if (!_button) {
        engine::Log::Error("ButtonClick on '" + gameObject().Name() + "' has no Button on its object");
        return;
    }
    // The listener is bound to this component, so it must not outlive it; _button is kept for
    // OnDestroy to reach.
    _button->onClick.Add(this, &ButtonClick::OnButtonClicked);
}

void ButtonClick::OnDestroy() {
    // The button may already be gone with the same object, and its listeners with it.
    if (engine::Button* button = _button.Get()) button->onClick.RemoveAll();
}

void ButtonClick::OnButtonClicked() {
    SoundManager::Cue("UIClick");
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
}

}  // namespace Brimvale

/*
 * Drives a two-state switch whose current value comes from IsOn and is changed by Flip. Awake sets
 * icon, knob and fill bar to that value without animation, while a click flips it and animates
 * knob and bar to the new one. CanvasKnob and RestPosition serve both paths, so they agree on how
 * the knob is placed and where it rests.
 */
#include "src/services/SoundHapticSwitchButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Brimvale {

void SoundHapticSwitchButton::Validate(engine::ValidationContext& context) const {
    const auto require = [&context](bool set, const char* field) {
        // The field name doubles as the JSON pointer, so a missing "muted" is reported at
        // "/muted". Each missing reference gets its own error.
        if (!set) context.Error(std::string("/") + field, "the switch needs it set");
    };
    require(!muted.IsEmpty(), "muted");
    require(!unmuted.IsEmpty(), "unmuted");
    require(!toggle.IsEmpty(), "toggle");
    require(!toggleOffPosition.IsEmpty(), "toggleOffPosition");
    require(!toggleOnPosition.IsEmpty(), "toggleOnPosition");
    require(!fillBar.IsEmpty(), "fillBar");
}

void SoundHapticSwitchButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        _click = button->onClick.Add(this, &SoundHapticSwitchButton::OnClick);
    const bool on = IsOn();
    ShowIcon(on);
    if (engine::RectTransform* knob = CanvasKnob())
        knob->SetAnchoredPosition(RestPosition(on).GetComponent<engine::RectTransform>()->AnchoredPosition());
    else
        toggle->SetLocalPosition(RestPosition(on).LocalPosition());
    fillBar->SetFillAmount(on ? 1.0f : 0.0f);
}

void SoundHapticSwitchButton::OnClick() {
    // Flip has to come first, because UpdateIcon asks IsOn again to choose its targets.
    Flip();
    UpdateIcon();
}

void SoundHapticSwitchButton::UpdateIcon() {
    const bool on = IsOn();
    ShowIcon(on);
    // A click during a running slide first jumps knob and bar to their old targets. Otherwise the
    // old and new tweens would both drive the same objects.
    if (slideTween.IsActive()) slideTween.Complete();
    if (fillTween.IsActive()) fillTween.Complete();
    // Menu animations: they play while the settings popup holds the café paused.
    if (engine::RectTransform* knob = CanvasKnob())
        slideTween = engine::tween::DOAnchorPos(
            *knob, RestPosition(on).GetComponent<engine::RectTransform>()->AnchoredPosition(), kSlideSeconds);
    else
        slideTween = engine::tween::DOMove(*toggle, RestPosition(on).Position(), kSlideSeconds);
    slideTween.SetUpdate(true);
    fillTween = engine::tween::DOFillAmount(*fillBar, on ? 1.0f : 0.0f, kSlideSeconds).SetUpdate(true);
}

void SoundHapticSwitchButton::ShowIcon(bool on) {
    muted->SetActive(!on);
    unmuted->SetActive(on);
}

engine::RectTransform* SoundHapticSwitchButton::CanvasKnob() const {
    engine::RectTransform* knob = toggle->GetComponent<engine::RectTransform>();
    // Knob and both rest markers must all have a RectTransform; one plain transform among them
    // sends the knob down the ordinary position path. Callers rely on this when they read a
    // marker's RectTransform without a test.
    const bool placed = knob && toggleOnPosition->GetComponent<engine::RectTransform>() &&
                        toggleOffPosition->GetComponent<engine::RectTransform>();
    return placed ? knob : nullptr;
}

engine::Transform& SoundHapticSwitchButton::RestPosition(bool on) const {
    return on ? *toggleOnPosition : *toggleOffPosition;
}

}  // namespace Brimvale

#pragma once
// SoundHapticSwitchButton: the settings popup's on/off switch, shared by the sound switch
// (SoundMuteButton) and the haptics switch (VibrationButton), which differ only in the
// switch they read and flip. It shows one of two icons, slides a knob between two rest
// positions and fills a track bar: 1 when on, 0 when off.
//
// When created (Awake) it shows the switch's state at once, without animation, and binds
// OnClick to the Button on its own object, if there is one. A click flips the switch and
// animates: the knob moves to the world position of its target rest position and the bar
// fills, both over 0.1 s (on unscaled time: the popup pauses the café); a click while they
// still run first finishes them at once. On a canvas, where layout ignores the Transform's
// position, the knob and its rest positions are placed by their RectTransforms and the
// knob slides between the rest positions' anchored positions.
// Content must set every reference (checked at load). Needs Tween, Image and Button.

#include "engine/assets/FieldsFwd.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Brimvale {

class SoundHapticSwitchButton : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.1f;

    engine::Ref<engine::GameObject> muted;    // shown while the switch is off
    engine::Ref<engine::GameObject> unmuted;  // shown while it is on
    engine::Ref<engine::Transform> toggle;    // the knob
    engine::Ref<engine::Transform> toggleOffPosition;
    engine::Ref<engine::Transform> toggleOnPosition;
    engine::Ref<engine::Image> fillBar;
    engine::Tween slideTween;
    engine::Tween fillTween;

    void OnClick();
    void UpdateIcon();

    template <class Self>
    static void Describe(engine::Fields<Self>& f) {
        f("muted", &SoundHapticSwitchButton::muted);
        f("unmuted", &SoundHapticSwitchButton::unmuted);
        f("toggle", &SoundHapticSwitchButton::toggle);
        f("toggleOffPosition", &SoundHapticSwitchButton::toggleOffPosition);
        f("toggleOnPosition", &SoundHapticSwitchButton::toggleOnPosition);
        f("fillBar", &SoundHapticSwitchButton::fillBar);
    }
    void Validate(engine::ValidationContext& context) const;

protected:
    SoundHapticSwitchButton() = default;
    SoundHapticSwitchButton(const SoundHapticSwitchButton&) = default;

    void Awake() override;

    virtual bool IsOn() const = 0;
    virtual void Flip() = 0;

private:
    void ShowIcon(bool on);
    engine::Transform& RestPosition(bool on) const;
    // The knob's RectTransform when it and both rest positions are canvas elements.
    engine::RectTransform* CanvasKnob() const;

    engine::ScopedConnection _click;
};

}  // namespace Brimvale

/*
 * Keeps a button's visibility and label in step with the Screen by polling it, and toggles
 * fullscreen on a press. OnEnable connects the click and runs Update itself, so button and label
 * are right without waiting for the next frame. Clicked leaves the label alone, since Update picks
 * up the new state.
 */
#include "src/ui/FullscreenButton.h"

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "src/ui/ButtonFeedback.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void FullscreenButton::OnEnable() {
    if (auto* pressable = (*button).GetComponent<engine::Button>())
        _click = pressable->onClick.Add(this, &FullscreenButton::Clicked);
    Update();
}

void FullscreenButton::OnDisable() {
    _click.Disconnect();
}

void FullscreenButton::Update() {
    const engine::Screen& screen = scene().System<engine::Screen>();
    engine::GameObject& shown = *button;
    if (shown.ActiveSelf() != screen.CanSwitchFullscreen()) shown.SetActive(screen.CanSwitchFullscreen());
    engine::Text& text = *label;
    const char* wanted = screen.IsFullscreen() ? kLeaveLabel : kEnterLabel;
    if (text.GetText() != wanted) text.SetText(wanted);
}

void FullscreenButton::Clicked() {
    GiveButtonFeedback((*button).transform(), [this] {
        // The state is read when the punch ends, not at the press, so the toggle starts from
        // whatever holds by then.
        engine::Screen& screen = scene().System<engine::Screen>();
        screen.SetFullscreen(!screen.IsFullscreen());
    });
}

void FullscreenButton::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the fullscreen button",
                    {{"/button", !button.IsEmpty()}, {"/label", !label.IsEmpty()}});
    // An empty reference is already reported above, so this check applies only when there is an
    // object.
    if (const engine::GameObject* object = button.Get(); object && !object->GetComponent<engine::Button>())
        context.Error("/button", "needs a Button on its object");
}

void FullscreenButton::Describe(engine::Fields<FullscreenButton>& f) {
    f("button", &FullscreenButton::button);
    f("label", &FullscreenButton::label);
}

}  // namespace Brimvale

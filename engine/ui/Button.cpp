/*
 * Works out a button's tint from its own flags and the presses held by the EventSystem. The button
 * stores no pressed state, so each query asks afresh.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Button::Describe(Fields<Button>& f) {
    f("interactable", &Button::interactable);
    f("targetGraphic", &Button::targetGraphic);
    f("normalColor", &Button::normalColor);
    f("pressedColor", &Button::pressedColor);
    f("disabledColor", &Button::disabledColor);
}

bool Button::IsPressed() const {
    // Without an EventSystem in the scene the button counts as not pressed.
    const EventSystem* events = scene().FindSystem<EventSystem>();
    return events && events->IsPressing(*this);
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* target = targetGraphic.Get()) return target;
    return GetComponent<Graphic>();
}

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    return IsPressed() ? pressedColor : normalColor;
}

}  // namespace engine

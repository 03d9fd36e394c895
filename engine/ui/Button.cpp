#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Button::IsPressed() const {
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

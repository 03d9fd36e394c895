#pragma once
// Button: raises onClick when a pointer (mouse or finger) goes down on it and comes up on
// it again, as the EventSystem decides (see there). A press counts for the first Button on
// the pressed element or above it, so a button's label and icon press the button.
//
// The renderer tints the target graphic (its own object's Graphic unless set) by state:
// normal, pressed while held, disabled while not interactable. A non-interactable button
// still takes presses on its area (they do nothing), so a button behind it is not pressed.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button : public Component {
public:
    Event<> onClick;
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Held down by a pointer that has not left it since going down on it.
    bool IsPressed() const;
    // targetGraphic, or the Graphic on the button's own object; null when neither exists.
    Graphic* TargetGraphic() const;
    Color CurrentTint() const;

    // onClick is not authored: its listeners are code of the live objects.
    static void Describe(Fields<Button>& f);
};

}  // namespace engine

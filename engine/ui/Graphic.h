#pragma once
// Graphic: the base of everything a canvas draws (Image, Text). It has a colour that
// tweens fade and tint, and decides whether the element catches pointer ray casts. Its
// area is its object's RectTransform (an object without one fills its parent).

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Graphic : public Component {
public:
    // Whether the EventSystem's ray casts see it; off for decoration that must not block taps.
    bool raycastTarget = true;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // The fields every graphic shares; Image and Text list them first.
    template <class Self>
    static void Describe(Fields<Self>& f) {
        f("color", &Graphic::GetColor, &Graphic::SetColor);
        f("raycastTarget", &Graphic::raycastTarget);
    }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine

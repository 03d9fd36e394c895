#pragma once
// SpriteRenderer: an icon from the generated atlas (by name: "heart", "lock") drawn as a
// quad in the world, centred on its object. Drawn while the component is enabled and its
// object is active in the hierarchy. Plain data for the renderer.

#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;                    // atlas name; empty draws nothing
    Color color = Rgba(1.0f, 1.0f, 1.0f);  // multiplies the icon's colours
    Vector2 size{1.0f};                    // world units before the transform's scale
    bool billboard = false;                // face the camera; otherwise it lies in the object's XY plane
    int sortingOrder = 0;                  // higher draws over lower among sprites

    static void Describe(Fields<SpriteRenderer>& f);
};

}  // namespace engine

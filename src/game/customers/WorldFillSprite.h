#pragma once
// WorldFillSprite: a fill amount (0..1) for an icon drawn in the world, such as a patience
// heart over a guest's head. The amount is clamped like an interface image's fill; the
// SpriteRenderer on the same object, if any, is drawn at fullSize scaled by the amount,
// so a draining heart shrinks away.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace Brimvale {

class WorldFillSprite : public engine::Component {
public:
    engine::Vector2 fullSize{1.0f};  // the sprite's size when full

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    static void Describe(engine::Fields<WorldFillSprite>& f);

private:
    // The SpriteRenderer beside it, found on the first fill that needs it and kept (a copy
    // finds its own), as guests drain their hearts every frame.
    struct Renderer {
        Renderer() = default;
        Renderer(const Renderer&) {}
        Renderer& operator=(const Renderer&) { return *this; }
        engine::Ref<engine::SpriteRenderer> ref;
    };

    float _fillAmount = 1.0f;
    Renderer _renderer;
};

}  // namespace Brimvale

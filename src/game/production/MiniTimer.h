#pragma once
// MiniTimer: the small progress dial over one lane of a multi-lane machine, made from the
// game data registry's miniTimer template for each lane. While a product cooks its fill
// grows in the fill sprite's own colour; a lane whose product can burn then shows the time
// left before it does as a shrinking fill in warningColor.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "src/game/customers/WorldFillSprite.h"

namespace Brimvale {

class MiniTimer : public engine::Component {
public:
    engine::Ref<WorldFillSprite> fillImage;
    engine::Color warningColor = engine::Rgba(0.93f, 0.42f, 0.2f);

    void EnableDisable(bool flag);
    // Progress of the product being made, in the fill's own colour.
    void UpdateFillImage(float amount);
    // What is left before the finished product burns, in the warning colour.
    void UpdateWarning(float amount);

    static void Describe(engine::Fields<MiniTimer>& f);

private:
    void Tint(bool warning);

    // The fill sprite's authored colour, read the first time the dial is tinted.
    bool _colourKept = false;
    engine::Color _fillColour{};
};

}  // namespace Brimvale

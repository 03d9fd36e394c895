#pragma once
// TT_ProductTapTutorial: the shape of the tutorials that teach taking a finished product.
// When the machine of its kind finishes a product, the level timer stops and the mask goes
// on the machine's first slot's tap target (raised by offset), with the lesson's line and
// the hand tapping there; tapping a finished product of that machine completes it. Each
// further product before that shows it again.
// TT_FirstCoffeeClick and TT_FirstPancakeProductClick are this shape with their machine.

#include <string_view>

#include "engine/math/Math.h"
#include "src/core/ProductMachineType.h"
#include "src/game/tutorials/TreskTutorialBase.h"

namespace Brimvale {

class TT_ProductTapTutorial : public TreskTutorialBase {
public:
    void SetListener() override;
    void SetTutorial() override;
    void Completed() override;

protected:
    TT_ProductTapTutorial(TutorialManager& manager, ProductMachineType machine, engine::Vector3 offset,
                          std::string_view text)
        : TreskTutorialBase(manager), _machine(machine), _offset(offset), _text(text) {}

private:
    ProductMachineType _machine;
    engine::Vector3 _offset;
    std::string_view _text;
};

}  // namespace Brimvale

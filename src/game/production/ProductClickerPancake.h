#pragma once
// ProductClickerPancake: the tap target of a pancake lane's slot. A pancake goes to a plate
// only as a complete dish: the plate controller must find an empty pancake plate and an
// unreserved open order whose recipe is exactly the lane's ingredients (which it reserves).
// On landing the counter slot's price becomes the pancake's own price (machine price plus
// every topping) and the lane's ingredient list is emptied. The toppings are children of
// the pancake and travel with it. Needs what ProductClicker needs, plus the lane.

#include "src/game/production/ProductClicker.h"

namespace Brimvale {

class ProductClickerPancake : public ProductClicker {
public:
    void ClickDetected() override;
    void OnClickedPancake();
};

}  // namespace Brimvale

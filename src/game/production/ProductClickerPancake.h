#pragma once
// ProductClickerPancake: the tap target of a lane's slot on a machine with lanes (the
// griddle, the grill, the fryer). A product goes to a plate only as a complete dish: the
// plate controller must find an empty plate of the machine's kind and an unreserved open
// order whose recipe is exactly the lane's ingredients (which it reserves). On landing the
// counter slot's price becomes the product's own price (machine price plus every topping)
// and the lane's ingredient list is emptied. The toppings are children of the product and
// travel with it. A burnt product is thrown away instead. Needs what ProductClicker needs,
// plus the lane.

#include "src/game/production/ProductClicker.h"

namespace Brimvale {

class ProductClickerPancake : public ProductClicker {
public:
    void ClickDetected() override;
    void OnClickedPancake();
};

}  // namespace Brimvale

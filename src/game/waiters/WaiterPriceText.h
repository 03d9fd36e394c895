#pragma once
// WaiterPriceText: the price label above a waiter's head while it carries a plate to a
// guest — the coin sprite and the plate's price without decimals, on a tag of its own
// (badge) so that it never reads as gold just earned. Lives on a child of the waiter;
// needs a rich-text label (priceText) that knows the "<sprite=0>" tag. The badge, when
// the template has one, shows exactly while a price does.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class WaiterPriceText : public engine::Component {
public:
    static constexpr const char* kPriceFormat = "<sprite=0>{0:f0}";

    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> badge;

    // Shows the price and turns the label to face the play camera.
    void SetPrice(float price);
    void ClosePriceText();

    static void Describe(engine::Fields<WaiterPriceText>& f);
    void Validate(engine::ValidationContext& context) const;
};

}  // namespace Brimvale

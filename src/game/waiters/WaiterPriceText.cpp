#include "src/game/waiters/WaiterPriceText.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/math/NumberFormat.h"

namespace Brimvale {

namespace {
// The play camera looks down on the café at this angle; the label turns to meet it.
const engine::Vector3 kFacingCamera{-33.0f, 180.0f, 0.0f};
}  // namespace

void WaiterPriceText::SetPrice(float price) {
    priceText->SetText(engine::Format(kPriceFormat, price));
    priceText->transform().SetEulerAnglesWorld(kFacingCamera);
    if (engine::GameObject* tag = badge.Get()) tag->SetActive(true);
}

void WaiterPriceText::ClosePriceText() {
    priceText->SetText("");
    if (engine::GameObject* tag = badge.Get()) tag->SetActive(false);
}

void WaiterPriceText::Validate(engine::ValidationContext& context) const {
    if (!priceText) context.Error("/priceText", "a waiter's price text needs its label");
}

void WaiterPriceText::Describe(engine::Fields<WaiterPriceText>& f) {
    f("priceText", &WaiterPriceText::priceText);
    f("badge", &WaiterPriceText::badge);
}

}  // namespace Brimvale

/*
 * Fills one shop row from a decoration and two flags. Show may run repeatedly on the same row, and
 * each call sets every element anew, so nothing carries over from the call before. The row keeps a
 * pointer to the decoration, not a copy, so the decoration must outlive it; DecorationShopPanel
 * reads it back to refresh the row.
 */
#include "src/ui/DecorationShopItem.h"

#include "engine/assets/Fields.h"
#include "engine/math/NumberFormat.h"
#include "src/game/decor/DecorationSO.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void DecorationShopItem::Show(const DecorationSO& decoration, bool owned, bool affordable) {
    _decoration = &decoration;
    (*iconImage).sprite = decoration.icon;
    titleText->SetText(decoration.title);
    effectText->SetText(decoration.WhatItDoes());
    // Button and mark exclude each other; an owned row still gets its price and interactable
    // state, on a hidden button.
    buyButton->gameObject().SetActive(!owned);
    ownedMark->SetActive(owned);
    buyButton->interactable = affordable;
    priceText->SetText(engine::Format("<sprite=0>{0:f0}", decoration.price));
    priceText->SetColor(affordable ? enoughGoldColor : notEnoughGoldColor);
}

void DecorationShopItem::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "a decoration shop row",
                    {{"/iconImage", !iconImage.IsEmpty()},
                     {"/titleText", !titleText.IsEmpty()},
                     {"/effectText", !effectText.IsEmpty()},
                     {"/buyButton", !buyButton.IsEmpty()},
                     {"/priceText", !priceText.IsEmpty()},
                     {"/ownedMark", !ownedMark.IsEmpty()}});
}

void DecorationShopItem::Describe(engine::Fields<DecorationShopItem>& f) {
    using I = DecorationShopItem;
    f("iconImage", &I::iconImage);
    f("titleText", &I::titleText);
    f("effectText", &I::effectText);
    f("buyButton", &I::buyButton);
    f("priceText", &I::priceText);
    f("ownedMark", &I::ownedMark);
    f("enoughGoldColor", &I::enoughGoldColor);
    f("notEnoughGoldColor", &I::notEnoughGoldColor);
}

}  // namespace Brimvale

/*
 * Polls a currency and rewrites the label when the balance differs from the one displayed. Awake
 * writes the label outright; OnEnable and Update go through FollowValue, which compares against
 * the value UpdateCoinText stored.
 */
#include "src/ui/CurrencyPopup.h"

#include "engine/assets/Fields.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/math/NumberFormat.h"
#include "src/ui/UiValidation.h"

namespace GameAssets::Scripts::UI {

void CurrencyPopup::Awake() {
    // Not FollowValue: a balance of 0 would match the initial _shownValue and leave the label's
    // authored text standing.
    UpdateCoinText();
}

const CurrencySO& CurrencyPopup::Currency() const {
    BRIMVALE_CHECK(currency, "the currency counter '" + gameObject().Name() + "' has no currency");
    return *currency;
}

void CurrencyPopup::UpdateCoinText() {
    _shownValue = Currency().Value();
    currencyText->SetText(engine::Format("{0}", _shownValue));
}

void CurrencyPopup::FollowValue() {
    if (Currency().Value() != _shownValue) UpdateCoinText();
}

void CurrencyPopup::Validate(engine::ValidationContext& context) const {
    Brimvale::RequireElements(
        context, "the currency counter",
        {{"/currency", currency != nullptr}, {"/currencyText", !currencyText.IsEmpty()}});
}

void CurrencyPopup::Describe(engine::Fields<CurrencyPopup>& f) {
    f("currency", &CurrencyPopup::currency);
    f("currencyText", &CurrencyPopup::currencyText);
}

}  // namespace GameAssets::Scripts::UI

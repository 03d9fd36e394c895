#pragma once
// CurrencyPopup: a counter that shows a currency's balance and follows it — the value is
// looked at every frame and the label rewritten only when it changed. A popup shown again
// after being hidden catches up at once. Needs a CurrencySO and the save it reads.
// Kept for content written to the design's type list: the game's own content uses none.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "src/ui/CurrencySO.h"

namespace GameAssets::Scripts::UI {

class CurrencyPopup : public engine::Component {
public:
    const CurrencySO* currency = nullptr;
    engine::Ref<engine::Text> currencyText;

    void UpdateCoinText();

    static void Describe(engine::Fields<CurrencyPopup>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;
    void OnEnable() override { FollowValue(); }
    void Update() override { FollowValue(); }

private:
    void FollowValue();
    const CurrencySO& Currency() const;

    int _shownValue = 0;
};

}  // namespace GameAssets::Scripts::UI

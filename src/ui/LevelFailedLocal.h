#pragma once
// LevelFailedLocal: the panel shown when time runs out short of the target — restart, or
// buy 60 s more for 100 gold. It tells how far the attempt came ("Earned 180/250") and the
// saved gold, so the player can see whether the price is within reach; the gold follows
// every change while the panel shows, so it includes what the failed attempt has just been
// paid. Restart gives back what the attempt spent on the board (LevelManager::RestartLevel). The purchase
// goes through only with at least 100 gold saved; otherwise the press does nothing and the price label shows
// in its not-enough colour. The extra-time button is offered while the level's customer spawner has not been
// given extra customers. Listeners live while the panel is shown. Needs the LevelManager with a current
// level.

#include "engine/assets/FieldsFwd.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/ShownPanel.h"

namespace Brimvale {

class LevelFailedLocal : public ShownPanel {
public:
    static constexpr float kExtraTimePrice = 100.0f;
    static constexpr const char* kEarnedFormat = "Earned {0:f0}/{1:f0}";
    static constexpr const char* kBalanceFormat = "Your gold: {0:f0}<sprite=0>";

    engine::Ref<engine::Button> restartLevelButton;
    engine::Ref<engine::Button> extraCustomerButton;
    engine::Ref<engine::Text> extraCustomerText;
    engine::Ref<engine::Text> earnedText;
    engine::Ref<engine::Text> balanceText;
    engine::Color extraCustomerEnoughColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color extraCustomerNotEnoughColor{1.0f, 0.4f, 0.4f, 1.0f};

    void AddExtraCustomer();

    static void Describe(engine::Fields<LevelFailedLocal>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The saved gold and whether it covers the extra time.
    void ShowBalance();

    engine::ScopedConnection _goldChanged;
};

}  // namespace Brimvale

#pragma once
// LevelCompletedLocal: the panel shown 3 s after a win — the reward as "+50", the next
// button, and the gift cycle: a bar of how far the wins have come towards the next gift
// (winCountToGiftPanel wins per gift) and, at the cycle's last win, the button that opens
// the gift popup. It reads the saved level number, which the win has already advanced.
// Listeners live while the panel is shown. Needs the LevelManager with a current level.

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/LevelCompletedFillBar.h"

namespace Brimvale {

class LevelCompletedLocal : public engine::Component {
public:
    int winCountToGiftPanel = 10;
    engine::Ref<engine::Text> levelCompletedGoldText;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> getPresidentButton;
    engine::Ref<LevelCompletedFillBar> levelCompletedFillBar;

    void OpenPresidentPanel();

    static void Describe(engine::Fields<LevelCompletedLocal>& f) {
        using P = LevelCompletedLocal;
        f("winCountToGiftPanel", &P::winCountToGiftPanel);
        f("levelCompletedGoldText", &P::levelCompletedGoldText);
        f("nextLevelButton", &P::nextLevelButton);
        f("getPresidentButton", &P::getPresidentButton);
        f("levelCompletedFillBar", &P::levelCompletedFillBar);
    }
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::ScopedConnection> clicks_;
};

}  // namespace Brimvale

#pragma once
// UpgradePanelLocal: the screen panel of the upgrade phase — the player's gold, the create
// button with the price of the next offer (its texts coloured by whether the gold covers
// it) and the start button that ends the phase. It listens to the buttons and to the level
// manager's board and gold events only while it is shown; the level lifecycle shows it
// afresh for every board level, so each run subscribes to that run's board. Decorate opens the
// decoration shop of the level's stage over the board (not while the first board's lesson
// runs: it leads the new player to the pieces). Needs the LevelManager with a current level.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class UpgradePanelLocal : public engine::Component {
public:
    engine::Ref<engine::Text> rerollButtonText;
    engine::Ref<engine::Text> rerollMoneyButtonText;
    engine::Ref<engine::Text> upgradeMoneyText;
    engine::Ref<engine::Button> createButton;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> decorateButton;
    engine::Color enoughMoneyColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color notEnoughMoneyColor{1.0f, 0.4f, 0.4f, 1.0f};

    // The create button always reads "Reroll": the phase start makes the first offer itself.
    void UpdateCreateButtonText();
    void UpgradeRemainMoneyText();
    void StartButtonPressed();
    void DecoratePressed();

    static void Describe(engine::Fields<UpgradePanelLocal>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The six listeners of one showing. Held as connections because the create button's
    // listener belongs to the board of the level shown, which a new level replaces.
    std::vector<engine::ScopedConnection> _listeners;
};

}  // namespace Brimvale

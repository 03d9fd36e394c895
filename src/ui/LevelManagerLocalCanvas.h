#pragma once
// LevelManagerLocalCanvas: the level canvas's panels, switched on and off at once by the
// level lifecycle. Each panel sets itself up when it becomes active.

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Brimvale {

class LevelManager;

class LevelManagerLocalCanvas : public engine::Component {
public:
    engine::Ref<engine::GameObject> upgradePanel;
    engine::Ref<engine::GameObject> inGamePanel;
    engine::Ref<engine::GameObject> screenSpaceTextPanel;
    engine::Ref<engine::GameObject> levelCompletePanel;
    engine::Ref<engine::GameObject> levelFailedPanel;
    engine::Ref<engine::GameObject> giftPanel;
    engine::Ref<engine::GameObject> settingsPanel;

    LevelManager& levelManager();

    void EnableDisableUpgradePanel(bool enable) { Switch(upgradePanel, enable); }
    void EnableDisableInGamePanel(bool enable) { Switch(inGamePanel, enable); }
    void EnableDisableLevelCompletePanel(bool enable) { Switch(levelCompletePanel, enable); }
    void EnableDisableLevelFailedPanel(bool enable) { Switch(levelFailedPanel, enable); }
    void EnableDisableGiftPanel(bool enable) { Switch(giftPanel, enable); }
    void EnableDisableScreenSpacePanel(bool enable) { Switch(screenSpaceTextPanel, enable); }
    void EnableDisableSettingsPanel(bool enable) { Switch(settingsPanel, enable); }

    static void Describe(engine::Fields<LevelManagerLocalCanvas>& f) {
        using C = LevelManagerLocalCanvas;
        f("upgradePanel", &C::upgradePanel);
        f("inGamePanel", &C::inGamePanel);
        f("screenSpaceTextPanel", &C::screenSpaceTextPanel);
        f("levelCompletePanel", &C::levelCompletePanel);
        f("levelFailedPanel", &C::levelFailedPanel);
        f("giftPanel", &C::giftPanel);
        f("settingsPanel", &C::settingsPanel);
    }
    void Validate(engine::ValidationContext& context) const;

private:
    static void Switch(const engine::Ref<engine::GameObject>& panel, bool enable);
    engine::Ref<LevelManager> levelManager_;
};

}  // namespace Brimvale

#pragma once
// LevelManagerLocalCanvas: the level canvas's panels, switched on and off at once by the
// level lifecycle: the canvas listens to the level manager's moments (from its Awake on) and
// switches what each moment needs. Each panel sets itself up when it becomes active and lets
// go of its listeners when it becomes inactive. The in-game and screen-space panels are held by their
// components, which other parts of the game call (floating texts, the HUD, the gift
// popup's shower); the others by their objects. The level map and the decoration shop show over
// whatever is up; a new level's load closes them, and a saved level whose stage is closed opens
// the map alone.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "src/ui/DecorationShopPanel.h"
#include "src/ui/InGamePanelLocal.h"
#include "src/ui/LevelMapPanel.h"
#include "src/ui/PresentPanel.h"
#include "src/ui/ScreenSpaceTextPanel.h"

namespace Brimvale {

class LevelManager;

class LevelManagerLocalCanvas : public engine::Component {
public:
    engine::Ref<engine::GameObject> upgradePanel;
    engine::Ref<InGamePanelLocal> inGamePanel;
    engine::Ref<ScreenSpaceTextPanel> screenSpaceTextPanel;
    engine::Ref<engine::GameObject> levelCompletePanel;
    engine::Ref<engine::GameObject> levelFailedPanel;
    engine::Ref<PresentPanel> giftPanel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<LevelMapPanel> mapPanel;
    engine::Ref<DecorationShopPanel> shopPanel;

    LevelManager& levelManager();

    void EnableDisableUpgradePanel(bool enable) { Switch(upgradePanel.Get(), enable); }
    void EnableDisableInGamePanel(bool enable) { Switch(ObjectOf(inGamePanel), enable); }
    void EnableDisableLevelCompletePanel(bool enable) { Switch(levelCompletePanel.Get(), enable); }
    void EnableDisableLevelFailedPanel(bool enable) { Switch(levelFailedPanel.Get(), enable); }
    void EnableDisableGiftPanel(bool enable) { Switch(ObjectOf(giftPanel), enable); }
    void EnableDisableScreenSpacePanel(bool enable) { Switch(ObjectOf(screenSpaceTextPanel), enable); }
    void EnableDisableSettingsPanel(bool enable) { Switch(settingsPanel.Get(), enable); }
    void EnableDisableMapPanel(bool enable) { Switch(ObjectOf(mapPanel), enable); }
    void EnableDisableShopPanel(bool enable) { Switch(ObjectOf(shopPanel), enable); }
    // The map or the shop shows over everything else.
    bool MapOrShopShown() const;

    static void Describe(engine::Fields<LevelManagerLocalCanvas>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;

private:
    template <class Panel>
    static engine::GameObject* ObjectOf(const engine::Ref<Panel>& panel) {
        Panel* component = panel.Get();
        return component ? &component->gameObject() : nullptr;
    }
    static void Switch(engine::GameObject* panel, bool enable);
    engine::Ref<LevelManager> _levelManager;
    engine::ScopedConnection _levelMoments;
    engine::ScopedConnection _floatingTexts;
};

}  // namespace Brimvale

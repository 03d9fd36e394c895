#pragma once
// InGamePanelLocal: the heads-up display while a level plays — level number, time left as
// "mm:ss", the gold earned over the target with a progress bar, the combo bar and the
// settings button, which the back key (Escape, the phone's back button) also presses, and three
// small stars beside the timer: lit while the time left still earns them (LevelStars); it
// opens the settings popup only while the level is in play (its timer runs). It listens to
// the level manager's gold events, the current level's combo and its button only while it
// is shown, so showing it again (failure, then extra time) never doubles a listener. Needs
// the LevelManager with a current level.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/game/flow/ComboBar.h"

namespace Brimvale {

class LevelComboMechanic;
class LevelManager;

class InGamePanelLocal : public engine::Component {
public:
    engine::Ref<engine::Text> remainTimeText;
    engine::Ref<engine::Text> remainGoldText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<ComboBar> comboBar;
    engine::Ref<engine::Image> fillImageGold;
    engine::Ref<engine::Button> settingsButton;
    std::vector<engine::Ref<engine::Image>> starImages;
    engine::Color starLitColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color starOutColor{0.45f, 0.4f, 0.38f, 0.35f};
    float _remainTime = 0.0f;

    // Both refresh the gold label and bar; a customer's payment also gives the counter a
    // small punch. The arguments are not otherwise used.
    void UpdateGoldUI();
    void UpdateGoldUI(float amount, engine::Transform* customerTransform);
    void UpdateComboState(bool active);
    void OpenSettingsPanel();
    // The stars the level would give if won now.
    int StarsNow() const;

    static void Describe(engine::Fields<InGamePanelLocal>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // What the panel subscribed to: the level may be replaced while the panel is shown, and
    // each listener must come off the event it went on.
    engine::Ref<LevelManager> _subscribedManager;
    engine::Ref<LevelComboMechanic> _subscribedCombo;
    // The whole seconds the timer label shows, so it is formatted only when they change.
    int _shownSeconds = -1;
};

}  // namespace Brimvale

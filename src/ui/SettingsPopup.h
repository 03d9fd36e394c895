#pragma once
// SettingsPopup: the popup the "II" button (and the back key) opens during play — Restart,
// Continue, and the sound and vibration switches (SoundMuteButton, VibrationButton, which
// look after themselves). Each button gives the popups' press feedback and acts when its
// punch ends: Restart refunds the gold spent on this attempt's board and restarts the level
// (LevelManager::RestartButtonClicked), then closes the popup; Continue closes it. The back
// key (Escape, the phone's back button) that did not just open it presses Continue. Map opens
// the level map over the popup (the café stays paused beneath; the map's Back comes back here,
// its Play leaves the attempt); the back key is the map's while the map shows.
//
// While it is shown the café is paused: game time stands still (level timer, patience,
// movement, production), and runs again when it closes. The popup's own animations run on
// unscaled time. Needs LevelManager and the buttons' objects, each with a Button.

#include <cstdint>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "src/ui/PanelBase.h"

namespace Brimvale {

class SettingsPopup : public PanelBase {
public:
    SettingsPopup() : PanelBase(PanelType::Settings) {}
    SettingsPopup(const SettingsPopup&) = default;

    engine::Ref<engine::GameObject> restartButton;
    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<engine::GameObject> mapButton;

    void RestartClicked();
    void ContinueClicked();
    void MapClicked();

    static void Describe(engine::Fields<SettingsPopup>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Close();

    std::vector<engine::ScopedConnection> _clicks;
    std::int64_t _openedFrame = -1;
};

}  // namespace Brimvale

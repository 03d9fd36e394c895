/*
 * Stops game time while the popup is shown and turns its buttons and the back key into actions.
 * OnEnable sets the time scale to 0 and connects the buttons; OnDisable undoes both, so whatever
 * hides the popup also resumes the game. Restart and Continue end in Close, which only deactivates
 * the object and leaves the rest to OnDisable. Map leaves the popup active, so time stays stopped
 * beneath it.
 */
#include "src/ui/SettingsPopup.h"

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/ButtonFeedback.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void SettingsPopup::OnEnable() {
    // Remembered for Update: opened on frame 120, the popup ignores Escape on 120 and listens from
    // 121.
    _openedFrame = time().FrameCount();
    scene().time().SetTimeScale(0.0f);
    for (const auto& [object, handler] : {std::pair{restartButton, &SettingsPopup::RestartClicked},
                                          std::pair{continueButton, &SettingsPopup::ContinueClicked},
                                          std::pair{mapButton, &SettingsPopup::MapClicked}})
        _clicks.emplace_back((*object).GetComponent<engine::Button>()->onClick.Add(this, handler));
}

void SettingsPopup::OnDisable() {
    _clicks.clear();
    scene().time().SetTimeScale(1.0f);
}

void SettingsPopup::Update() {
    // The key press that opened the popup is not also the one that closes it; over it, the
    // map takes the key.
    if (time().FrameCount() == _openedFrame ||
        LevelManager::Require().GetLevelManagerLocalCanvas().MapOrShopShown())
        return;
    // Goes through the button's handler, so the key gives the same press feedback as a tap.
    // Nothing in Update depends on elapsed time, so the key is read with the time scale at 0.
    if (scene().System<engine::Input>().GetKeyDown(engine::KeyCode::Escape)) ContinueClicked();
}

void SettingsPopup::MapClicked() {
    GiveButtonFeedback((*mapButton).transform(), [] {
        LevelManager::Require().GetLevelManagerLocalCanvas().EnableDisableMapPanel(true);
    });
}

void SettingsPopup::RestartClicked() {
    GiveButtonFeedback((*restartButton).transform(), [this] {
        LevelManager::Require().RestartButtonClicked();
        // A level without the board leaves the popup as it was; the new attempt should not
        // start paused behind it.
        Close();
    });
}

void SettingsPopup::ContinueClicked() {
    GiveButtonFeedback((*continueButton).transform(), [this] { Close(); });
}

void SettingsPopup::Close() {
    gameObject().SetActive(false);
}

void SettingsPopup::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the settings popup",
                    {{"/restartButton", !restartButton.IsEmpty()},
                     {"/continueButton", !continueButton.IsEmpty()},
                     {"/mapButton", !mapButton.IsEmpty()}});
    // An empty reference is passed over here because the check above covers it. This loop looks
    // for objects that are set but carry no Button, which OnEnable dereferences without a test.
    for (const auto& [pointer, object] :
         {std::pair{"/restartButton", restartButton}, std::pair{"/continueButton", continueButton},
          std::pair{"/mapButton", mapButton}})
        if (const engine::GameObject* button = object.Get();
            button && !button->GetComponent<engine::Button>())
            context.Error(pointer, "needs a Button on its object");
}

void SettingsPopup::Describe(engine::Fields<SettingsPopup>& f) {
    f("restartButton", &SettingsPopup::restartButton);
    f("continueButton", &SettingsPopup::continueButton);
    f("mapButton", &SettingsPopup::mapButton);
}

}  // namespace Brimvale

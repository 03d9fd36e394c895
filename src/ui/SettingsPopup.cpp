#include "src/ui/SettingsPopup.h"

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/ButtonFeedback.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void SettingsPopup::OnEnable() {
    _openedFrame = time().FrameCount();
    scene().time().SetTimeScale(0.0f);
    for (const auto& [object, handler] : {std::pair{restartButton, &SettingsPopup::RestartClicked},
                                          std::pair{continueButton, &SettingsPopup::ContinueClicked}})
        _clicks.emplace_back((*object).GetComponent<engine::Button>()->onClick.Add(this, handler));
}

void SettingsPopup::OnDisable() {
    _clicks.clear();
    scene().time().SetTimeScale(1.0f);
}

void SettingsPopup::Update() {
    // The key press that opened the popup is not also the one that closes it.
    if (time().FrameCount() != _openedFrame &&
        scene().System<engine::Input>().GetKeyDown(engine::KeyCode::Escape))
        ContinueClicked();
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
    RequireElements(
        context, "the settings popup",
        {{"/restartButton", !restartButton.IsEmpty()}, {"/continueButton", !continueButton.IsEmpty()}});
    for (const auto& [pointer, object] :
         {std::pair{"/restartButton", restartButton}, std::pair{"/continueButton", continueButton}})
        if (const engine::GameObject* button = object.Get();
            button && !button->GetComponent<engine::Button>())
            context.Error(pointer, "needs a Button on its object");
}

void SettingsPopup::Describe(engine::Fields<SettingsPopup>& f) {
    f("restartButton", &SettingsPopup::restartButton);
    f("continueButton", &SettingsPopup::continueButton);
}

}  // namespace Brimvale

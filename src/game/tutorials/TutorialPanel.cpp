/*
 * Two events feed one flag. The first-tutorial event sets thisTutorialLevel, and the game-start
 * event reads it to decide whether content appears, so a game start raised before the tutorial
 * event shows nothing. Within this code only Awake clears the flag, and OnDestroy removes the same
 * pair of listeners that Awake added.
 */
#include "src/game/tutorials/TutorialPanel.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void TutorialPanel::Awake() {
    thisTutorialLevel = false;
    if (engine::GameObject* shown = content.Get()) shown->SetActive(false);
    if (onFirstTutorialShowed) onFirstTutorialShowed->AddListener(this, &TutorialPanel::FirstTutorialShowed);
    if (onGameStart) onGameStart->AddListener(this, &TutorialPanel::GameStarted);
}

void TutorialPanel::OnDestroy() {
    if (onFirstTutorialShowed)
        onFirstTutorialShowed->RemoveListener(this, &TutorialPanel::FirstTutorialShowed);
    if (onGameStart) onGameStart->RemoveListener(this, &TutorialPanel::GameStarted);
}

void TutorialPanel::FirstTutorialShowed() {
    thisTutorialLevel = true;
}

void TutorialPanel::GameStarted() {
    if (!thisTutorialLevel) return;
    engine::GameObject* shown = content.Get();
    if (!shown) return;
    shown->SetActive(true);
    // Timed on the panel, so it is not cut short by the content's own object going inactive.
    Invoke(skipTutorialDuration, [this] {
        // The reference is resolved again instead of capturing the pointer from above, as the
        // content may be gone by the time the delay ends.
        if (engine::GameObject* still = content.Get()) still->SetActive(false);
    });
}

void TutorialPanel::Describe(engine::Fields<TutorialPanel>& f) {
    f("skipTutorialDuration", &TutorialPanel::skipTutorialDuration);
    f("content", &TutorialPanel::content);
    f("onGameStart", &TutorialPanel::onGameStart);
    f("onFirstTutorialShowed", &TutorialPanel::onFirstTutorialShowed);
}

}  // namespace Brimvale

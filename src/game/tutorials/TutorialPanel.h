#pragma once
// TutorialPanel: a small overlay shown for a moment when a game starts in a level where a
// first tutorial was shown. Driven by two event assets that scenes raise (the café's own
// code raises neither): onFirstTutorialShowed marks the level, onGameStart then shows the
// content for skipTutorialDuration seconds. Listens for as long as its object lives.
// Kept for content written to the design's type list: the game's own content uses none.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/core/GameEventSO.h"

namespace Brimvale {

class TutorialPanel : public engine::Component {
public:
    float skipTutorialDuration = 1.0f;
    engine::Ref<engine::GameObject> content;
    const GameEventSO* onGameStart = nullptr;
    const GameEventSO* onFirstTutorialShowed = nullptr;
    bool thisTutorialLevel = false;

    static void Describe(engine::Fields<TutorialPanel>& f);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FirstTutorialShowed();
    void GameStarted();
};

}  // namespace Brimvale

#pragma once
// HudWorld: the real game scene for tests of the level canvas — start a level from a saved
// level number, reach its panels, and press buttons the way a player does: a mouse press and
// release at the button's centre, so a button hidden or covered by something else is not hit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HapticsSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/RecordingHapticsBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "tests/common/GameWorld.h"
#include "tests/common/TutorialsSeen.h"

namespace Brimvale::hud_test {

struct HudWorld : ::testing::Test {
    testing_support::GameWorld world;

    LevelManager& Manager() { return LevelManager::Require(); }
    Level& Current() { return *Manager().currentLevel; }
    LevelComboMechanic& Combo() { return Current().GetLevelComboMechanic(); }
    LevelManagerLocalCanvas& Canvas() { return Manager().GetLevelManagerLocalCanvas(); }

    // Builds the scene at the saved level and plays until the level's timer runs, through
    // the board and the camera flight when the level has them, as a player who has seen
    // the tutorials (one would hold the clock) and won a first board.
    void Play(int savedLevel = 0) {
        SaveLoadManager::SetLevel(savedLevel);
        testing_support::MarkTutorialsSeen();
        testing_support::MarkFirstBoardDone();
        world.BuildGameScene();
        world.Step();
        if (!Current().levelOptions.skipUpgradePart) Manager().SkipUpgradeSelectedPhase();
        world.Seconds(1.2f);
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    }
    // A level that neither wins nor ends by itself while a test looks at it.
    void HoldTheLevel() {
        Current().levelOptions.goldTarget = 100000.0f;
        Current()._remainTime = 1000.0f;
    }

    engine::RecordingAudioBackend& Audio() {
        return static_cast<engine::RecordingAudioBackend&>(
            world.scene().System<engine::AudioSystem>().Backend());
    }
    // The sounds of every play so far, in order (a variant take counts as its sound).
    std::vector<std::string> PlayedClips() { return world.PlayedSounds(); }
    std::size_t Vibrations() {
        return static_cast<engine::RecordingHapticsBackend&>(
                   world.scene().System<engine::HapticsSystem>().Backend())
            .Events()
            .size();
    }

    void Tap(const engine::Button& button) {
        const engine::Vector2 centre = button.GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        engine::Input& input = world.scene().System<engine::Input>();
        input.InjectPointerDown(0, centre);
        input.InjectPointerUp(0, centre);
        world.Step(2);  // the press and the release land on frames of their own
    }
};

inline bool Shown(const engine::GameObject& object) {
    return object.ActiveInHierarchy();
}
inline bool Shown(const engine::Component& component) {
    return component.gameObject().ActiveInHierarchy();
}

}  // namespace Brimvale::hud_test

#pragma once
// BoardWorld: the real game stopped in the upgrade phase of the first board level, with
// the player's hand on the mouse: drags go through the scene's Input and the finger
// tracker exactly as a player's do, from where a piece shows on screen to where a cell
// shows.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUpSO.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/upgrades/SlotCreator.h"
#include "tests/common/GameWorld.h"

namespace Brimvale::board_test {

struct BoardWorld : ::testing::Test {
    BoardWorld() = default;
    // For tests that change the authored board level (its prices, its offers).
    explicit BoardWorld(testing_support::GameWorld::OwnContent own) : world(own) {}

    testing_support::GameWorld world;
    bool _built = false;

    LevelManager& Manager() { return LevelManager::Require(); }
    Level& Current() { return *Manager().currentLevel; }
    PowerUpController& Board() { return *Current().powerUpController; }
    SlotCreator& Grid() { return Current().SlotCreator(); }
    Slot& Cell(int index) { return Grid().GetSlotByIndex(index); }
    PowerUps& Offered(std::size_t place) { return *Board().powerUpPositions.at(place).boundedPowerUp; }
    const PowerUpSO& Definition(int id) { return *GameDataManager::Instance()->GetPowerUpById(id); }
    PowerUps* OnCell(int index) { return dynamic_cast<PowerUps*>(Cell(index).CurrentItem()); }
    float Gold() { return SaveLoadManager::GetMoney(-1.0f); }

    // The first board level in its upgrade phase, with this much gold and, if given, this
    // board save. Played as a later level (saved index kPastTheFirstBoards), so that the
    // new player's first board tutorial stays out of the board's own tests. Called again,
    // it starts the next run of the level in the same scene, as the game does between
    // attempts.
    static constexpr int kPastTheFirstBoards = 3;
    void OpenBoard(float gold, std::optional<std::string> savedBoard = std::nullopt) {
        SaveLoadManager::SetLevel(kPastTheFirstBoards);
        SaveLoadManager::SetMoney(gold);
        if (savedBoard) engine::PlayerPrefs::SetString(PowerUpController::SaveKey, *savedBoard);
        if (!_built) {
            world.BuildGameScene();
            engine::GameObject* boardLevel = world.content().Template("levels/level_03");
            if (!boardLevel || !boardLevel->GetComponent<Level>())
                throw std::runtime_error("no board level template");
            LevelManager::Instance()->levels = {boardLevel->GetComponent<Level>()};
            _built = true;
            world.Step(2);  // the entry runs, then pieces and cells take their start poses
        } else {
            NextRun();
        }
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeSelectPhase);
    }
    // The level loaded afresh from the save, the previous attempt gone.
    void NextRun() {
        Manager().StartGame();
        world.Step(2);
    }

    engine::Camera& Camera() { return *engine::Camera::Main(world.scene()); }
    engine::Vector2 ScreenOf(engine::Vector3 _world) {
        return engine::Vector2(Camera().WorldToScreenPoint(_world));
    }
    engine::Vector2 ScreenOf(const Draggable& piece) { return ScreenOf(piece.AnchorPosition()); }
    engine::Vector2 ScreenOf(const Slot& cell) { return ScreenOf(cell.transform().Position()); }

    // Mouse down at `from`, moved there in a few frames, released at `to`.
    void DragMouse(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        engine::Input& input = world.scene().System<engine::Input>();
        input.InjectPointerMove(from);
        input.InjectPointerDown(0, from);
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            input.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            world.Step();
        }
        input.InjectPointerUp(0, to);
        world.Step(2);
    }
    // Drags the piece and lets go with the pointer over the cell.
    void Drag(const PowerUps& piece, const Slot& cell) {
        const engine::Vector2 from = ScreenOf(piece);
        DragMouse(from, ScreenOf(cell));
    }
};

}  // namespace Brimvale::board_test

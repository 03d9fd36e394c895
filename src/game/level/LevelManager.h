#pragma once
// LevelManager: the spine of the game scene. It owns the level templates, creates the live
// level for the saved level number (destroying the previous attempt), walks it through its
// phases — loaded, upgrade board, camera flight, playing — and answers the end of play by
// crediting gold, saving the next level number and switching the panels.
//
//   Idle → LevelLoaded → UpgradeSelectPhase ─(start button)→ UpgradeToGameplayPhase
//        ─(1.05 s camera flight)→ LevelPlaying;   a level that skips the board goes from
//   UpgradeSelectPhase to LevelPlaying 0.2 s after loading. Won and failed are told by the
//   panel showing and the level's timer being off, not by a state of their own.
//
// A win keeps the level's stars when they beat its best (CampaignProgress), in the level end's
// transaction. A level finished before can be played again from the map (PlayFromMap): such a
// replay earns its gold and stars but pays no win bonus and leaves the saved level number
// where it is; it plays on the saved board, and Next after it goes back to the saved level.
// A saved level whose stage is not open yet (CampaignMap) is not loaded: the manager says so
// (StageLocked) and the map shows what opens it.
//
// Declared below the café's agents, which reach the manager; defined with the level flow
// (src/game/flow), which builds on them.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "src/core/SceneSingleton.h"
#include "src/game/level/CampaignOptions.h"
#include "src/game/level/EndlessRunOptions.h"
#include "src/game/orders/CustomerWaitTimeOptions.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Brimvale {

class CustomerController;
class Level;
class LevelManagerLocalCanvas;
class LevelUpgradeIcons;
class PowerUpController;

class LevelManager : public SceneSingleton<LevelManager> {
public:
    enum class LevelStates : int {
        Idle = 0,
        LevelLoaded = 1,
        UpgradeSelectPhase = 2,
        UpgradeToGameplayPhase = 3,
        LevelPlaying = 4,
    };

    // The moments of the level that the panels follow. The level canvas listens to them and
    // shows what each one needs (the tutorials hear BoardOpened too): the manager walks the
    // phases and never reaches into the panels.
    enum class LevelMoment : int {
        GameEntered,      // the game scene has started
        LevelLoaded,      // a new attempt's level is built
        BoardSkipped,     // the level opens without the upgrade board
        BoardOpened,      // the upgrade board phase starts
        BoardClosed,      // the start button was pressed; the camera flies to the café
        PlayStarted,      // the level's timer runs
        WinCelebrated,    // the win's celebration has played, kCompletedPanelDelay after the win
        LevelFailed,      // time ran out short of the target
        ExtraTimeBought,  // the failed attempt plays on for kExtraTime more seconds
        StageLocked,      // the saved level's stage is not open yet: nothing was loaded
    };

    // A text that floats over the café for a while (a payment over a guest, "+tip" over a
    // coin, "Not enough gold" over a board piece), at the screen point of a world position.
    struct FloatingText {
        std::string text;
        engine::Vector3 worldPosition{0.0f};
        float time = 1.0f;
    };

    static constexpr float kSkipBoardStartDelay = 0.2f;
    static constexpr float kCompletedPanelDelay = 3.0f;
    static constexpr float kExtraTime = 60.0f;

    // The manager, or a clear failure when the scene has none (a broken scene, not a state
    // gameplay can recover from).
    static LevelManager& Require();

    engine::Ref<engine::Camera> MainCamera;
    float playerStartMoney = 100.0f;
    // The game's broadcast, each raised by the one its type names: pieces bought or placed,
    // a guest paid (after the combo), gold changed (a tip or the saved balance), play
    // started, a guest left its seat, the level won.
    engine::OwnedEvent<PowerUpController> OnPowerUpStateChanged;
    engine::OwnedEvent<Level, float, engine::Transform*> OnGoldEarnedFromCustomer;
    engine::OwnedEvent<LevelManager> OnGoldEarned;
    engine::OwnedEvent<LevelManager> OnGameStarted;
    engine::OwnedEvent<CustomerController, bool> OnCustomerLeaving;
    engine::OwnedEvent<LevelManager, bool> OnLevelWon;
    std::vector<engine::Ref<Level>> levels;
    engine::Ref<Level> currentLevel;
    engine::Ref<engine::GameObject> confettiWin;
    // Patience and tips of every guest; each level's customer controller copies it when it starts.
    CustomerWaitTimeOptions customerWaitTimeOptions;
    // The levels that follow the list (EndlessRun).
    EndlessRunOptions endlessRun;
    // The stages the levels are grouped in and the rewards stars open.
    CampaignOptions campaign;

    // The canvas beside the manager, found on first use. Defined with the canvas
    // (src/ui/LevelManagerLocalCanvas.cpp): the panels build on the level flow, not the reverse.
    LevelManagerLocalCanvas& GetLevelManagerLocalCanvas();
    // Listens to the level's moments, in the order they happen; only the manager raises them.
    engine::Connection OnLevelMoment(std::function<void(LevelMoment)> listener) {
        return _levelMoment.Add(std::move(listener));
    }
    // Asks for a floating text; the level canvas shows it. The gameplay that asks sits below
    // the canvas, so it asks here. Throws when nothing would show it (no canvas beside the
    // manager): a text asked for is never dropped silently.
    void ShowFloatingText(const FloatingText& request);
    // How the level canvas answers, from its Awake on.
    engine::Connection OnFloatingText(std::function<void(const FloatingText&)> answer) {
        return _floatingText.Add(std::move(answer));
    }
    // The look of each power-up type on a board piece, beside the manager.
    LevelUpgradeIcons& GetLevelUpgradeIcons();
    int CurrentLevelStageIndex() const { return _currentLevelStageIndex; }
    // The level number being played: the saved one, or the one a replay plays.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    // The level being played is a replay of a finished one, started from the map.
    bool IsReplay() const { return _replaying; }
    LevelStates State() const { return _levelState; }
    // The template played at a level number: the list in order, then, once the number has
    // passed it, the endless run's (EndlessRun), or, without one, round the templates that
    // open with the board. The number itself never wraps.
    std::size_t TemplateIndexFor(int levelNumber) const;
    // For a save whose level number is lost (SaveLoadManager::ReadLevel), the level to play on
    // from: the first that shows the board at or past the lowest number the rest of the progress
    // allows, so that its win keeps the saved board (a board-skipping level's win writes an
    // empty one). Nothing when no level shows the board.
    std::optional<int> RecoveredLevelNumber() const;

    void InitManager();
    void StartGame();
    void LevelLoaded();
    void UpgradeSelectPhase();
    void SkipUpgradeSelectedPhase();
    void StartLevelPlayingState();
    void LevelCompleted();
    void LevelFailed();
    void AddExtraTimeState();
    void NextLevel();
    void RestartLevel();
    void RestartButtonClicked();
    // Plays a level chosen on the map: the saved level, or a finished one as a replay. An
    // attempt still under way is given up as a restart gives it up (its board spending back).
    // False, and nothing changes, when the map does not let that level be played now.
    bool PlayFromMap(int levelNumber);
    void MoneyAmountChanged(float amount);

    static void Describe(engine::Fields<LevelManager>& f);
    void Validate(engine::ValidationContext& context) const;

private:
    // A tip changes the gold the panels show as the manager's own changes do.
    friend class Level;
    void RaiseGoldEarned() { OnGoldEarned.Raise(); }

    // Whether the canvas sits beside the manager; defined with the canvas, as its getter is.
    bool HasLevelCanvas() const;

    engine::Event<LevelMoment> _levelMoment;
    engine::Event<const FloatingText&> _floatingText;
    // The delayed start of a level without the board, stopped when another level is loaded first
    // (two restarts in one frame), so that no level is started twice or after it is gone.
    engine::RoutineHandle _delayedStart;
    engine::Ref<LevelManagerLocalCanvas> _levelCanvas;
    engine::Ref<LevelUpgradeIcons> _levelUpgradeIcons;
    int _currentLevelIndex = 0;
    int _currentLevelStageIndex = 0;
    LevelStates _levelState = LevelStates::Idle;
    bool _replaying = false;
};

}  // namespace Brimvale

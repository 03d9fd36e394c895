#include "src/game/level/LevelManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "src/core/CampaignProgress.h"
#include "src/core/EventManager.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/decor/DecorationEffects.h"
#include "src/game/flow/CampaignMap.h"
#include "src/game/flow/EndlessRun.h"
#include "src/game/flow/LevelStars.h"
#include "src/game/level/Level.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/upgrades/LevelUpgradeIcons.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/waiters/WaiterController.h"
#include "src/services/CameraController.h"

namespace Brimvale {
namespace {

// The café cannot run without its camera or its event bus.
CameraController& Camera() {
    if (CameraController* camera = CameraController::Instance()) return *camera;
    BRIMVALE_CHECK(false, "the game scene has no CameraController");
}
void RaiseGameEvent(GameEventType type) {
    EventManager* bus = EventManager::Instance();
    BRIMVALE_CHECK(bus, "the game scene has no EventManager");
    bus->Raise(type);
}

}  // namespace

LevelManager& LevelManager::Require() {
    if (LevelManager* manager = Instance()) return *manager;
    BRIMVALE_CHECK(false, "the game scene has no LevelManager");
}

LevelUpgradeIcons& LevelManager::GetLevelUpgradeIcons() {
    if (!_levelUpgradeIcons) _levelUpgradeIcons = GetComponent<LevelUpgradeIcons>();
    BRIMVALE_CHECK(_levelUpgradeIcons, "the LevelManager's object has no LevelUpgradeIcons");
    return *_levelUpgradeIcons;
}

void LevelManager::InitManager() {
    SaveLoadManager::TrySetStartMoney(playerStartMoney);
    // A game closed or killed before its level was won left pieces no board save holds.
    PowerUpController::RefundUnsavedSpending();
    _levelMoment.Raise(LevelMoment::GameEntered);
    StartGame();
}

void LevelManager::StartGame() {
    if (!_replaying && !CampaignMap::Of(*this).IsPlayable(SaveLoadManager::GetLevel())) {
        _levelMoment.Raise(LevelMoment::StageLocked);
        return;
    }
    _levelState = LevelStates::LevelLoaded;
    LevelLoaded();
}

void LevelManager::LevelLoaded() {
    Camera().SetCameraToUpgradedPosition();
    StopRoutine(std::exchange(_delayedStart, {}));
    // A replay plays the level it was given; the saved number is the campaign's, not its.
    SavedLevel saved = _replaying ? SavedLevel{_currentLevelIndex, false} : SaveLoadManager::ReadLevel();
    if (saved.recovered) {
        if (const std::optional<int> number = RecoveredLevelNumber()) {
            engine::Log::Warning(fmt::format("the level number is recovered as {} (level {}, with the board)",
                                             *number, *number + 1));
            SaveLoadManager::SetLevel(*number);
            saved = {*number, false};
        }
    }
    _currentLevelIndex = saved.number;
    if (Level* previous = currentLevel.Get()) scene().Destroy(previous->gameObject());
    if (engine::GameObject* confetti = confettiWin.Get()) confetti->SetActive(false);
    RaiseGameEvent(GameEventType::LevelStart);

    currentLevel = &scene().Instantiate(*levels[TemplateIndexFor(_currentLevelIndex)], &transform());
    if (EndlessRun::Plays(*this, _currentLevelIndex))
        EndlessRun::Shape(*currentLevel, *this, _currentLevelIndex);
    if (_replaying) {
        // A replay's board sells at the campaign's prices: an early level is no cheaper shop.
        PowerUpController& board = *currentLevel->powerUpController;
        const Level& reached = *levels[TemplateIndexFor(SaveLoadManager::GetLevel())];
        board.piecePriceScale = std::max(board.piecePriceScale, reached.powerUpController->piecePriceScale);
    }

    _levelState = LevelStates::UpgradeSelectPhase;
    _currentLevelStageIndex = currentLevel->levelOptions.stageIndex;
    _levelMoment.Raise(LevelMoment::LevelLoaded);
    if (!currentLevel->levelOptions.skipUpgradePart) {
        UpgradeSelectPhase();
        return;
    }
    // Only the very first level starts the purse afresh: the campaign's second level skips the
    // board too, and its player must keep what the first one earned, as a replay of the first
    // must keep everything earned since. A level number the save does not give is no first
    // level, and the gold stays.
    if (_currentLevelIndex == 0 && !saved.recovered && !_replaying) SaveLoadManager::SetMoney(100.0f);
    Camera().SceneEditSetCameraGamePlayPosition();
    _levelMoment.Raise(LevelMoment::BoardSkipped);
    _delayedStart = Invoke(kSkipBoardStartDelay, [this] { StartLevelPlayingState(); });
}

std::optional<int> LevelManager::RecoveredLevelNumber() const {
    const auto firstBoard = std::find_if(levels.begin(), levels.end(), [](const engine::Ref<Level>& level) {
        return level && !level->levelOptions.skipUpgradePart;
    });
    if (firstBoard == levels.end()) return std::nullopt;
    const int first = static_cast<int>(firstBoard - levels.begin());
    // A piece on the saved board was placed on a board level the player has won since.
    int number = SaveLoadManager::SavedBoardHoldsAPiece() ? first + 1
                                                          : std::max(first, SaveLoadManager::kRecoveredLevel);
    // Past the list only board levels come again, so this ends.
    while (levels[TemplateIndexFor(number)]->levelOptions.skipUpgradePart) ++number;
    return number;
}

std::size_t LevelManager::TemplateIndexFor(int levelNumber) const {
    const int count = static_cast<int>(levels.size());
    if (levelNumber < count) return static_cast<std::size_t>(std::max(levelNumber, 0));
    if (EndlessRun::Plays(*this, levelNumber)) return EndlessRun::TemplateFor(*this, levelNumber);
    // Past the list, play only the board levels again: a board-skipping tutorial met a second
    // time would set the saved gold back to 100 and forget the board.
    std::vector<std::size_t> replayable;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (!levels[i]->levelOptions.skipUpgradePart) replayable.push_back(i);
    if (replayable.empty()) return static_cast<std::size_t>(levelNumber % count);
    return replayable[static_cast<std::size_t>(levelNumber - count) % replayable.size()];
}

void LevelManager::UpgradeSelectPhase() {
    currentLevel->powerUpController->InitController(false);
    _levelMoment.Raise(LevelMoment::BoardOpened);
}

void LevelManager::SkipUpgradeSelectedPhase() {
    _levelState = LevelStates::UpgradeToGameplayPhase;
    _levelMoment.Raise(LevelMoment::BoardClosed);
    currentLevel->powerUpController->ApplyEffect();
    Camera().SetCameraToPlayPosition([this] { StartLevelPlayingState(); });
}

void LevelManager::StartLevelPlayingState() {
    _levelState = LevelStates::LevelPlaying;
    Level& level = *currentLevel;
    // The café's decorations, before the guests and waiters that feel them arrive.
    DecorationEffects::Owned().ApplyTo(level);
    level.EnabledTimer = true;
    level.waiterController->StartWaiters();
    level.customerController->StartSpawnCustomers();
    level.productMachinesController->InitMachines();
    _levelMoment.Raise(LevelMoment::PlayStarted);
    OnGameStarted.Raise();
}

void LevelManager::LevelCompleted() {
    if (engine::GameObject* confetti = confettiWin.Get()) confetti->SetActive(true);
    OnLevelWon.Raise(true);
    Invoke(kCompletedPanelDelay, [this] { _levelMoment.Raise(LevelMoment::WinCelebrated); });
    CampaignProgress::RecordStars(_currentLevelIndex, LevelStars::Of(*currentLevel));
    // A replay pays as the completed panel shows it; only the campaign's level number stays.
    SaveLoadManager::IncreaseMoney(currentLevel->levelOptions.levelCompletedGold);
    RaiseGameEvent(GameEventType::LevelCompleted);
    if (_replaying) return;
    ++_currentLevelIndex;
    SaveLoadManager::SetLevel(_currentLevelIndex);
}

void LevelManager::LevelFailed() {
    _levelMoment.Raise(LevelMoment::LevelFailed);
}

void LevelManager::AddExtraTimeState() {
    Level& level = *currentLevel;
    level._remainTime += kExtraTime;
    level.hadExtraTime = true;
    level.IsEndGameShowed = false;
    level.EnabledTimer = true;
    _levelMoment.Raise(LevelMoment::ExtraTimeBought);
}

void LevelManager::NextLevel() {
    // After a replay, Next is the campaign's next level: the saved one.
    _replaying = false;
    StartGame();
}

void LevelManager::RestartLevel() {
    // The attempt's new pieces go with it, so what they cost comes back, whichever button
    // restarts (after a win the board save keeps them and nothing is owed).
    PowerUpController::RefundUnsavedSpending();
    RaiseGameEvent(GameEventType::LevelFailed);
    StartGame();
}

void LevelManager::RestartButtonClicked() {
    RestartLevel();
}

bool LevelManager::PlayFromMap(int levelNumber) {
    const int saved = SaveLoadManager::GetLevel();
    if (!CampaignMap::Of(*this).IsPlayable(levelNumber)) return false;
    // The attempt under way goes as a restart's does: its new pieces' cost comes back, and it
    // counts as given up.
    PowerUpController::RefundUnsavedSpending();
    if (const Level* level = currentLevel.Get(); level && !level->IsEndGameShowed)
        RaiseGameEvent(GameEventType::LevelFailed);
    _replaying = levelNumber != saved;
    if (_replaying) _currentLevelIndex = levelNumber;
    StartGame();
    return true;
}

void LevelManager::ShowFloatingText(const FloatingText& request) {
    BRIMVALE_CHECK(_floatingText.ListenerCount() != 0,
                   "the LevelManager's object has no level canvas to show \"" + request.text + "\"");
    _floatingText.Raise(request);
}

void LevelManager::MoneyAmountChanged(float amount) {
    SaveLoadManager::IncreaseMoney(amount);
    // Raised after the balance is changed, so a listener that reads the saved money sees the new
    // amount.
    OnGoldEarned.Raise();
}

void LevelManager::Validate(engine::ValidationContext& context) const {
    if (levels.empty()) context.Error("/levels", "the game needs at least one level template");
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (!levels[i])
            context.Error("/levels/" + std::to_string(i), "a level entry must name a level template");
    if (!HasLevelCanvas()) context.Error("", "the LevelManager needs a level canvas beside it");
    for (std::size_t i = 0; i < endlessRun.templates.size(); ++i) {
        const Level* endless = endlessRun.templates[i].Get();
        const std::string at = "/endlessRun/templates/" + std::to_string(i);
        if (!endless) {
            context.Error(at, "an endless level entry must name a level template");
            continue;
        }
        // Not std::ranges::none_of: the web build's standard library has no ranges algorithms.
        if (std::none_of(levels.begin(), levels.end(),
                         [endless](const engine::Ref<Level>& l) { return l.Get() == endless; }))
            context.Error(at, "the endless run plays only templates of the level list");
        // The run keeps the board between its levels; a level without one would reset the gold.
        if (endless->levelOptions.skipUpgradePart)
            context.Error(at, "an endless level needs the upgrade board");
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level* level = levels[i].Get();
        if (!level || campaign.stages.empty()) continue;
        const int stage = level->levelOptions.stageIndex;
        if (static_cast<std::size_t>(stage) >= campaign.stages.size())
            context.Error("/levels/" + std::to_string(i),
                          "the level's stage " + std::to_string(stage) + " has no entry in /campaign/stages");
        // The map groups the levels by stage: a stage's levels come one after the other.
        if (i > 0 && levels[i - 1] && levels[i - 1]->levelOptions.stageIndex > stage)
            context.Error("/levels/" + std::to_string(i), "the level's stage " + std::to_string(stage) +
                                                              " comes after a later stage's level");
    }
    if (customerWaitTimeOptions.tipAmounts.size() < CustomerWaitTimeOptions::kTipBands)
        context.Error("/customerWaitTimeOptions/tipAmounts",
                      "the tips need " + std::to_string(CustomerWaitTimeOptions::kTipBands) +
                          " amounts (entry 0 unused)");
}

void LevelManager::Describe(engine::Fields<LevelManager>& f) {
    f("MainCamera", &LevelManager::MainCamera);
    f("playerStartMoney", &LevelManager::playerStartMoney, engine::Range::From(0, LevelOptions::kMaxGold));
    f("levels", &LevelManager::levels);
    f("confettiWin", &LevelManager::confettiWin);
    f("customerWaitTimeOptions", &LevelManager::customerWaitTimeOptions);
    f("endlessRun", &LevelManager::endlessRun);
    f("campaign", &LevelManager::campaign);
}

}  // namespace Brimvale

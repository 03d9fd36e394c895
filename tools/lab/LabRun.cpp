#include "tools/lab/LabRun.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/PersistentStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/boot/GameContent.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/tutorials/TutorialWrapper.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/ui/LevelFailedLocal.h"
#include "tools/autoplay/AutoPlayer.h"

namespace Brimvale {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStartGold = 100.0f;
// Gold a player keeps from each second of an earlier level, once the board has had its share.
// It does not depend on the targets, so a run on levels with unreachable targets (to measure
// what players earn) starts from the same save as a run on the real ones.
constexpr float kKeptPerSecond = 3.0f;

engine::GameObject& GameScene(const engine::AssetDatabase& content) {
    engine::GameObject* game = content.Template(kGameSceneTemplate);
    if (!game) throw std::runtime_error("the content has no game scene");
    return *game;
}

// Presses the failed panel's extra-time button through the input, as a finger would.
bool BuyExtraTime(engine::Scene& scene) {
    const auto* failed = scene.FindObjectOfType<LevelFailedLocal>();
    const engine::Button* button = failed ? failed->extraCustomerButton.Get() : nullptr;
    if (!button || !button->interactable || !button->gameObject().ActiveInHierarchy()) return false;
    if (SaveLoadManager::GetMoney(0.0f) < LevelFailedLocal::kExtraTimePrice) return false;
    const auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    engine::Input& input = scene.System<engine::Input>();
    input.InjectPointerDown(0, rect->GetScreenRect().Center());
    input.InjectPointerUp(0, rect->GetScreenRect().Center());
    return true;
}

}  // namespace

std::vector<LevelBrief> CampaignLevels(const engine::AssetDatabase& content) {
    const auto* manager = GameScene(content).GetComponentInChildren<LevelManager>(true);
    if (!manager) throw std::runtime_error("the game scene has no level manager");
    std::vector<LevelBrief> levels;
    for (const engine::Ref<Level>& level : manager->levels) {
        const LevelOptions& options = level->levelOptions;
        levels.push_back(
            {options.goldTarget, options.levelTime, options.levelCompletedGold, options.skipUpgradePart});
    }
    return levels;
}

float ArrivalGold(const std::vector<LevelBrief>& levels, int levelIndex) {
    float gold = kStartGold;
    for (int i = 0; i < levelIndex && i < static_cast<int>(levels.size()); ++i) {
        const LevelBrief& level = levels[static_cast<std::size_t>(i)];
        if (level.skipsBoard) gold = kStartGold;
        gold += level.levelCompletedGold + kKeptPerSecond * level.levelTime;
    }
    return gold;
}

LabOutcome PlayLabRun(const engine::AssetDatabase& content, int levelIndex, const PlayerModel& model,
                      std::uint32_t seed, const std::filesystem::path& saveDir) {
    const auto started = std::chrono::steady_clock::now();
    std::filesystem::remove_all(saveDir);
    auto store = engine::PersistentStore::Open(saveDir);
    engine::PlayerPrefs::Binding saveBinding(*store);
    const std::vector<LevelBrief> levels = CampaignLevels(content);
    LabOutcome outcome;
    outcome.startGold = ArrivalGold(levels, levelIndex);
    SaveLoadManager::SetLevel(levelIndex);
    SaveLoadManager::SetMoney(outcome.startGold);
    // Past the first board the player has seen the first-time tutorials and keeps a piece on
    // the board: a run measures the level's play, not a lesson that holds the clock. The first
    // two levels are played as a new player meets them.
    if (levelIndex > 1) {
        TutorialWrapper seen;
        for (const TutorialTypeEntry& entry : kTutorialTypes) seen.CompletedTutorials.push_back(entry.type);
        engine::PlayerPrefs::SetString(TutorialManager::SaveKey, seen.ToJson());
        engine::PlayerPrefs::SetString(PowerUpController::SaveKey,
                                       R"({"PowerUpSaves":[{"powerUpId":0,"level":1,"slotIndex":0}]})");
    }

    {
        engine::Scene scene("Game");
        scene.random().Seed(seed);
        scene.Instantiate(GameScene(content));
        auto& log = scene.System<LevelResultLog>();
        scene.System<AutoPlayer>().Start(seed, model);
        const LevelBrief& brief = levels.at(static_cast<std::size_t>(levelIndex) % levels.size());
        // The board, the camera flight and the end panels take a few seconds on top of play.
        const int frameLimit =
            static_cast<int>((brief.levelTime + LevelManager::kExtraTime + 600.0f) / kFrame);
        bool boughtExtra = false;
        for (int frame = 0; frame < frameLimit; ++frame) {
            scene.Step(kFrame);
            const auto& results = log.Results();
            if (results.empty()) continue;
            // At once, before the player's own reaction would take it to Restart.
            if (results.size() == 1 && !results.front().won && model.playsCafe && !boughtExtra) {
                boughtExtra = BuyExtraTime(scene);
                if (boughtExtra) continue;
            }
            if (boughtExtra && results.size() < 2) continue;
            break;
        }
        const auto& results = log.Results();
        const Level* level = LevelManager::Require().currentLevel.Get();
        if (results.empty()) {
            // A first-time tutorial holds the clock until its tap, which an idle player never
            // makes: the level never ends, and is not won.
            if (!level)
                throw std::runtime_error("level " + std::to_string(levelIndex + 1) + " never started");
            outcome.timeLeft = std::max(level->GetRemainTime(), 0.0f);
            outcome.earned = level->EarnedGold();
            outcome.target = level->levelOptions.goldTarget;
            outcome.boardSpent = level->powerUpController->MoneySpentOnPowerUps();
        } else {
            const LevelResult& first = results.front();
            outcome.won = first.won;
            outcome.timeLeft = std::max(first.timeLeft, 0.0f);
            outcome.earned = first.earned;
            outcome.target = first.target;
            outcome.extraTimeBought = boughtExtra ? 1 : 0;
            outcome.wonAfterExtra = boughtExtra && results.size() >= 2 && results[1].won;
            if (level) outcome.boardSpent = level->powerUpController->MoneySpentOnPowerUps();
        }
    }
    store.reset();
    std::filesystem::remove_all(saveDir);
    outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return outcome;
}

}  // namespace Brimvale

/*
 * Runs a level in a scene of its own, stepping fixed frames against a temporary save while the
 * auto player acts. Measurements come from two sources: a handler on the level manager's moments
 * counts loads and captures the next save, and the result log tells how each attempt ended. The
 * frame loop only watches these and decides when to stop; the outcome is filled in afterwards,
 * while the scene still exists. A separate guard changes a level template's target for as long as
 * it lives.
 */
#include "tools/lab/LevelPlay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/store/PersistentStore.h"
#include "engine/store/PlayerPrefs.h"
#include "src/boot/GameContent.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/DebugEntryQueue.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "tools/autoplay/AutoPlayer.h"

namespace Brimvale {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The board, the camera flight and the end panels take a few seconds on top of play; an
// attempt that lasts this much longer than its clock and extra minute has stopped for good.
constexpr float kAttemptSlack = 120.0f;

// Returns a reference into the content's own template, not into a running scene, so it is valid
// only as long as the content is. Throws instead of returning null, which lets callers use the
// result unchecked.
const LevelManager& TemplateManager(const engine::AssetDatabase& content) {
    engine::GameObject* game = content.Template(kGameSceneTemplate);
    if (!game) throw std::runtime_error("the content has no game scene");
    const auto* manager = game->GetComponentInChildren<LevelManager>(true);
    if (!manager) throw std::runtime_error("the game scene has no level manager");
    return *manager;
}

std::string Named(int levelIndex, const PlayerModel& model, std::uint32_t seed) {
    return "level " + std::to_string(levelIndex + 1) + ", " + std::string(model.name) + ", seed " +
           std::to_string(seed);
}

}  // namespace

std::vector<LevelBrief> CampaignLevels(const engine::AssetDatabase& content) {
    std::vector<LevelBrief> levels;
    for (const engine::Ref<Level>& level : TemplateManager(content).levels)
        levels.push_back({level->levelOptions.goldTarget, level->levelOptions.levelTime});
    return levels;
}

// Everything measured at the first end describes the first attempt, even when play goes on to the
// next level; only attempts, passed and next look beyond it.
LevelPlayed PlayLevel(const engine::AssetDatabase& content, int levelIndex, const PlayerModel& model,
                      std::uint32_t seed, const SaveSnapshot& arrival, PlayUntil until,
                      const std::filesystem::path& saveDir, bool recordEarnings) {
    const auto started = std::chrono::steady_clock::now();
    std::filesystem::remove_all(saveDir);
    auto store = engine::PersistentStore::Open(saveDir);
    arrival.WriteInto(*store);
    engine::PlayerPrefs::Binding saveBinding(*store);
    LevelPlayed played;
    LabOutcome& outcome = played.outcome;
    outcome.startGold = SaveLoadManager::GetMoney(100.0f);
    {
        engine::Scene scene("Game");
        // Seeded before the scene is filled, so that any draw made during Instantiate already
        // follows the seed.
        scene.random().Seed(seed);
        scene.Instantiate(*content.Template(kGameSceneTemplate));
        auto& log = scene.System<LevelResultLog>();
        scene.System<AutoPlayer>().Start(seed, model);
        LevelManager& manager = LevelManager::Require();

        using Moment = LevelManager::LevelMoment;
        // The handler below captures this by reference, as it does wrongLevel. Both are declared
        // before the connection, so the connection is destroyed first and cannot call into dead
        // locals.
        int attempts = 0;  // loads of this level: the first, then one per restart
        bool wrongLevel = false;
        const engine::ScopedConnection moments(manager.OnLevelMoment([&](Moment moment) {
            if (moment == Moment::LevelLoaded) {
                if (manager.CurrentLevelIndex() == levelIndex) {
                    // With kMaxAttempts at 5, the sixth load of this level queues the console
                    // entry. The equality makes that happen once, not again on a later load.
                    if (++attempts == kMaxAttempts + 1) scene.System<DebugEntryQueue>().Queue({"LoadLevel"});
                } else if (attempts == 0) {
                    // A different level loading before this one means the save does not stand
                    // where the caller said. The flag is turned into an exception by the frame
                    // loop, outside the callback.
                    wrongLevel = true;
                } else if (!played.next) {
                    // Taken at the first load of another level only, so later loads cannot
                    // overwrite the snapshot.
                    played.next = SaveSnapshot::Capture(engine::PlayerPrefs::Store());
                }
            } else if (attempts == 1 && moment == Moment::PlayStarted) {
                outcome.boardSpent = manager.currentLevel->powerUpController->MoneySpentOnPowerUps();
            } else if (attempts == 1 && moment == Moment::ExtraTimeBought) {
                outcome.extraTimeBought = 1;
            }
        }));

        // TemplateIndexFor maps the campaign index to a template, so levelIndex itself need not be
        // a valid position in the list.
        const LevelBrief brief =
            CampaignLevels(content).at(TemplateManager(content).TemplateIndexFor(levelIndex));
        outcome.clock = brief.levelTime;
        const int attemptFrames =
            static_cast<int>((brief.levelTime + LevelManager::kExtraTime + kAttemptSlack) / kFrame);
        // Playing on allows for six attempts' worth of frames: the five that count and the carried
        // one.
        const int frameLimit =
            until == PlayUntil::FirstEnd ? attemptFrames : attemptFrames * (kMaxAttempts + 1);
        // Whole seconds only: a clock of 90.5 s gives 90 entries.
        const auto clockSeconds = static_cast<std::size_t>(brief.levelTime);
        for (int frame = 0; frame < frameLimit; ++frame) {
            scene.Step(kFrame);
            if (wrongLevel)
                throw std::runtime_error(Named(levelIndex, model, seed) + ": the save opens level " +
                                         std::to_string(manager.CurrentLevelIndex() + 1));
            const Level* level = manager.currentLevel.Get();
            // Entry n is written once n + 1 seconds have run off the clock, so entry 0 holds the
            // gold at the end of second 1. The inner loop lets one frame fill several entries if
            // the clock moved past more than one second. Recording stops at the first logged
            // result, which keeps the extra minute and later attempts out.
            if (recordEarnings && attempts == 1 && level && log.Results().empty() &&
                manager.State() == LevelManager::LevelStates::LevelPlaying)
                while (played.earnedBySecond.size() < clockSeconds &&
                       static_cast<float>(played.earnedBySecond.size() + 1) <=
                           brief.levelTime - level->GetRemainTime())
                    played.earnedBySecond.push_back(level->EarnedGold());
            // When playing on, a logged result does not end the loop, because a failed attempt is
            // followed by a restart.
            if (until == PlayUntil::FirstEnd ? !log.Results().empty() : played.next.has_value()) break;
        }

        const auto& results = log.Results();
        // Reached when the frame limit ran out first. Callers that asked for NextLevel may
        // therefore rely on next being set.
        if (until == PlayUntil::NextLevel && !played.next)
            throw std::runtime_error(Named(levelIndex, model, seed) + ": the next level never opened");
        if (results.empty()) {
            // A first-time tutorial holds the clock until its tap, which an idle player never
            // makes: the level never ends, and is not won.
            const Level* level = manager.currentLevel.Get();
            if (!level || attempts == 0)
                throw std::runtime_error(Named(levelIndex, model, seed) + ": the level never started");
            outcome.ended = false;
            outcome.timeLeft = std::max(level->GetRemainTime(), 0.0f);
            outcome.earned = level->EarnedGold();
            outcome.target = level->levelOptions.goldTarget;
        } else {
            const LevelResult& first = results.front();
            outcome.won = first.won;
            outcome.timeLeft = std::max(first.timeLeft, 0.0f);
            outcome.earned = first.earned;
            outcome.target = first.target;
            // An attempt that bought the extra minute ends a second time before a restart can.
            outcome.wonAfterExtra = outcome.extraTimeBought > 0 && results.size() >= 2 && results[1].won;
        }
        // A carried run has loaded the level six times but reports five attempts; the same count
        // of six makes passed false on the next line. A run until the first end reports passed as
        // false even if it won.
        outcome.attempts = std::clamp(attempts, 1, kMaxAttempts);
        outcome.passed = until == PlayUntil::NextLevel && attempts <= kMaxAttempts;
        // Seconds the first attempt never reached get its final gold: if it ended after 40 of 60
        // seconds, the last 20 entries repeat the earned amount.
        if (recordEarnings) played.earnedBySecond.resize(clockSeconds, outcome.earned);
    }
    // The scene is already destroyed at the end of the block above, so nothing in it still uses
    // the store when its directory is removed.
    store.reset();
    std::filesystem::remove_all(saveDir);
    outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return played;
}

// Writes into the template, so a level must be instantiated after this to see the raised target.
// The content must outlive the guard, whose destructor writes through the stored pointer. Two
// guards on one level have to end in reverse order, since the second remembers the raised value as
// authored.
TargetOutOfReach::TargetOutOfReach(engine::AssetDatabase& content, int levelIndex) {
    const LevelManager& manager = TemplateManager(content);
    Level& level = *manager.levels.at(manager.TemplateIndexFor(levelIndex));
    _target = &level.levelOptions.goldTarget;
    _authored = *_target;
    *_target = static_cast<float>(LevelOptions::kMaxGold);
}

TargetOutOfReach::~TargetOutOfReach() {
    *_target = _authored;
}

}  // namespace Brimvale

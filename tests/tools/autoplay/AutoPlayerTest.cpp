// The built-in player on the real starter levels: it wins each of them from a new save, an
// idle player (who only presses Start on the board) fails each, and the save's gold afterwards follows the
// crediting rules — the gold earned in the attempt, plus the level's reward on a win. Played on from a new
// save, it is taught every play tutorial on the way.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/PresentPanel.h"
#include "src/ui/UpgradePanelLocal.h"
#include "tests/common/GameWorld.h"
#include "tests/common/TutorialsSeen.h"
#include "tools/autoplay/AutoPlayer.h"

namespace Brimvale {
namespace {

constexpr float kStartGold = 100.0f;
constexpr int kStarterLevels = 3;

struct Attempt {
    LevelResult result;
    float savedGold = 0.0f;
    int savedLevel = 0;
    float levelCompletedGold = 0.0f;
    float spentOnTheBoard = 0.0f;
    float goldAtPlay = 0.0f;
    int taps = 0;
};

// An idle player still presses Start on the upgrade board, or a board level never begins.
void PressStartOnTheBoard(engine::Scene& scene) {
    if (LevelManager::Require().State() != LevelManager::LevelStates::UpgradeSelectPhase) return;
    const auto* board = scene.FindObjectOfType<UpgradePanelLocal>();
    if (!board || !board->startButton) return;
    const engine::Vector2 at =
        board->startButton->GetComponent<engine::RectTransform>()->GetScreenRect().Center();
    engine::Input& input = scene.System<engine::Input>();
    input.InjectPointerDown(0, at);
    input.InjectPointerUp(0, at);
}

// Plays the saved level `index` of a new save until its first end.
Attempt PlayLevel(int index, bool autoplay, std::uint32_t seed = 1) {
    testing_support::GameWorld world;
    SaveLoadManager::SetLevel(index);
    // A player who stands idle has seen the tutorials and been through the first board
    // before: a first-time tutorial would hold the clock, or Start, for as long as nobody taps.
    if (!autoplay) {
        testing_support::MarkTutorialsSeen();
        testing_support::MarkFirstBoardDone();
    }
    world.BuildGameScene();
    engine::Scene& scene = world.scene();
    auto& log = scene.System<LevelResultLog>();
    if (autoplay) scene.System<AutoPlayer>().Start(seed);
    std::optional<float> goldAtPlay;
    for (int frame = 0; frame < 60 * 400 && log.Results().empty(); ++frame) {
        if (!autoplay && frame % 60 == 59) PressStartOnTheBoard(scene);
        world.Step();
        if (!goldAtPlay && LevelManager::Require().State() == LevelManager::LevelStates::LevelPlaying)
            goldAtPlay = SaveLoadManager::GetMoney(kStartGold);
    }
    if (log.Results().empty()) throw std::runtime_error("the level never ended");
    const Level& level = *LevelManager::Require().currentLevel;
    return {log.Results().front(),
            SaveLoadManager::GetMoney(kStartGold),
            SaveLoadManager::GetLevel(),
            level.levelOptions.levelCompletedGold,
            level.powerUpController->MoneySpentOnPowerUps(),
            goldAtPlay.value_or(0.0f),
            autoplay ? scene.System<AutoPlayer>().Taps() : 0};
}

struct StarterLevel : ::testing::TestWithParam<int> {};

TEST_P(StarterLevel, TheBuiltInPlayerWinsItWithTimeToSpare) {
    const Attempt attempt = PlayLevel(GetParam(), true);
    const LevelResult& result = attempt.result;
    EXPECT_TRUE(result.won) << result.Line();
    EXPECT_EQ(result.levelNumber, GetParam() + 1);
    EXPECT_GT(result.timeLeft, 5.0f) << "a good player wins before the bell: " << result.Line();
    // What the player had when play began (a first board tops a new player's gold up, and
    // pieces are bought), plus what the level brought.
    EXPECT_FLOAT_EQ(attempt.savedGold, attempt.goldAtPlay + result.earned + attempt.levelCompletedGold);
    EXPECT_GE(attempt.goldAtPlay, kStartGold - attempt.spentOnTheBoard);
    EXPECT_EQ(attempt.savedLevel, GetParam() + 1) << "the win moved the save on";
}

TEST_P(StarterLevel, AnIdlePlayerFailsItAndKeepsOnlyWhatItEarned) {
    const Attempt attempt = PlayLevel(GetParam(), false);
    const LevelResult& result = attempt.result;
    EXPECT_FALSE(result.won) << result.Line();
    EXPECT_FLOAT_EQ(result.timeLeft, 0.0f);
    EXPECT_LT(result.earned, result.target);
    EXPECT_FLOAT_EQ(attempt.spentOnTheBoard, 0.0f) << "an idle player buys nothing";
    EXPECT_FLOAT_EQ(attempt.savedGold, kStartGold + result.earned) << "no reward without a win";
    EXPECT_EQ(attempt.savedLevel, GetParam()) << "a failure keeps the level";
}

INSTANTIATE_TEST_SUITE_P(AutoPlayer, StarterLevel, ::testing::Range(0, kStarterLevels),
                         [](const ::testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param + 1);
                         });

TEST(AutoPlayer, TheSameSeedPlaysTheSameGame) {
    const Attempt first = PlayLevel(0, true, 7);
    const Attempt second = PlayLevel(0, true, 7);
    EXPECT_EQ(first.taps, second.taps);
    EXPECT_EQ(first.result.Line(), second.result.Line());
}

// A new player's first levels: each play tutorial holds the clock until the built-in player
// taps what its mask highlights, the first board's tutorials until it has dragged the two
// offered pieces onto cells and merged them as the hand points, and the save ends up
// listing every scripted tutorial and the first pancake reminder in the order they came.
TEST(AutoPlayer, AFreshSavePlayedOnThroughTheStarterLevelsIsTaughtEveryTutorial) {
    testing_support::GameWorld world;
    world.BuildGameScene();
    engine::Scene& scene = world.scene();
    auto& log = scene.System<LevelResultLog>();
    scene.System<AutoPlayer>().Start(1);
    constexpr std::size_t kLevels = 9;  // the sauce comes in the seventh, the fruit in the ninth
    for (int frame = 0; frame < 60 * 2400 && log.Results().size() < kLevels; ++frame) world.Step();
    ASSERT_EQ(log.Results().size(), kLevels);
    for (const LevelResult& result : log.Results()) EXPECT_TRUE(result.won) << result.Line();
    EXPECT_EQ(engine::PlayerPrefs::GetString("CompletedTutorials"),
              R"({"CompletedTutorials":[10,20,21,101,50,51,110,30,40]})");
}

// The fourth win ends a gift cycle: the player opens the gift, collects its coins, and the
// next level starts with them in the save.
TEST(AutoPlayer, OpensAWaitingGiftAndCollectsItBeforeTheNextLevel) {
    testing_support::GameWorld world;
    SaveLoadManager::SetLevel(3);
    testing_support::MarkTutorialsSeen();
    testing_support::MarkFirstBoardDone();
    world.BuildGameScene();
    engine::Scene& scene = world.scene();
    scene.System<AutoPlayer>().Start(2);
    const auto& log = scene.System<LevelResultLog>();
    std::optional<float> goldAtWin;
    bool giftShown = false;
    const auto nextLevelOpened = [] {
        const LevelManager& levels = LevelManager::Require();
        return levels.CurrentLevelIndex() == 4 &&
               levels.State() == LevelManager::LevelStates::UpgradeSelectPhase;
    };
    for (int frame = 0; frame < 60 * 300 && !nextLevelOpened(); ++frame) {
        world.Step();
        if (!goldAtWin && !log.Results().empty()) goldAtWin = SaveLoadManager::GetMoney(kStartGold);
        giftShown |= scene.FindObjectOfType<PresentPanel>() != nullptr;
    }
    ASSERT_TRUE(nextLevelOpened());
    ASSERT_TRUE(goldAtWin);
    ASSERT_TRUE(log.Results().front().won) << log.Results().front().Line();
    EXPECT_TRUE(giftShown);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), *goldAtWin + 100.0f) << "the gift's 100 gold";
}

TEST(LevelResult, LineReadsAsTheRunPrintsIt) {
    EXPECT_EQ((LevelResult{1, true, 162.0f, 120.0f, 31.46f}.Line()),
              "level 1: won, earned 162, target 120, time left 31.5 s");
    EXPECT_EQ((LevelResult{3, false, 99.5f, 180.0f, 0.0f}.Line()),
              "level 3: failed, earned 100, target 180, time left 0.0 s");
}

}  // namespace
}  // namespace Brimvale

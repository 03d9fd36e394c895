// The built-in player on the real starter levels: it wins each of them from a new save, the
// idle model (who only presses the buttons that start a level) fails each, and the save's
// gold afterwards follows the crediting rules — the gold earned in the attempt, plus the
// level's reward on a win. The player models' habits are checked on their own.
#include <gtest/gtest.h>

#include <algorithm>

#include "src/core/SaveLoadManager.h"
#include "src/game/flow/Level.h"
#include "src/game/flow/LevelManager.h"
#include "src/game/flow/LevelResultLog.h"
#include "tests/common/GameWorld.h"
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
    int taps = 0;
};

// Plays the saved level `index` of a new save until its first end.
Attempt PlayLevel(int index, const PlayerModel& model, std::uint32_t seed = 1) {
    testing_support::GameWorld world;
    SaveLoadManager::SetLevel(index);
    world.BuildGameScene();
    engine::Scene& scene = world.scene();
    auto& log = scene.System<LevelResultLog>();
    scene.System<AutoPlayer>().Start(seed, model);
    for (int frame = 0; frame < 60 * 400 && log.Results().empty(); ++frame) world.Step();
    if (log.Results().empty()) throw std::runtime_error("the level never ended");
    const Level& level = *LevelManager::Require().currentLevel;
    return {log.Results().front(), SaveLoadManager::GetMoney(kStartGold), SaveLoadManager::GetLevel(),
            level.levelOptions.levelCompletedGold, scene.System<AutoPlayer>().Taps()};
}

struct StarterLevel : ::testing::TestWithParam<int> {};

TEST_P(StarterLevel, TheBuiltInPlayerWinsItWithTimeToSpare) {
    const Attempt attempt = PlayLevel(GetParam(), PlayerModel::Skilled());
    const LevelResult& result = attempt.result;
    EXPECT_TRUE(result.won) << result.Line();
    EXPECT_EQ(result.levelNumber, GetParam() + 1);
    EXPECT_GT(result.timeLeft, 5.0f) << "a good player wins before the bell: " << result.Line();
    EXPECT_FLOAT_EQ(attempt.savedGold, kStartGold + result.earned + attempt.levelCompletedGold);
    EXPECT_EQ(attempt.savedLevel, GetParam() + 1) << "the win moved the save on";
}

TEST_P(StarterLevel, AnIdlePlayerFailsItAndKeepsOnlyWhatItEarned) {
    const Attempt attempt = PlayLevel(GetParam(), PlayerModel::Idle());
    const LevelResult& result = attempt.result;
    EXPECT_FALSE(result.won) << result.Line();
    EXPECT_FLOAT_EQ(result.timeLeft, 0.0f);
    EXPECT_LT(result.earned, result.target);
    EXPECT_FLOAT_EQ(attempt.savedGold, kStartGold + result.earned) << "no reward without a win";
    EXPECT_EQ(attempt.savedLevel, GetParam()) << "a failure keeps the level";
    EXPECT_LE(attempt.taps, 1) << "at most Start on the board";
}

INSTANTIATE_TEST_SUITE_P(AutoPlayer, StarterLevel, ::testing::Range(0, kStarterLevels),
                         [](const ::testing::TestParamInfo<int>& level) { return "Level" + std::to_string(level.param + 1); });

TEST(AutoPlayer, TheSameSeedPlaysTheSameGame) {
    for (const PlayerModel& model : {PlayerModel::Skilled(), PlayerModel::Casual()}) {
        const Attempt first = PlayLevel(0, model, 7);
        const Attempt second = PlayLevel(0, model, 7);
        EXPECT_EQ(first.taps, second.taps) << model.name;
        EXPECT_EQ(first.result.Line(), second.result.Line()) << model.name;
    }
}

TEST(PlayerModel, NamesPickTheModelsAndUnknownNamesNothing) {
    for (std::string_view name : {"skilled", "casual", "idle"}) {
        const std::optional<PlayerModel> model = PlayerModel::Named(name);
        ASSERT_TRUE(model) << name;
        EXPECT_EQ(model->name, name);
    }
    EXPECT_FALSE(PlayerModel::Named("Skilled"));
    EXPECT_FALSE(PlayerModel::Named(""));
    const PlayerModel casual = PlayerModel::Casual();
    EXPECT_FLOAT_EQ(casual.minReaction, 0.6f);
    EXPECT_FLOAT_EQ(casual.maxReaction, 1.4f);
    EXPECT_FALSE(PlayerModel::Idle().playsCafe);
}

TEST(PlayerModel, ACasualPlayerForgetsAboutOneCoinInThreeAndAlwaysTheSameOnes) {
    PlayerHabits habits;
    habits.Start(PlayerModel::Casual(), 11);
    std::vector<bool> first;
    for (std::uint32_t slot = 1; slot <= 600; ++slot) first.push_back(habits.Forgets({slot, 1}));
    const auto forgotten = std::count(first.begin(), first.end(), true);
    EXPECT_NEAR(static_cast<double>(forgotten) / 600.0, 1.0 / 3.0, 0.06);
    for (std::uint32_t slot = 1; slot <= 600; ++slot)
        ASSERT_EQ(habits.Forgets({slot, 1}), first[slot - 1]) << "a coin, once judged, stays judged";

    PlayerHabits skilled;
    skilled.Start(PlayerModel::Skilled(), 11);
    for (std::uint32_t slot = 1; slot <= 50; ++slot) EXPECT_FALSE(skilled.Forgets({slot, 1}));
    EXPECT_FALSE(skilled.StraysNow());
}

TEST(PlayerModel, TheCasualPlayerIsSlowerThanTheSkilledOne) {
    const Attempt skilled = PlayLevel(0, PlayerModel::Skilled(), 5);
    const Attempt casual = PlayLevel(0, PlayerModel::Casual(), 5);
    ASSERT_TRUE(skilled.result.won);
    EXPECT_LT(casual.result.timeLeft, skilled.result.timeLeft) << casual.result.Line();
}

TEST(LevelResult, LineReadsAsTheRunPrintsIt) {
    EXPECT_EQ((LevelResult{1, true, 162.0f, 120.0f, 31.46f}.Line()),
              "level 1: won, earned 162, target 120, time left 31.5 s");
    EXPECT_EQ((LevelResult{3, false, 99.5f, 180.0f, 0.0f}.Line()),
              "level 3: failed, earned 100, target 180, time left 0.0 s");
}

}  // namespace
}  // namespace Brimvale

// The built-in player's models: names, the casual player's habits, and how each plays a
// real level — the idle one presses nothing but the buttons that start it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/LevelManager.h"
#include "tests/common/GameWorld.h"
#include "tests/common/TutorialsSeen.h"
#include "tools/autoplay/AutoPlayer.h"

namespace Brimvale {
namespace {

struct Played {
    LevelResult result;
    int taps = 0;
};

// Plays level `index` (0-based) with the given model and returns its first result. The save is
// written before BuildGameScene so that the scene loads that level, with the tutorials and the
// first board already behind the player.
Played Play(int index, const PlayerModel& model, std::uint32_t seed) {
    testing_support::GameWorld world;
    SaveLoadManager::SetLevel(index);
    testing_support::MarkTutorialsSeen();
    testing_support::MarkFirstBoardDone();
    world.BuildGameScene();
    engine::Scene& scene = world.scene();
    auto& log = scene.System<LevelResultLog>();
    scene.System<AutoPlayer>().Start(seed, model);
    for (int frame = 0; frame < 60 * 400 && log.Results().empty(); ++frame) world.Step();
    // There is no result to return after 24000 steps, and ASSERT cannot be used in a function that
    // returns a value, so a throw fails the test.
    if (log.Results().empty()) throw std::runtime_error("the level never ended");
    return {log.Results().front(), scene.System<AutoPlayer>().Taps()};
}

TEST(PlayerModel, NamesPickTheModelsAndUnknownNamesNothing) {
    for (std::string_view name : {"skilled", "casual", "idle"}) {
        const std::optional<PlayerModel> model = PlayerModel::Named(name);
        ASSERT_TRUE(model) << name;
        EXPECT_EQ(model->name, name);
    }
    // Names match exactly: a capital letter or an empty name gives no model, not a default one.
    EXPECT_FALSE(PlayerModel::Named("Skilled"));
    EXPECT_FALSE(PlayerModel::Named(""));
    const PlayerModel casual = PlayerModel::Casual();
    EXPECT_FLOAT_EQ(casual.minReaction, 0.6f);
    EXPECT_FLOAT_EQ(casual.maxReaction, 1.4f);
    EXPECT_TRUE(casual.cheapestPieceOnly);
    EXPECT_FALSE(PlayerModel::Idle().playsCafe);
}

TEST(PlayerModel, ACasualPlayerForgetsAboutOneCoinInThreeAndAlwaysTheSameOnes) {
    PlayerHabits habits;
    habits.Start(PlayerModel::Casual(), 11);
    std::vector<bool> first;
    for (std::uint32_t slot = 1; slot <= 600; ++slot) first.push_back(habits.Forgets({slot, 1}));
    const auto forgotten = std::count(first.begin(), first.end(), true);
    // With 600 coins the tolerance allows about 164 to 236 forgotten ones around the expected 200.
    EXPECT_NEAR(static_cast<double>(forgotten) / 600.0, 1.0 / 3.0, 0.06);
    // The second pass asks after 600 other judgements, so an answer drawn afresh from a random
    // stream at each call would fail here.
    for (std::uint32_t slot = 1; slot <= 600; ++slot)
        ASSERT_EQ(habits.Forgets({slot, 1}), first[slot - 1]) << "a coin, once judged, stays judged";

    PlayerHabits skilled;
    skilled.Start(PlayerModel::Skilled(), 11);
    for (std::uint32_t slot = 1; slot <= 50; ++slot) EXPECT_FALSE(skilled.Forgets({slot, 1}));
    EXPECT_FALSE(skilled.StraysNow());
}

TEST(PlayerModel, TheCasualPlayerIsSlowerAndTheIdleOneOnlyStartsTheLevel) {
    const Played skilled = Play(0, PlayerModel::Skilled(), 5);
    const Played casual = Play(0, PlayerModel::Casual(), 5);
    // The skilled win comes first because the time comparison means little without it; the casual
    // player is not required to win.
    ASSERT_TRUE(skilled.result.won) << skilled.result.Line();
    EXPECT_LT(casual.result.timeLeft, skilled.result.timeLeft) << casual.result.Line();
    for (const int level : {0, 1}) {
        const Played idle = Play(level, PlayerModel::Idle(), 5);
        EXPECT_FALSE(idle.result.won) << idle.result.Line();
        // The bound covers a level that opens with the board, where Start takes one tap, as well
        // as one that needs no tap.
        EXPECT_LE(idle.taps, 1) << "at most Start on the board";
    }
}

TEST(PlayerModel, TheSameSeedPlaysTheSameGameForEveryModel) {
    for (const PlayerModel& model : {PlayerModel::Skilled(), PlayerModel::Casual()}) {
        const Played first = Play(1, model, 7);
        const Played second = Play(1, model, 7);
        EXPECT_EQ(first.taps, second.taps) << model.name;
        // Line rounds gold to whole numbers and time to a tenth, so the tap count is compared too
        // and can show a difference the text would hide.
        EXPECT_EQ(first.result.Line(), second.result.Line()) << model.name;
    }
}

}  // namespace
}  // namespace Brimvale

// The level lifecycle played through the real game scene and content.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/AnalyticsRecorder.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"
#include "src/game/orders/IngredientSO.h"
#include "src/game/orders/ProductMachineOptions.h"
#include "src/game/orders/RecipesSO.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/waiters/WaiterController.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/GameWorld.h"
#include "tests/common/TutorialsSeen.h"

namespace Brimvale {
namespace {

// Runs the real game scene with a recorder bound in place of the analytics service. The binding is
// declared after the recorder and so is released before it. It is in place before Start builds the
// scene, so the first level's start report is caught too.
struct LevelFlow : ::testing::Test {
    testing_support::GameWorld world;
    AnalyticsRecorder analytics;
    AnalyticsSdk::Binding analyticsBinding{analytics};

    LevelManager& Manager() { return LevelManager::Require(); }
    // Looks the level up again on each call, so after a restart it gives the new level. A Level
    // reference kept by a test stays with the old one.
    Level& Current() { return *Manager().currentLevel; }
    LevelManagerLocalCanvas& Canvas() { return Manager().GetLevelManagerLocalCanvas(); }
    bool Showing(const engine::Ref<engine::GameObject>& panel) { return panel->ActiveSelf(); }
    bool Showing(const engine::Ref<InGamePanelLocal>& panel) { return panel->gameObject().ActiveSelf(); }
    // The level number has to be saved before the scene is built and stepped, since that is when
    // the lifecycle reads it.
    void Start(int savedLevel = 0) {
        SaveLoadManager::SetLevel(savedLevel);
        world.BuildGameScene();
        world.Step();  // the scene entry starts the lifecycle
    }
    engine::RecordingAudioBackend& Audio() {
        return static_cast<engine::RecordingAudioBackend&>(
            world.scene().System<engine::AudioSystem>().Backend());
    }
    std::vector<std::string> PlayedClips() { return world.PlayedSounds(); }
    void Play() {
        // Board levels wait for the start button, then the camera flight.
        if (Manager().State() == LevelManager::LevelStates::UpgradeSelectPhase &&
            !Current().levelOptions.skipUpgradePart)
            Manager().SkipUpgradeSelectedPhase();
        // Long enough for both ways into play: the 0.2 s wait of a level without the board and the
        // camera flight, which lands a little after 1.05 s.
        world.Seconds(1.2f);
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    }
};

TEST_F(LevelFlow, FreshStartSeedsGoldAndPlaysTheFirstLevelWithoutTheBoard) {
    Start();
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 100.0f);
    EXPECT_FALSE(Current().levelOptions.skipUpgradePart == false);
    EXPECT_FALSE(Current().EnabledTimer);
    // The two waits bracket the 0.2 s delay: at 0.1 s play must not have begun, at 0.25 s it must
    // have.
    world.Seconds(0.1f);
    EXPECT_NE(Manager().State(), LevelManager::LevelStates::LevelPlaying) << "play waits 0.2 s";
    world.Seconds(0.15f);
    EXPECT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_TRUE(Showing(Canvas().inGamePanel));
    EXPECT_FALSE(Showing(Canvas().upgradePanel));
    EXPECT_TRUE(Current().customerController->IsSpawning());
    EXPECT_TRUE(Current().waiterController->IsWorking());
    EXPECT_TRUE(Current().productMachinesController->MachinesReady());
    ASSERT_FALSE(analytics.reports.empty());
    // The report sent at the start is neither finished nor a success. Names count from one, so
    // saved level 0 is "Level1".
    EXPECT_EQ(analytics.reports.front(), (AnalyticsRecorder::Report{false, false, 0, "Level1"}));
}

TEST_F(LevelFlow, PastTheListOnlyBoardLevelsComeAgainAndTheNumberNeverWraps) {
    SaveLoadManager::SetLevel(7);
    world.BuildGameScene();
    LevelManager* manager = LevelManager::Instance();
    const auto tutorial = manager->levels[0], board = manager->levels[testing_support::kFirstBoardLevel];
    ASSERT_TRUE(tutorial->levelOptions.skipUpgradePart);
    ASSERT_FALSE(board->levelOptions.skipUpgradePart);
    manager->levels = {tutorial, board, tutorial, board, board};
    // In the list, its own template; past it, round the board levels 1, 3 and 4.
    const std::vector<std::pair<int, std::size_t>> cases = {{0, 0}, {2, 2}, {4, 4}, {5, 1},
                                                            {6, 3}, {7, 4}, {8, 1}, {1000, 4}};
    // Past the list the index goes round the board levels by the distance from its end. Number 7
    // is 2 past a list of 5 and takes the third board level, index 4. Number 1000 is 995 past it,
    // and 995 modulo 3 is 2, so it takes index 4 as well.
    for (const auto& [number, index] : cases) EXPECT_EQ(manager->TemplateIndexFor(number), index) << number;
    manager->levels = {tutorial};
    EXPECT_EQ(manager->TemplateIndexFor(3), 0u) << "with no board level at all the list simply repeats";

    // The list is swapped before the first step, which is what loads a level. Saved level 7 is
    // past these three entries, and the only board level among them is index 1.
    manager->levels = {tutorial, board, tutorial};
    SaveLoadManager::SetMoney(1724.0f);
    world.Step();
    EXPECT_FALSE(Current().levelOptions.skipUpgradePart) << "level 8 plays the board level";
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 1724.0f) << "the saved gold is never set back";
    EXPECT_EQ(SaveLoadManager::GetLevel(), 7);
    EXPECT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeSelectPhase);
    EXPECT_TRUE(Showing(Canvas().upgradePanel));
    Play();
    Current().CheatLevelCompleted();
    // The saved number goes on counting beyond the length of the list; only the choice of template
    // goes round.
    EXPECT_EQ(SaveLoadManager::GetLevel(), 8);
}

TEST_F(LevelFlow, BoardLevelFliesTheCameraThenPlays) {
    Start(testing_support::kFirstBoardLevel);
    EXPECT_FALSE(Current().powerUpController->readyToPlacePowerUps.empty())
        << "the phase start makes an offer";
    // Stands in for the start button. The level does not play at once but passes through the
    // flight state, which is checked just before and just after landing.
    Manager().SkipUpgradeSelectedPhase();
    EXPECT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeToGameplayPhase);
    world.Step(63);  // 1.05 s
    EXPECT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeToGameplayPhase);
    world.Step(2);  // the flight's end action runs the frame after it lands
    EXPECT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    const auto clips = PlayedClips();
    // The start sound may be anywhere in the list, but "BG" must be the last clip played.
    EXPECT_NE(std::find(clips.begin(), clips.end(), "LevelStart"), clips.end());
    EXPECT_EQ(clips.back(), "BG");
}

TEST_F(LevelFlow, TheManagerTellsItsMomentsInOrderAndTheCanvasFollowsThem) {
    using Moment = LevelManager::LevelMoment;
    std::vector<Moment> moments;
    testing_support::MarkTutorialsSeen();  // a tutorial would hold the clock
    testing_support::MarkFirstBoardDone();
    SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
    world.BuildGameScene();
    // Connected between building the scene and the first step, because that step already tells
    // GameEntered, LevelLoaded and BoardOpened. The connection is declared after the vector it
    // writes to, so it is dropped first.
    const engine::ScopedConnection listening =
        Manager().OnLevelMoment([&](Moment m) { moments.push_back(m); });
    world.Step();
    EXPECT_EQ(moments, (std::vector<Moment>{Moment::GameEntered, Moment::LevelLoaded, Moment::BoardOpened}));
    EXPECT_TRUE(Showing(Canvas().upgradePanel));
    Manager().SkipUpgradeSelectedPhase();
    world.Step(65);
    EXPECT_EQ(std::vector<Moment>(moments.begin() + 3, moments.end()),
              (std::vector<Moment>{Moment::BoardClosed, Moment::PlayStarted}));
    EXPECT_FALSE(Showing(Canvas().upgradePanel));
    EXPECT_TRUE(Showing(Canvas().inGamePanel));

    moments.clear();
    // A target of 1000 makes the clock end a failure and lets the later tip of exactly 1000 reach
    // it.
    Current().levelOptions.goldTarget = 1000.0f;
    Current()._remainTime = 0.001f;
    world.Step();
    Manager().AddExtraTimeState();
    Current().GoldEarnedFromTip(1000.0f);
    world.Seconds(3.1f);
    // Going on with extra time tells ExtraTimeBought and no second PlayStarted, because the same
    // level continues.
    EXPECT_EQ(moments,
              (std::vector<Moment>{Moment::LevelFailed, Moment::ExtraTimeBought, Moment::WinCelebrated}));
    EXPECT_TRUE(Showing(Canvas().levelCompletePanel));
    EXPECT_FALSE(Showing(Canvas().levelFailedPanel));
}

TEST_F(LevelFlow, WinningCelebratesCreditsOnceAndShowsThePanelThreeSecondsLater) {
    Start();
    world.Seconds(0.3f);
    std::vector<bool> won;
    Manager().OnLevelWon.Add([&](bool w) { won.push_back(w); });
    const float before = SaveLoadManager::GetMoney(0);  // 100: a board-less level resets it
    // The first payment of 30 stays short of 60, so the second one must be what wins.
    Current().levelOptions.goldTarget = 60.0f;
    Current().GoldEarnedFromCustomer(30.0f, nullptr);
    Current().GoldEarnedFromCustomer(40.0f, nullptr);  // 30 + 40 × 1.2 = 78 ≥ 60
    EXPECT_EQ(won, (std::vector<bool>{true}));
    EXPECT_FALSE(Current().EnabledTimer);
    EXPECT_TRUE(Current().IsEndGameShowed);
    EXPECT_FLOAT_EQ(Current().EarnedGold(), 78.0f);
    // 100 at the start, 50 as reward and 78 earned make 228.
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), before + 50.0f + 78.0f) << "reward plus earnings";
    EXPECT_EQ(SaveLoadManager::GetLevel(), 1);
    // Reported before the level's own earnings are credited and the number moves on.
    EXPECT_EQ(analytics.reports.back(), (AnalyticsRecorder::Report{true, true, 150, "Level1"}));
    EXPECT_EQ(PlayedClips().back(), "LevelWin");

    EXPECT_FALSE(Showing(Canvas().levelCompletePanel));
    // 2.9 s and then 3.1 s after the win bracket the three-second wait for the panel.
    world.Seconds(2.9f);
    EXPECT_FALSE(Showing(Canvas().levelCompletePanel));
    world.Seconds(0.2f);
    EXPECT_TRUE(Showing(Canvas().levelCompletePanel));
    EXPECT_TRUE(Showing(Canvas().inGamePanel)) << "the in-game panel stays beneath";

    // The level still accepts the call once it has ended, but the saved gold must stay at 228.
    Current().GoldEarnedFromTip(5.0f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), before + 128.0f) << "gold after the end is not credited";
}

TEST_F(LevelFlow, TimeOutShortOfTheTargetFailsAndStillPays) {
    Start();
    world.Seconds(0.3f);
    // Set before the tip, so that 99.5 falls just half a gold short and the clock decides.
    Current().levelOptions.goldTarget = 100.0f;
    Current().GoldEarnedFromTip(99.5f);
    // Less than one frame of 1/60 s, about 0.017 s, so a single step takes it below zero.
    Current()._remainTime = 0.01f;
    world.Step();
    EXPECT_FALSE(Current().EnabledTimer);
    EXPECT_TRUE(Showing(Canvas().levelFailedPanel));
    EXPECT_FALSE(Showing(Canvas().inGamePanel));
    // A failed level still pays its earnings, 100 + 99.5, but gives no reward and leaves the level
    // number alone.
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 199.5f);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
    EXPECT_EQ(PlayedClips().back(), "LevelLose");
    EXPECT_TRUE(analytics.reports.back().finished == false) << "no report at the moment of failure";
}

TEST_F(LevelFlow, ExtraTimeContinuesTheSameLevelAndCreditsOnlyNewGold) {
    Start();
    world.Seconds(0.3f);
    Level* level = &Current();
    level->levelOptions.goldTarget = 1000.0f;
    level->GoldEarnedFromTip(20.0f);
    level->_remainTime = 0.001f;
    world.Step();
    // The step leaves a small negative time, and extra time is added on top of it without clamping
    // to zero first, so slightly less than 60 s remain.
    const float remaining = level->_remainTime;
    EXPECT_LT(remaining, 0.0f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 120.0f);

    Manager().AddExtraTimeState();
    EXPECT_EQ(&Current(), level);
    EXPECT_FLOAT_EQ(level->_remainTime, remaining + 60.0f);
    EXPECT_TRUE(level->EnabledTimer);
    EXPECT_FALSE(Showing(Canvas().levelFailedPanel));
    EXPECT_TRUE(Showing(Canvas().inGamePanel));

    level->GoldEarnedFromTip(5.0f);
    level->_remainTime = 0.001f;
    world.Step();
    // The first time-out credited 20 and made 120. The second must credit only the 5 earned since;
    // paying the whole 25 again would give 145.
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 125.0f) << "the first 20 are not paid twice";
}

TEST_F(LevelFlow, RestartsReplaceTheLevelAndReportAFailureEachTime) {
    Start();
    engine::Ref<Level> first = Manager().currentLevel;
    Manager().RestartLevel();
    engine::Ref<Level> second = Manager().currentLevel;
    Manager().RestartLevel();
    // The replaced levels are checked only after a step, when both old references must have turned
    // empty.
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Manager().currentLevel);
    int failures = 0;
    // Start reports are in the same list but are not finished, so they do not count. The two
    // restarts give two failures.
    for (const auto& r : analytics.reports) failures += r.finished && !r.success;
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
}

// Restarts in one frame (console entries run together) leave one level, started once.
TEST_F(LevelFlow, RestartsInOneFrameStartTheLastLevelOnce) {
    Start();
    int started = 0;
    // Counting begins before the first level has come into play, as its 0.2 s wait is still
    // running. One start in all therefore means that neither this level nor the first four
    // replacements ever started.
    const engine::ScopedConnection counting = Manager().OnGameStarted.Add([&started] { ++started; });
    for (int i = 0; i < 5; ++i) Manager().RestartLevel();
    world.Seconds(1.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
}

TEST_F(LevelFlow, EitherRestartGivesBackTheBoardSpendingNoWinKeptAndOnlyOnce) {
    testing_support::MarkFirstBoardDone();  // a new player's first board would top the gold up
    // A board level is used because a level without the board would set the gold to 100 on load
    // and hide the refunds.
    Start(testing_support::kFirstBoardLevel);
    SaveLoadManager::SetMoney(40.0f);
    engine::PlayerPrefs::SetFloat(SaveKeys::UnsavedBoardSpending, 25.0f);
    Manager().RestartButtonClicked();  // the settings popup's
    // 40 plus the 25 spent gives 65. The second restart, through the other entry, adds 10 to make
    // 75, and the third finds nothing left to give back.
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 65.0f);
    engine::PlayerPrefs::SetFloat(SaveKeys::UnsavedBoardSpending, 10.0f);
    Manager().RestartLevel();  // the failed panel's
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 75.0f);
    Manager().RestartLevel();
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 75.0f) << "given back once";
}

TEST_F(LevelFlow, BoardlessLevelResetsGoldToOneHundredOnEveryLoad) {
    SaveLoadManager::SetMoney(500.0f);
    Start();
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 100.0f);
    // The reset works in both directions: 500 came down to 100 above, and 7 must go up to 100
    // here.
    SaveLoadManager::SetMoney(7.0f);
    Manager().RestartLevel();
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 100.0f);
}

// The first level resets the gold and the board, so a level number the save does not give must
// never be taken for it: a damaged "LevelSave" beside real progress plays on past the first level
// and keeps both.
TEST(LevelFlowRecovery, AnUnreadableOrMissingLevelNumberNeverResetsGoldOrBoard) {
    const std::string board =
        R"({"PowerUpSaves":[{"powerUpId":0,"level":3,"slotIndex":0},{"powerUpId":3,"level":2,"slotIndex":1},)"
        R"({"powerUpId":6,"level":2,"slotIndex":2},{"powerUpId":1,"level":1,"slotIndex":3},)"
        R"({"powerUpId":4,"level":1,"slotIndex":4}]})";
    struct Case {
        const char* name;
        std::function<void(engine::PersistentStore&)> damage;
    };
    // The cases cover numbers out of range at both ends, a value of the wrong type and a key that
    // is absent. Each must lead to the same recovery.
    const std::vector<Case> cases = {
        {"-1", [](engine::PersistentStore& s) { s.SetInt("LevelSave", -1); }},
        {"INT_MAX", [](engine::PersistentStore& s) { s.SetInt("LevelSave", INT_MAX); }},
        {"1.5", [](engine::PersistentStore& s) { s.SetFloat("LevelSave", 1.5f); }},
        {"text", [](engine::PersistentStore& s) { s.SetString("LevelSave", "three"); }},
        {"missing", [](engine::PersistentStore& s) { s.DeleteKey("LevelSave"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so a level number recovered and saved in one cannot help
        // the next.
        testing_support::GameWorld world;
        engine::PersistentStore& save = world.save().store();
        // Progress and damage are all written before the scene is built, since recovery happens
        // while the level is loaded.
        save.SetFloat("MoneySave", 1510.55f);
        save.SetString("PlacedPowerUps", board);
        testing_support::MarkTutorialsSeen();
        c.damage(save);
        testing_support::ExpectedLog log;
        world.BuildGameScene();
        world.Seconds(1.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'LevelSave'"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the level number is recovered as"));
        // Taking the damaged number for the first level would show here as 100 gold, and in the
        // next check as a lost board.
        EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 1510.55f);
        EXPECT_EQ(save.GetString("PlacedPowerUps"), board);
        // A piece was placed on a board level since won: the next level with the board, saved so.
        const LevelManager& manager = LevelManager::Require();
        EXPECT_EQ(SaveLoadManager::GetLevel(), testing_support::kFirstBoardLevel + 1);
        EXPECT_EQ(manager.CurrentLevelIndex(), SaveLoadManager::GetLevel());
        EXPECT_FALSE(manager.currentLevel->levelOptions.skipUpgradePart) << "so that its win keeps the board";
        // All five pieces of the saved board must be placed in the level, not merely kept as text
        // in the save.
        EXPECT_EQ(manager.currentLevel->powerUpController->placedPowerUps.size(), 5u);
    }
}

// Without a piece on the board the progress only shows a won level: the first board level plays.
TEST(LevelFlowRecovery, AnUnreadableLevelNumberWithoutABoardPiecePlaysTheFirstBoard) {
    testing_support::GameWorld world;
    engine::PersistentStore& save = world.save().store();
    save.SetFloat("MoneySave", 584.0f);
    save.SetString("LevelSave", "two");
    // An empty list is a board that exists but holds no piece, so the recovered level is one lower
    // than in the test above.
    save.SetString("PlacedPowerUps", R"({"PowerUpSaves":[]})");
    testing_support::MarkTutorialsSeen();
    testing_support::ExpectedLog log;
    world.BuildGameScene();
    world.Seconds(1.0f);
    EXPECT_EQ(SaveLoadManager::GetLevel(), testing_support::kFirstBoardLevel);
    EXPECT_FALSE(LevelManager::Require().currentLevel->levelOptions.skipUpgradePart);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 584.0f);
}

// A level number the save does give keeps the first-level rule, also beside a board.
TEST(LevelFlowRecovery, ASavedFirstLevelStillStartsFromOneHundredGold) {
    testing_support::GameWorld world;
    engine::PersistentStore& save = world.save().store();
    save.SetFloat("MoneySave", 1510.55f);
    save.SetInt("LevelSave", 0);
    testing_support::MarkFirstBoardDone();
    world.BuildGameScene();
    world.Seconds(1.0f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 100.0f);
    // The board's key must be gone altogether; an empty board left in the save would fail.
    EXPECT_FALSE(save.HasKey("PlacedPowerUps"));
}

TEST_F(LevelFlow, PaymentsUseTheComboAndTipsDoNot) {
    Start();
    world.Seconds(0.3f);
    // High enough that none of the payments below ends the level, after which gold would no longer
    // be credited.
    Current().levelOptions.goldTarget = 1000.0f;
    LevelComboMechanic& combo = Current().GetLevelComboMechanic();
    combo.comboMultipliers = {1.0f, 1.5f};
    std::vector<float> paid;
    Manager().OnGoldEarnedFromCustomer.Add([&](float amount, engine::Transform*) { paid.push_back(amount); });
    Current().GoldEarnedFromCustomer(10.0f, nullptr);
    Current().GoldEarnedFromCustomer(10.0f, nullptr);
    Current().GoldEarnedFromTip(4.0f);
    // Listeners are told the amount after the combo: 10 × 1.0, then 10 × 1.5. With the tip of 4
    // added unmultiplied, the level has earned 29.
    EXPECT_EQ(paid, (std::vector<float>{10.0f, 15.0f}));
    EXPECT_FLOAT_EQ(Current().EarnedGold(), 29.0f);
    EXPECT_EQ(combo.CurrentComboCount(), 1) << "a tip never moves the combo";
}

TEST_F(LevelFlow, EarningsEstimateOfATenSecondLevel) {
    Start();
    Level& level = Current();
    level.levelOptions.levelTime = 10.0f;
    level.levelOptions.totalCustomerAtSameTime = 1;
    // The level is handed the addresses of these local objects, so they have to live through both
    // calculations below.
    IngredientSO a, b;
    ProductMachineOptions optionsA, optionsB;
    optionsA.ingredient = &a;
    optionsA.basePrice = 5.0f;
    optionsB.ingredient = &b;
    optionsB.basePrice = 5.0f;
    level.OptionsList = {&optionsA, &optionsB};
    RecipesSO recipe;
    recipe.orderedIngredients = {&a, &b};
    level.customerController->metaRecipes = {MetaCustomerOrder{{&recipe}}};
    ::testing_support::ExpectedLog log;
    level.CalculatePossibleEarningSlots();
    // The expected text stops before the figure with tips, so only the base earning is fixed: 12,
    // 15 and 18 for the three upgrades.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Upgrade 1: Base Earning = 12, With Tips ="));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Upgrade 2: Base Earning = 15, With Tips ="));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Upgrade 3: Base Earning = 18, With Tips ="));

    // The recipe still orders the second ingredient, but no option in the list provides it now.
    // The calculation must log an error and give no estimate at all.
    level.OptionsList = {&optionsA};
    // Without this the "Upgrade 1" line of the first calculation would still be found below.
    log.Clear();
    level.CalculatePossibleEarningSlots();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No type found check list"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Upgrade 1"));
}

}  // namespace
}  // namespace Brimvale

#include "engine/input/Input.h"
#include "src/game/flow/DebugEntries.h"

namespace Brimvale {
namespace {

TEST_F(LevelFlow, DebugKeysWinOrFailThroughTheRealInput) {
    Start();
    world.Seconds(0.3f);
    auto& input = world.scene().System<engine::Input>();
    input.InjectKeyDown(engine::KeyCode::F);
    world.Step();
    EXPECT_TRUE(Showing(Canvas().levelFailedPanel));
    EXPECT_TRUE(Current().EnabledTimer) << "F shows the panel and leaves the timer alone";
    EXPECT_FALSE(Current().IsEndGameShowed);

    // F has left the level running, so W can still win it in the same scene and move the saved
    // number from 0 to 1.
    input.InjectKeyUp(engine::KeyCode::F);
    input.InjectKeyDown(engine::KeyCode::W);
    world.Step(2);
    EXPECT_FALSE(Current().EnabledTimer);
    EXPECT_TRUE(Current().IsEndGameShowed);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 1);
}

TEST_F(LevelFlow, ResetAllLevelsForgetsEverySavedKeyAndRestartsFromLevelZero) {
    // Starting on a board level makes the return to level 0 visible.
    Start(testing_support::kFirstBoardLevel);
    // These two keys have nothing to do with the level number, so their absence shows that the
    // reset clears more than the level progress.
    engine::PlayerPrefs::SetInt("SoundStatus", 0);
    engine::PlayerPrefs::SetString("CompletedTutorials", "{}");
    DebugEntries::ResetAllLevels();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SoundStatus"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CompletedTutorials"));
    EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
    EXPECT_TRUE(Current().levelOptions.skipUpgradePart) << "level 0 is loaded again";

    DebugEntries::MaxCurrency();
    // The 100 comes from loading level 0, which resets the gold, and the single call adds 10000
    // twice.
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 100.0f + 20000.0f)
        << "10000 twice, as the console entry does";
}

TEST(FloatingTexts, OneAskedForWithNoLevelCanvasToShowItIsRefusedByName) {
    engine::Scene scene;
    LevelManager& manager = scene.CreateObject("Managers").AddComponent<LevelManager>();
    try {
        manager.ShowFloatingText({"+tip<sprite=0>3", engine::Vector3(0.0f), 1.0f});
        // Reached only if the call returns without throwing, so accepting the text silently fails
        // the test.
        FAIL() << "a text nobody shows was accepted";
    } catch (const engine::CodingFault& error) {
        // Only the end of the message is compared, which leaves open whatever CodingFault puts in
        // front of it. The refused text must be quoted in full.
        EXPECT_THAT(
            error.what(),
            ::testing::EndsWith("the LevelManager's object has no level canvas to show \"+tip<sprite=0>3\""));
    }
}

}  // namespace
}  // namespace Brimvale

/*
 * Runs the tutorial manager in a live scene and checks which tutorials it arms, what it keeps in
 * its saved list and how it reports saved text it cannot use. Where a test needs a saved value, it
 * writes it before the scene's first step, because the manager reads the list and arms tutorials
 * as the scene starts. The results are then read back three ways: the manager's own list, the
 * Armed state of each tutorial and the raw stored string. Tests of damaged values also watch the
 * log, and open it before loading so that start-up warnings are counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "src/game/production/MachineFeedback.h"
#include "src/game/tutorials/PancakeReminder.h"
#include "src/game/tutorials/PancakeReminderMultiAllow.h"
#include "tests/common/ExpectedLog.h"
#include "tests/src/game/tutorials/TutorialWorld.h"

namespace Brimvale::tutorial_test {
namespace {

using T = TutorialType;

// The second manager still exists right after AddComponent and goes only with the next step, so
// both can be given a handler first. One announcement must then count 1 on the first and 0 on the
// second.
TEST(TutorialManager, SecondManagerRemovesItselfAndEventsReachTheFirst) {
    engine::Scene scene;
    auto& first = scene.CreateObject("Tutorials").AddComponent<TutorialManager>();
    engine::GameObject& secondObject = scene.CreateObject("Tutorials2");
    auto& second = secondObject.AddComponent<TutorialManager>();
    // Taken while the object is alive: the plain reference may not be used once the step has
    // destroyed the object, but a Ref can still be tested and turns false.
    engine::Ref<engine::GameObject> gone(secondObject);
    EXPECT_EQ(TutorialManager::Instance(), &first);
    int firstCalls = 0, secondCalls = 0;
    first.OnGradientProduced.Add([&](ProductMachineType) { ++firstCalls; });
    second.OnGradientProduced.Add([&](ProductMachineType) { ++secondCalls; });
    scene.Step(1.0f / 60.0f);
    EXPECT_FALSE(gone);
    // Announced as gameplay does, through the hub's one instance.
    MachineFeedback::GradientProduced(ProductMachineType::CoffeeMachine);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

using Manager = TutorialWorld;

TEST_F(Manager, WithNoSavedListEveryTutorialIsArmedAtSceneStart) {
    Load({"levels/level_01"});
    EXPECT_TRUE(Tutorials().CompletedTutorials().empty());
    // The merge tutorial is armed with the first upgrade tutorial and starts listening when
    // that one completes.
    for (const auto& [type, tutorial] : Tutorials().TutorialDict())
        EXPECT_EQ(tutorial->Armed(), type != T::FirstUpgradeMerge) << TutorialTypeName(type);
    // Stored falls back to "(none)" only when the key is absent, so even an empty list written at
    // start would fail here.
    EXPECT_EQ(Stored(), "(none)") << "nothing is written before a tutorial completes";
}

// The list keeps the order of completion, not of value: 20 was saved before the scene started and
// 10 is appended, giving [20,10]. The repeated call for 10 must add nothing.
TEST_F(Manager, ASavedKindIsNotArmedAndACompletionIsStoredOnceInOrder) {
    Seen({T::FirstPancakeClick});
    Load({"levels/level_01"});
    EXPECT_FALSE(Armed(T::FirstPancakeClick));
    EXPECT_TRUE(Armed(T::FirstCoffeeClick));
    Tutorials().TutorialCompleted(T::FirstCoffeeClick);
    Tutorials().TutorialCompleted(T::FirstCoffeeClick);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[20,10]})");
    EXPECT_TRUE(Tutorials().IsTutorialCompleted(T::FirstCoffeeClick));
    EXPECT_FALSE(Tutorials().CanTutorialActivate(T::FirstCoffeeClick));
    EXPECT_TRUE(Tutorials().CanTutorialActivate(T::FirstDippingClick));
    // The reminders have a TutorialType and can stand in the saved list, but they are not among
    // the tutorials looked up by type, so asking for one throws.
    EXPECT_THROW(Tutorials().GetTutorialByType(T::DynamicPancakeReminderSingle), std::logic_error);
}

TEST_F(Manager, SwitchedOffItArmsNothingButStillLoadsTheListForTheReminders) {
    Seen({T::FirstCoffeeClick, T::DynamicPancakeReminderSingle});
    // Load is not used because it builds and steps in one go; the switch has to be set between the
    // two, before the manager starts.
    world.BuildGameScene();
    TutorialManager::Instance()->disableTutorial = true;
    world.Step();
    for (const auto& [type, tutorial] : Tutorials().TutorialDict())
        EXPECT_FALSE(tutorial->Armed()) << TutorialTypeName(type);
    EXPECT_EQ(Tutorials().CompletedTutorials(),
              (std::vector{T::FirstCoffeeClick, T::DynamicPancakeReminderSingle}));
    world.Seconds(1.0f);
    EXPECT_FALSE(world.scene().FindObjectOfType<PancakeReminder>())
        << "the done single reminder switched itself off";
    EXPECT_TRUE(world.scene().FindObjectOfType<DynamicTutorial::PancakeReminderMultiAllow>());
}

TEST_F(Manager, ADamagedSavedListIsReportedKeptWhereKnownAndRewrittenOnlyAtTheNextCompletion) {
    // Three of the four entries are bad, one warning each: 999 is unknown, the second 10 is a
    // repeat and "x" is no number. Only the first 10 is kept.
    const std::string damaged = R"({"CompletedTutorials":[10,999,10,"x"]})";
    engine::PlayerPrefs::SetString(TutorialManager::SaveKey, damaged);
    testing_support::ExpectedLog log;
    Load({"levels/level_01"});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "\"CompletedTutorials\": /CompletedTutorials/1: 999 is no tutorial"));
    EXPECT_EQ(Tutorials().CompletedTutorials(), std::vector{T::FirstCoffeeClick});
    EXPECT_FALSE(Armed(T::FirstCoffeeClick));
    EXPECT_TRUE(Armed(T::FirstPancakeClick));
    EXPECT_EQ(Stored(), damaged) << "left as it was until something completes";
    Tutorials().TutorialCompleted(T::FirstPancakeClick);
    // Saving writes the cleaned list plus the new kind, so the three bad entries disappear from
    // the store only now.
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20]})");
}

// A value nested 20,000 deep once crashed every start; one of thirty thousand bad entries wrote a
// line for each. Both start the game, told in a few lines.
struct HostileList : Manager {
    // Expects exactly `warnings` warnings, the last one containing `last`, and a start as if
    // nothing had been saved. Pass at least 1, since the first and last messages are read without
    // a check for none.
    void LoadWithSaved(const std::string& value, int warnings, const char* last) {
        engine::PlayerPrefs::SetString(TutorialManager::SaveKey, value);
        testing_support::ExpectedLog log;
        Load({"levels/level_01"});
        ASSERT_EQ(log.Count(engine::LogLevel::Warning), warnings);
        std::vector<std::string> said;
        for (const engine::LogLine& line : log.Lines())
            if (line.level == engine::LogLevel::Warning) said.push_back(line.message);
        EXPECT_THAT(said.back(), testing::HasSubstr(last));
        EXPECT_LT(said.front().size(), 200u) << said.front();
        EXPECT_TRUE(Tutorials().CompletedTutorials().empty());
        EXPECT_TRUE(Armed(T::FirstCoffeeClick));
    }
};

TEST_F(HostileList, NestedTwentyThousandDeep) {
    LoadWithSaved(R"({"CompletedTutorials":[)" + std::string(20000, '[') + std::string(20000, ']') + "]}", 1,
                  "nested deeper than 256 levels");
}

// None of the 30,000 entries is a tutorial: ten are told one by one and the eleventh line sums up
// the other 29,990. One-digit entries keep the text near 60,000 bytes; longer ones could pass the
// 65,536 byte limit on a saved value, which would be refused as a single problem instead.
TEST_F(HostileList, ThirtyThousandBadEntries) {
    std::string many = R"({"CompletedTutorials":[77)";
    for (int i = 1; i < 30000; ++i) many += ",7";
    LoadWithSaved(many + "]}", 11, "... and 29990 more about save key \"CompletedTutorials\"");
}

TEST_F(Manager, AValueThatIsNoListAtAllArmsEverything) {
    engine::PlayerPrefs::SetString(TutorialManager::SaveKey, "garbage");
    testing_support::ExpectedLog log;
    Load({"levels/level_01"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not JSON"));
    EXPECT_TRUE(Tutorials().CompletedTutorials().empty());
    EXPECT_TRUE(Armed(T::FirstCoffeeClick));
}

}  // namespace
}  // namespace Brimvale::tutorial_test

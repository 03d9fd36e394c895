/*
 * Plays the first level until the coffee tutorial's mask is up, then compares the tutorials
 * section of the scene dump with the live scene. The section is taken once and the mask's
 * rectangle is read with no step between, so both describe the same frame and can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "src/game/tutorials/TT_FirstCoffeeClick.h"
#include "src/game/tutorials/TutorialsDump.h"
#include "src/ui/TutorialTextInfo.h"
#include "tests/src/game/tutorials/TutorialWorld.h"

namespace Brimvale::tutorial_test {
namespace {

using Dump = TutorialWorld;

TEST_F(Dump, TellsTheListsWhatIsShownAndEachReminder) {
    // Leaves one kind on the completed side, so it must be missing from the armed list below.
    // FirstUpgradeMerge is missing too, as it does not listen until the first upgrade tutorial
    // completes.
    Seen({TutorialType::FirstPancakeClick});
    Play({"levels/level_01"});
    ASSERT_TRUE(Until([&] { return MaskShown(); }));
    world.Seconds(0.35f);
    const nlohmann::json section = TutorialsSection(world.scene());
    EXPECT_EQ(section["completed"], nlohmann::json::parse(R"(["FirstPancakeClick"])"));
    EXPECT_EQ(section["armed"], nlohmann::json::parse(R"(["FirstCoffeeClick","FirstPancakeProductClick",
                                                            "FirstDippingClick","FirstToppingsClick","FirstUpgrade",
                                                            "FirstHoneyClick","PinkSauceHint","BlueBerryHint"])"));
    EXPECT_EQ(section["mask"]["target"], "Managers/Level/Machines/CoffeeMachine/Slot0");
    const engine::Rect rect = Mask().RectTransform->GetScreenRect();
    EXPECT_EQ(section["mask"]["screenRect"], (nlohmann::json{rect.x, rect.y, rect.width, rect.height}));
    // The hand taps the coffee in the spotlight.
    const engine::Vector2 spot = rect.Center();
    const nlohmann::json& hand = section["pointer"];
    // Asserted before the hand's members are indexed, since a null value has none.
    ASSERT_FALSE(hand.is_null());
    EXPECT_LT(std::hypot(hand["to"][0].get<float>() - spot.x, hand["to"][1].get<float>() - spot.y),
              rect.width / 2);
    EXPECT_EQ(section["text"]["text"], TT_FirstCoffeeClick::kText);
    EXPECT_EQ(section["text"]["characters"], static_cast<int>(TT_FirstCoffeeClick::kText.size()));
    // Only a lower bound, because the text may still be appearing; the full length is checked
    // above.
    EXPECT_GE(section["text"]["visibleCharacters"].get<int>(), 1);
    // Must stop the test on a wrong count: indexing a const json array past its end is undefined.
    ASSERT_EQ(section["reminders"].size(), 2u);
    EXPECT_EQ(section["reminders"][0]["type"], "DynamicPancakeReminderSingle");
    EXPECT_EQ(section["reminders"][0]["state"], "Idle");
    EXPECT_EQ(section["reminders"][0]["showedAmount"], 0);
    EXPECT_EQ(section["reminders"][1]["type"], "DynamicPancakeReminderMulti");
}

}  // namespace
}  // namespace Brimvale::tutorial_test

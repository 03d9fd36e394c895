/*
 * Checks the saved form of the completed tutorials: a compact JSON object whose integers keep the
 * list's order, and a reader that never gives up on the whole list because of one bad entry. Each
 * skipped entry is reported through the problems list with its place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/tutorials/TutorialWrapper.h"

namespace Brimvale {
namespace {

using T = TutorialType;

TEST(TutorialWrapper, WritesTheCompactObjectWithIntegerValuesInOrder) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((TutorialWrapper{{T::FirstCoffeeClick, T::FirstPancakeClick}}.ToJson()),
              R"({"CompletedTutorials":[10,20]})");
    EXPECT_EQ(TutorialWrapper{}.ToJson(), R"({"CompletedTutorials":[]})");
    std::vector<std::string> problems;
    const TutorialWrapper back = TutorialWrapper::FromJson(
        TutorialWrapper{{T::DynamicPancakeReminderMulti, T::FirstUpgrade}}.ToJson(), problems);
    EXPECT_EQ(back.CompletedTutorials, (std::vector{T::DynamicPancakeReminderMulti, T::FirstUpgrade}));
    EXPECT_TRUE(problems.empty());
}

// One stored text with the kinds that survive reading it and the exact messages expected, both in
// order.
struct DamagedValue {
    const char* text;
    std::vector<TutorialType> kept;
    std::vector<std::string> problems;
};

TEST(TutorialWrapper, ADamagedValueKeepsEveryKnownKindAndNamesWhatItSkipped) {
    // Indexes in the messages count positions in the stored array, skipped entries included. A
    // repeated kind keeps its first place, so 21,10,21,10 gives 21,10. The value 4294967306 is
    // 2^32 + 10: cut to 32 bits it would pass as 10, a known kind, so the range has to be checked
    // before narrowing.
    const std::vector<DamagedValue> cases = {
        {R"({"CompletedTutorials":[10,20)", {}, {"not JSON"}},
        {"", {}, {"not JSON"}},
        {R"([10,20])", {}, {"no /CompletedTutorials member"}},
        {R"({"completed":[10]})", {}, {"no /CompletedTutorials member"}},
        {R"({"CompletedTutorials":10})", {}, {"/CompletedTutorials is not an array"}},
        {R"({"CompletedTutorials":[10,77,20,0]})",
         {T::FirstCoffeeClick, T::FirstPancakeClick},
         {"/CompletedTutorials/1: 77 is no tutorial", "/CompletedTutorials/3: 0 is no tutorial"}},
        {R"({"CompletedTutorials":[21,10,21,10]})",
         {T::FirstPancakeProductClick, T::FirstCoffeeClick},
         {"/CompletedTutorials/2: 21 is listed twice", "/CompletedTutorials/3: 10 is listed twice"}},
        {R"({"CompletedTutorials":["10",10.5,null,101]})",
         {T::DynamicPancakeReminderSingle},
         {R"(/CompletedTutorials/0: "10" is not a whole number)",
          "/CompletedTutorials/1: 10.5 is not a whole number",
          "/CompletedTutorials/2: null is not a whole number"}},
        {R"({"CompletedTutorials":[4294967306]})", {}, {"/CompletedTutorials/0: 4294967306 is no tutorial"}},
    };
    for (const DamagedValue& value : cases) {
        std::vector<std::string> problems;
        const TutorialWrapper read = TutorialWrapper::FromJson(value.text, problems);
        EXPECT_EQ(read.CompletedTutorials, value.kept) << value.text;
        EXPECT_EQ(problems, value.problems) << value.text;
    }
}

}  // namespace
}  // namespace Brimvale

/*
 * Checks the text form of the completed-tutorials list in both directions. ToJson writes the kinds
 * as integers; FromJson returns the kinds it could use and adds one message to the caller's list
 * for each thing it could not. Damage inside the array costs only the entries concerned, while
 * damage to the text or its outer shape leaves an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/tutorials/TutorialWrapper.h"

namespace Brimvale {
namespace {

using T = TutorialType;

TEST(TutorialWrapper, WritesTheCompactObjectWithIntegerValuesInOrder) {
    // The outer parentheses are needed: the preprocessor would take the comma inside the braces as
    // the end of a macro argument.
    EXPECT_EQ((TutorialWrapper{{T::FirstCoffeeClick, T::FirstPancakeClick}}.ToJson()),
              R"({"CompletedTutorials":[10,20]})");
    EXPECT_EQ(TutorialWrapper{}.ToJson(), R"({"CompletedTutorials":[]})");
    std::vector<std::string> problems;
    const TutorialWrapper back = TutorialWrapper::FromJson(
        TutorialWrapper{{T::DynamicPancakeReminderMulti, T::FirstUpgrade}}.ToJson(), problems);
    EXPECT_EQ(back.CompletedTutorials, (std::vector{T::DynamicPancakeReminderMulti, T::FirstUpgrade}));
    EXPECT_TRUE(problems.empty());
}

// One saved text with what must survive, in order, and the exact messages, in order.
struct DamagedValue {
    const char* text;
    std::vector<TutorialType> kept;
    std::vector<std::string> problems;
};

TEST(TutorialWrapper, ADamagedValueKeepsEveryKnownKindAndNamesWhatItSkipped) {
    // Positions in the messages count every saved entry, skipped ones included: [10,77,20,0] keeps
    // 10 and 20 and reports 1 and 3. Of repeats the first stays, so [21,10,21,10] gives 21, 10.
    // Text and fractions are not converted, so neither "10" nor 10.5 becomes 10. The last case is
    // 2^32 + 10, which would turn into the valid 10 if it were cut to 32 bits before the check.
    const std::vector<DamagedValue> cases = {
        {R"({"CompletedTutorials":[10,20)", {}, {R"(not JSON: '{"CompletedTutorials":[10,20')"}},
        {"", {}, {"not JSON: ''"}},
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

// Values built to hurt: one nested far deeper than any stack takes, one longer than a saved value
// may be, one entry of tens of kilobytes. Each is one short problem, read without building a tree
// of it and quoted no further than a prefix.
TEST(TutorialWrapper, AHostileValueIsRefusedInOneShortProblem) {
    // 20,000 deep in 40 KB: within the size a saved value may have.
    const std::string deep =
        R"({"CompletedTutorials":[)" + std::string(20000, '[') + std::string(20000, ']') + "]}";
    // Every entry is a valid 10, so only the size can be the reason for refusal. The loop stops at
    // 1,000,000 bytes and the closing brackets make it 1,000,002.
    std::string huge = R"({"CompletedTutorials":[10)";
    while (huge.size() < 1000000) huge += ",10";
    huge += "]}";
    // About 50,030 bytes in all, below the limit of 65,536, so the array is read entry by entry:
    // the long string is skipped and the 20 after it is kept.
    const std::string longEntry = R"({"CompletedTutorials":[")" + std::string(50000, 'x') + R"(",20]})";
    // The texts are held by reference, so the strings above must outlive this table.
    const struct {
        const std::string& text;
        std::vector<TutorialType> kept;
        std::string problem;
    } cases[] = {
        {deep, {}, "nested deeper than 256 levels at /CompletedTutorials/0/0/0"},
        {huge, {}, std::to_string(huge.size()) + " bytes, more than a saved value may hold (65536)"},
        {longEntry,
         {T::FirstPancakeClick},
         R"(/CompletedTutorials/0: '"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (50002 bytes) is not a whole number)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const TutorialWrapper read = TutorialWrapper::FromJson(c.text, problems);
        EXPECT_EQ(read.CompletedTutorials, c.kept);
        ASSERT_EQ(problems.size(), 1u);
        // Only the start is compared, as the nesting message goes on with a longer path.
        EXPECT_TRUE(problems[0].starts_with(c.problem)) << problems[0].substr(0, 200);
        // Leaves room for such a path but not for the value itself, the shortest of which is
        // 40,025 bytes.
        EXPECT_LT(problems[0].size(), 1200u);
    }
}

}  // namespace
}  // namespace Brimvale

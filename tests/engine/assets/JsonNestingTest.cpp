/*
 * Checks how ParseJson refuses text that is nested too deeply or holds a number no double can
 * represent, and that it names the place by JSON pointer. Nesting is reported through tooDeep,
 * malformed text and overflowing numbers through parseError, with parseErrorAt placing the number.
 * The last test follows the same limit through FromJson, where it surfaces as an error string.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/JsonNesting.h"
#include "engine/assets/JsonUtility.h"

namespace engine {
namespace {

// Nested(3) is [[[]]]. The depth must not be negative, as the cast would turn it into a huge
// length.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonNesting, RefusesTheFirstContainerBeyondTheLimitByItsPointer) {
    struct Case {
        std::string text;
        int limit;
        // Unset means the limit was kept; an empty string would instead point at the root.
        std::optional<std::string> pointer;
        bool parseError;
    };
    // The root counts as level one. In the second row the object, the array and the inner object
    // use up a limit of 3, so the array at /a/1/b is refused. A slash within a key is escaped as
    // ~1, giving /x~1y/z.
    const std::vector<Case> cases = {
        {"{\"a\": [1, {\"b\": 2}]}", 3, std::nullopt, false},
        {"{\"a\": [1, {\"b\": [3]}]}", 3, "/a/1/b", false},
        {"[[], [[]], {\"x/y\": {}}]", 2, "/1/0", false},
        {"{\"k\": 1, \"x/y\": {\"z\": []}}", 2, "/x~1y/z", false},
        {"{\"k\": {}, \"k\": {\"z\": {}}}", 2, "/k/z", false},
        {"[[[[", 3, "/0/0/0", false},
        {"not json at all", 1, std::nullopt, true},
        // Whichever fault comes first in the text is the one reported.
        {"[[[[1]]], oops", 3, "/0/0/0", false},
        {"[oops, [[[1]]]]", 3, std::nullopt, true},
        {Nested(kMaxJsonNesting), kMaxJsonNesting, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Shortened because the deepest case is hundreds of brackets long.
        SCOPED_TRACE(c.text.substr(0, 40));
        Json tree;
        const JsonParseResult result = ParseJson(c.text, tree, c.limit);
        EXPECT_EQ(result.tooDeep, c.pointer);
        EXPECT_EQ(!result.parseError.empty(), c.parseError) << result.parseError;
        // A refused text leaves no half-built tree; an accepted one is the tree nlohmann builds.
        if (result.Ok())
            EXPECT_EQ(tree, Json::parse(c.text));
        else
            EXPECT_TRUE(tree.is_null());
    }
}

TEST(JsonNesting, ANumberBeyondADoubleIsPlacedByItsPointer) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"a": {"b": 1e400}})", "/a/b"},
        {R"({"a": [1, 2, -1e400, 4]})", "/a/2"},
        {R"([[0], [1, 1e999]])", "/1/1"},
        {"1e400", ""},
    };
    for (const auto& [text, pointer] : cases) {
        Json tree;
        const JsonParseResult result = ParseJson(text, tree);
        EXPECT_NE(result.parseError.find("number overflow"), std::string::npos) << text;
        EXPECT_EQ(result.parseErrorAt, pointer) << text;
    }
    Json tree;
    EXPECT_EQ(ParseJson(R"({"a": [1,)", tree).parseErrorAt, "")
        << "a fault with a line and column of its own";
}

// The second "b" replaces the first one's value but keeps its place ahead of "a".
TEST(JsonNesting, KeepsKeyOrderAndTheLastOfDuplicateKeys) {
    Json tree;
    ASSERT_TRUE(ParseJson(R"({"b": 1, "a": [true, null, "x", 2.5, -3], "b": {"c": 4}})", tree).Ok());
    EXPECT_EQ(tree.dump(), R"({"b":{"c":4},"a":[true,null,"x",2.5,-3]})");
}

// Deep enough to overflow the stack of any recursive walk; the check itself streams.
TEST(JsonNesting, AHundredThousandLevelsAreRefusedWithoutBuildingThem) {
    Json tree;
    const auto pointer = ParseJson(Nested(100000), tree).tooDeep;
    ASSERT_TRUE(pointer.has_value());
    // Each step into an array adds the two characters "/0", and the first refused container lies
    // kMaxJsonNesting steps below the root.
    EXPECT_EQ(pointer->size(), 2u * kMaxJsonNesting);
    EXPECT_EQ(TooDeepMessage("/0"), "nested deeper than 256 levels at /0");

    struct Record {
        int level = 0;
        static void Describe(Fields<Record>& f) { f("level", &Record::level); }
    };
    std::string error;
    // 20,000 levels fit the size a saved record may have; the nesting is what refuses them.
    EXPECT_FALSE(FromJson<Record>("{\"level\": " + Nested(20000) + "}", &error).has_value());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the pointer goes on after /level.
    EXPECT_EQ(error.rfind("nested deeper than 256 levels at /level", 0), 0u) << error;
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/JsonNesting.h"
#include "engine/assets/JsonUtility.h"

namespace engine {
namespace {

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonNesting, FindsTheFirstContainerBeyondTheLimitByItsPointer) {
    struct Case {
        std::string text;
        int limit;
        std::optional<std::string> pointer;
    };
    const std::vector<Case> cases = {
        {"{\"a\": [1, {\"b\": 2}]}", 3, std::nullopt},
        {"{\"a\": [1, {\"b\": [3]}]}", 3, "/a/1/b"},
        {"[[], [[]], {\"x/y\": {}}]", 2, "/1/0"},
        {"{\"k\": 1, \"x/y\": {\"z\": []}}", 2, "/x~1y/z"},
        {"[[[[", 3, "/0/0/0"},
        {"not json at all", 1, std::nullopt},
        {Nested(kMaxJsonNesting), kMaxJsonNesting, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(FindTooDeepNesting(c.text, c.limit), c.pointer);
    }
}

TEST(JsonNesting, PointerAtFaultNamesTheValueWhereTheTextStopsBeingJson) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"a": {"b": 1e400}})", "/a/b"},
        {R"({"a": [1, 2, -1e400, 4]})", "/a/2"},
        {R"([[0], [1, 1e999]])", "/1/1"},
        {"1e400", ""},
        {R"({"a": 1})", ""},
    };
    for (const auto& [text, pointer] : cases) EXPECT_EQ(PointerAtFault(text), pointer) << text;
}

// Deep enough to overflow the stack of any recursive walk; the check itself streams.
TEST(JsonNesting, AHundredThousandLevelsAreRefusedWithoutBuildingThem) {
    const auto pointer = FindTooDeepNesting(Nested(100000));
    ASSERT_TRUE(pointer.has_value());
    EXPECT_EQ(pointer->size(), 2u * kMaxJsonNesting);
    EXPECT_EQ(TooDeepMessage("/0"), "nested deeper than 256 levels at /0");

    struct Record {
        int level = 0;
        static void Describe(Fields<Record>& f) { f("level", &Record::level); }
    };
    std::string error;
    // 20,000 levels fit the size a saved record may have; the nesting is what refuses them.
    EXPECT_FALSE(FromJson<Record>("{\"level\": " + Nested(20000) + "}", &error).has_value());
    EXPECT_EQ(error.rfind("nested deeper than 256 levels at /level", 0), 0u) << error;
}

}  // namespace
}  // namespace engine

// Key names as replays and the command line write them.
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

namespace engine {
namespace {

TEST(KeyCode, EveryKeyHasANameThatLeadsBackToIt) {
    for (int i = 0; i < kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        const std::string_view name = KeyName(key);
        // Stops at the first nameless key and prints its number, since there is no name to show;
        // the lookup below would have nothing to work with.
        ASSERT_FALSE(name.empty()) << "key " << i;
        EXPECT_EQ(KeyCodeFromName(name), key) << name;
    }
}

TEST(KeyCode, NamesAreTheEnumeratorSpellings) {
    struct Case {
        std::string_view name;
        KeyCode key;
    };
    for (const Case& c : {Case{"W", KeyCode::W}, Case{"Escape", KeyCode::Escape}, Case{"F11", KeyCode::F11},
                          Case{"Alpha0", KeyCode::Alpha0}, Case{"Return", KeyCode::Return},
                          Case{"LeftAlt", KeyCode::LeftAlt}, Case{"Up", KeyCode::Up}}) {
        EXPECT_EQ(KeyName(c.key), c.name);
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
    }
}

TEST(KeyCode, UnknownNamesAndValuesGiveNothing) {
    // Lookup is exact: case counts, the trailing space in "W " is not trimmed, and "Alpha10" is
    // not taken for a shorter name it starts with.
    for (std::string_view name : {"", "w", "escape", "F13", "Alpha10", "W "})
        EXPECT_EQ(KeyCodeFromName(name), std::nullopt) << "'" << name << "'";
    // One past the last value and one below the first: both ends of the range have to give an
    // empty name.
    EXPECT_EQ(KeyName(static_cast<KeyCode>(kKeyCodeCount)), "");
    EXPECT_EQ(KeyName(static_cast<KeyCode>(-1)), "");
}

}  // namespace
}  // namespace engine

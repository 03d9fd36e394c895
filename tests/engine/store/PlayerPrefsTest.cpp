/*
 * Checks that static PlayerPrefs calls go to whichever PersistentStore a Binding has bound, and
 * throw std::logic_error when none is. Bindings nest by scope: the inner one hides the outer store
 * until its destruction brings that store back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/PlayerPrefs.h"

namespace engine {
namespace {

TEST(PlayerPrefs, ReachesTheBoundStoreAndRefusesWhenNoneIs) {
    EXPECT_FALSE(PlayerPrefs::IsBound());
    EXPECT_THROW(PlayerPrefs::SetInt("LevelSave", 1), std::logic_error);

    const auto dir = std::filesystem::temp_directory_path() / ("prefs-binding-" + std::to_string(::getpid()));
    // Process ids get reused, so leftovers of an earlier run go first.
    std::filesystem::remove_all(dir);
    auto outer = PersistentStore::Open(dir / "outer");
    auto inner = PersistentStore::Open(dir / "inner");
    {
        PlayerPrefs::Binding a(*outer);
        PlayerPrefs::SetInt("LevelSave", 3);
        {
            PlayerPrefs::Binding b(*inner);
            EXPECT_FALSE(PlayerPrefs::HasKey("LevelSave"));
        }
        EXPECT_EQ(PlayerPrefs::GetInt("LevelSave"), 3) << "the outer binding is back";
    }
    EXPECT_FALSE(PlayerPrefs::IsBound());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine

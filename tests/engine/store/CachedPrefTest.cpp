// A kept read of a saved switch: right after every way the save can change under it.
#include <gtest/gtest.h>

#include "engine/store/CachedPref.h"
#include "tests/common/TempStore.h"

namespace engine {
namespace {

TEST(CachedPref, FollowsEverySetAndDeleteAndTheStoreThatIsBound) {
    testing_support::TempStore save;
    CachedPref sound("SoundStatus", 1);
    EXPECT_EQ(sound.Get(), 1) << "the default while nothing is saved";
    PlayerPrefs::SetInt("SoundStatus", 0);
    EXPECT_EQ(sound.Get(), 0);
    EXPECT_EQ(sound.Get(), 0);
    PlayerPrefs::SetString("Other", "x");
    EXPECT_EQ(sound.Get(), 0) << "another key's write reads the same value again";
    PlayerPrefs::DeleteKey("SoundStatus");
    EXPECT_EQ(sound.Get(), 1);
    PlayerPrefs::SetInt("SoundStatus", 0);
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(sound.Get(), 1);
    PlayerPrefs::SetInt("SoundStatus", 0);
    {
        testing_support::TempStore other;
        EXPECT_EQ(sound.Get(), 1) << "a newly bound store is read afresh";
    }
    EXPECT_EQ(sound.Get(), 0) << "and so is the one bound again";
}

}  // namespace
}  // namespace engine

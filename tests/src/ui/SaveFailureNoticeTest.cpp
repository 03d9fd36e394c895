// A save that fails is told to the player on screen and in the level's line, and the progress is
// kept until the disk takes it.
#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/Level.h"
#include "src/ui/SaveFailureNotice.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/FullDisk.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

// The disk comes first, so the game's save is opened through it.
struct DiskFirst {
    testing_support::FullDisk disk;
};

struct SaveNotice : DiskFirst, HudWorld {
    SaveFailureNotice& Notice() { return *world.scene().FindObjectOfType<SaveFailureNotice>(); }
};

TEST_F(SaveNotice, AWinOnAFullDiskIsShownAndToldAndSavedOnceThereIsRoom) {
    Play(1);
    const float gold = SaveLoadManager::GetMoney(0.0f);
    EXPECT_FALSE(Shown(*Notice().banner));
    const auto& results = world.scene().System<LevelResultLog>().Results();

    disk.Fill();
    testing_support::ExpectedLog log;
    Current().CheatLevelCompleted();
    world.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the disk is full; kept in memory"));
    EXPECT_TRUE(Shown(*Notice().banner));
    EXPECT_EQ(Notice().text->GetText(), "Progress could not be saved: the disk is full");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Line().ends_with(" s (progress could not be saved: the disk is full)"))
        << results[0].Line();
    // The game plays on from what it reached, never from defaults.
    EXPECT_EQ(SaveLoadManager::GetLevel(), 2);
    EXPECT_GT(SaveLoadManager::GetMoney(0.0f), gold);

    disk.Free();
    engine::PlayerPrefs::Save();  // as the game does when it pauses or quits
    world.Step();
    EXPECT_FALSE(Shown(*Notice().banner));
    EXPECT_FALSE(world.save().store().HasUnsavedChanges());
}

}  // namespace
}  // namespace Brimvale::hud_test

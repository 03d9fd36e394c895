// Power cuts at random moments of whole levels played by the built-in player, each from the save a
// skilled player really reaches at levels 1 to 4 (the first level with its tutorials, the first
// board, later boards with purchases, the gift): after a cut at any write or sync, the save the
// next start finds holds exactly what the game had when its last commit became durable (its log
// synced), and opens without anything moved aside.
//
// BRIMVALE_POWER_CUT_TRIALS sets how many trials run (default 4, one from each start level) and
// BRIMVALE_POWER_CUT_SEED the seed of the first (default 1); each trial has its own seed, start level and
// cut.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/LevelManager.h"
#include "tests/common/ExecutableRun.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/GameWorld.h"
#include "tests/common/PowerCut.h"
#include "tools/autoplay/AutoPlayer.h"

namespace Brimvale {
namespace {

namespace fs = std::filesystem;
using State = std::vector<std::string>;

constexpr int kStartLevels = 4;
// A level writes and syncs 40 to 55 times: most cuts fall in play, some after its end.
constexpr int kMostOperations = 64;

State SavedState() {
    State state;
    if (!engine::PlayerPrefs::IsBound()) return state;
    for (const char* key : {"MoneySave", "LevelSave", "PlacedPowerUps", "CompletedTutorials", "SoundStatus"})
        state.push_back(std::string(key) + ": " + engine::PlayerPrefs::Describe(key));
    return state;
}

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

void CopySave(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == "prefs.sqlite" || name == "prefs.sqlite-wal")
            fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
    }
}

// The save a skilled player has as level `level` (0-based) loads, played once per process.
const fs::path& StartSave(int level) {
    static std::map<int, fs::path> saves;
    if (const auto found = saves.find(level); found != saves.end()) return found->second;
    const fs::path folder = testing_support::FreshTempDir("power-cut-start-" + std::to_string(level));
    testing_support::GameWorld world;
    world.BuildGameScene();
    world.scene().System<AutoPlayer>().Start(7);
    for (int frame = 0; frame < 60 * 400 * (level + 1) && LevelManager::Require().CurrentLevelIndex() < level;
         ++frame)
        world.Step();
    if (LevelManager::Require().CurrentLevelIndex() != level)
        throw std::runtime_error("the start save was not reached");
    CopySave(world.save().directory(), folder);
    return saves[level] = folder;
}

TEST(PowerCutTrials, TheNextStartFindsWhatTheLastDurableCommitHeld) {
    const int trials = FromEnvironment("BRIMVALE_POWER_CUT_TRIALS", 4);
    const int firstSeed = FromEnvironment("BRIMVALE_POWER_CUT_SEED", 1);
    int inconsistent = 0, duringPlay = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const int seed = firstSeed + trial;
        const int level = seed % kStartLevels;
        std::mt19937 random(static_cast<std::uint32_t>(seed));
        const int cutAt = std::uniform_int_distribution<int>(1, kMostOperations)(random);
        SCOPED_TRACE("trial seed " + std::to_string(seed) + ": level " + std::to_string(level + 1) +
                     ", power cut at write or sync " + std::to_string(cutAt));
        const fs::path& start = StartSave(level);

        testing_support::ExpectedLog log;
        testing_support::GameWorld world;
        world.save().Reopen([&] { CopySave(start, world.save().directory()); });
        // Opened again through the disk that loses power, which learns the files as they are.
        testing_support::PowerCut power;
        world.save().Reopen();
        State durable = SavedState();
        power.OnCommitDurable([&durable] {
            if (State now = SavedState(); !now.empty()) durable = std::move(now);
        });
        power.CutAtOperation(cutAt);
        world.scene().System<LevelResultLog>();
        world.BuildGameScene();
        world.scene().System<AutoPlayer>().Start(static_cast<std::uint32_t>(seed));
        const auto& results = world.scene().System<LevelResultLog>().Results();
        for (int frame = 0; frame < 60 * 400 && !power.IsCut(); ++frame) {
            world.Step();
            // Past a level's end and its panel: the cut comes now.
            if (!results.empty() && frame % 60 == 0 && LevelManager::Require().CurrentLevelIndex() > level)
                break;
        }
        duringPlay += power.IsCut() ? 1 : 0;
        power.Cut();
        power.OnCommitDurable({});
        world.save().Reopen([&power] { power.Reboot(); });
        const State survived = SavedState();
        EXPECT_EQ(survived, durable);
        // A win whose line said it was saved is there, whenever the power went after it.
        for (const LevelResult& result : results) {
            if (result.won && result.saveFailure.empty()) {
                EXPECT_GE(engine::PlayerPrefs::GetInt("LevelSave", 0), result.levelNumber) << result.Line();
            }
        }
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "is damaged"));
        inconsistent += survived != durable;
    }
    std::cout << "power-cut trials: " << trials << " (seeds " << firstSeed << " to " << firstSeed + trials - 1
              << "; " << duringPlay << " cut during play, the rest after the level's end): " << inconsistent
              << " inconsistent\n";
}

}  // namespace
}  // namespace Brimvale

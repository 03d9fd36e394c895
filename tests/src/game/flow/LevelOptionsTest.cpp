// Level tuning that cannot run, or that would overflow a timer or a label, is a content fault
// naming the file and the field, found when the content loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "src/boot/GameContent.h"
#include "tests/common/ExecutableRun.h"

namespace Brimvale {
namespace {

namespace fs = std::filesystem;

// One edit of the level file and the text its fault must contain. `said` may be just a fragment of
// the report line, such as "got -5".
struct BadValue {
    const char* pointer;  // into content/levels/level_02.json
    nlohmann::json value;
    const char* said;
};

TEST(LevelOptions, ValuesThatCannotRunAreContentFaultsNamingTheirField) {
    // 3e38 still fits in a float, whose largest value is about 3.4e38, so it arrives as a finite
    // number and has to be refused by the range. Stage 5 lies inside 0 to 1000 and fails for
    // another reason: no product template exists for it.
    const std::vector<BadValue> cases = {
        {"/objects/0/components/Level/levelOptions/levelTime", 0, "must be above 0 and at most 86400, got 0"},
        {"/objects/0/components/Level/levelOptions/levelTime", -5, "got -5"},
        {"/objects/0/components/Level/levelOptions/levelTime", 3e38, "got 3e+38"},
        {"/objects/0/components/Level/levelOptions/goldTarget", 0, "must be above 0"},
        {"/objects/0/components/Level/levelOptions/totalCustomerAtSameTime", 0,
         "must be from 1 to 1000, got 0"},
        {"/objects/0/components/Level/levelOptions/customerSpawnTime", 0, "must be above 0"},
        {"/objects/0/components/Level/levelOptions/customerSpawnTime", 3e38, "got 3e+38"},
        {"/objects/0/components/Level/levelOptions/levelCompletedGold", -1e30,
         "must be from 0 to 1000000000, got -1e+30"},
        {"/objects/0/components/Level/levelOptions/levelCompletedGold", 1e30, "got 1e+30"},
        {"/objects/0/components/Level/levelOptions/stageIndex", -1, "must be from 0 to 1000, got -1"},
        {"/objects/0/components/Level/levelOptions/stageIndex", 2147483647, "got 2147483647"},
        {"/objects/0/components/Level/levelOptions/stageIndex", 5, "has no product template for stage 5"},
        {"/objects/15/components/WaiterController/waiterMoveSpeed", 0,
         "must be above 0 and at most 1000, got 0"},
    };
    const fs::path dir = testing_support::FreshTempDir("level-options");
    const fs::path content = dir / "content";
    // The cases overwrite a level file, so they work on a temporary copy of the content and leave
    // the source tree alone.
    fs::copy(fs::path(BRIMVALE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    const fs::path file = content / "levels" / "level_02.json";
    // Parsed once, before the loop first overwrites the file. Each case edits a fresh copy of it,
    // so faults do not pile up from case to case.
    const nlohmann::json original = nlohmann::json::parse(std::ifstream(file));
    for (const BadValue& bad : cases) {
        SCOPED_TRACE(std::string(bad.pointer) + " = " + bad.value.dump());
        nlohmann::json level = original;
        // Writing through a JSON pointer creates a missing member instead of failing. The object
        // numbers 0 and 15 are positions in the level's array, so reordering its objects means
        // updating the pointers above.
        level[nlohmann::json::json_pointer(bad.pointer)] = bad.value;
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the load reads it.
        std::ofstream(file) << level.dump();

        engine::AssetDatabase database;
        RegisterGameTypes(database);
        const engine::LoadReport report = database.LoadDirectory(content);
        ASSERT_FALSE(report.Ok());
        // File name and message must stand in the same report line; two lines with one half each
        // do not count.
        bool named = false;
        for (const std::string& line : report.Lines())
            named = named || (line.find("level_02.json: ") != std::string::npos &&
                              line.find(bad.said) != std::string::npos);
        EXPECT_TRUE(named) << report.Lines().front();
    }
}

}  // namespace
}  // namespace Brimvale

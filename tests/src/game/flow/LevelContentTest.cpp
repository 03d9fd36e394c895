// Faults a level template can have that only show against the rest of the level — its
// stage, its machines, its order sets — each named by file and JSON pointer at load time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "src/boot/GameContent.h"

namespace Brimvale {
namespace {

// A file that cannot be opened gives an empty string, which the first Replace then reports as text
// not found.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first occurrence only. ASSERT_NE needs a void function and returns from this one
// alone, so after a miss the caller goes on with the text unchanged and the test is already marked
// as failed.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// The game's content, then one changed copy of the every-machine level under a name of its own.
std::string LoadFaults(const std::function<void(std::string&)>& change) {
    const std::filesystem::path content = std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content";
    std::string level = Read(content / "levels" / "level_serving.json");
    Replace(level, R"("template": "levels/level_serving")", R"("template": "levels/broken")");
    change(level);
    engine::AssetDatabase db;
    RegisterGameTypes(db);
    // The shipped content, with the unchanged level in it, has to load without a fault first. Only
    // then can a fault reported for the copy be put down to the change.
    EXPECT_TRUE(db.LoadDirectory(content).Ok());
    const engine::LoadReport report = db.Load({{"content/levels/broken.json", level}});
    // All lines are joined into one text, so a test can search for its fault whatever order the
    // faults are reported in.
    std::string lines;
    for (const auto& line : report.Lines()) lines += line + "\n";
    return lines;
}

TEST(LevelContent, AStageWithoutItsProductTemplatesAndIconsIsNamed) {
    // One changed number has to give two independent faults, one from a machine's options and one
    // from a guest's recipe icon.
    const std::string lines =
        LoadFaults([](std::string& level) { Replace(level, R"("stageIndex": 0)", R"("stageIndex": 7)"); });
    EXPECT_NE(lines.find("/components/ProductMachine/ProductMachineOptions: the level is of stage 7 but "
                         "machine options 'machines/coffee' have no product template"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("content/levels/broken.json: /objects/"), std::string::npos) << lines;
    EXPECT_NE(lines.find("/components/CustomerController/metaRecipes/1/recipes/0: 'recipes/pancake' has no "
                         "bubble icon for the level's stage 7"),
              std::string::npos)
        << lines;
}

TEST(LevelContent, AnOrderNoMachineOfTheLevelMakesIsNamed) {
    const std::string lines = LoadFaults([](std::string& level) {
        // The order set stays as it was and only the machine changes, so the fault is expected at
        // the recipe that lost its ingredient, not at the machine.
        Replace(level, R"("ProductMachineOptions": "machines/strawberry")",
                R"("ProductMachineOptions": "machines/honey")");
    });
    EXPECT_NE(
        lines.find(
            "/components/CustomerController/metaRecipes/5/recipes/0: 'recipes/pancake_strawberry' needs "
            "'ingredients/strawberry', which no machine of this level makes"),
        std::string::npos)
        << lines;
}

TEST(LevelContent, AToppingWithoutAPancakeMachineIsNamed) {
    const std::string lines = LoadFaults([](std::string& level) {
        // Again the fault is expected away from the edit: the topping machine is named, not the
        // machine that became a coffee machine. The object's index is left out of the expected
        // text, so the test does not depend on it.
        Replace(level, R"("ProductMachineOptions": "machines/pancake")",
                R"("ProductMachineOptions": "machines/coffee")");
    });
    EXPECT_NE(
        lines.find(
            "/components/ProductMachine/ProductMachineOptions: a topping machine needs a pancake machine in "
            "its level"),
        std::string::npos)
        << lines;
}

// The removed text includes the comma and space after the value, which keeps the level valid JSON.
// What is left to report is the absent reference, not a parse error.
TEST(LevelContent, ALevelWithoutItsCounterIsNamed) {
    // Its guests would wait for plates nobody matches: the counter hears them, nobody else.
    const std::string lines =
        LoadFaults([](std::string& level) { Replace(level, R"("plateController": "Counter", )", ""); });
    EXPECT_NE(
        lines.find("content/levels/broken.json: /objects/0/components/Level/plateController: a level needs "
                   "its counter"),
        std::string::npos)
        << lines;
}

}  // namespace
}  // namespace Brimvale

// Faults a level template can have that only show against the rest of the level — its
// stage, its machines, its order sets — each named by file and JSON pointer at load time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "src/boot/GameContent.h"

namespace Brimvale {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// The game's content, then one changed copy of the every-machine level under a name of its own
// (and, when given, a file of assets that copy uses).
std::string LoadFaults(const std::function<void(std::string&)>& change, const std::string& extraAssets = {}) {
    const std::filesystem::path content = std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content";
    std::string level = Read(content / "levels" / "level_serving.json");
    Replace(level, R"("template": "levels/level_serving")", R"("template": "levels/broken")");
    change(level);
    engine::AssetDatabase db;
    RegisterGameTypes(db);
    EXPECT_TRUE(db.LoadDirectory(content).Ok());
    std::vector<engine::ContentFile> files = {{"content/levels/broken.json", level}};
    if (!extraAssets.empty()) files.push_back({"content/machines/extra.json", extraAssets});
    const engine::LoadReport report = db.Load(files);
    std::string lines;
    for (const auto& line : report.Lines()) lines += line + "\n";
    return lines;
}

TEST(LevelContent, AStageWithoutItsProductTemplatesAndIconsIsNamed) {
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

TEST(LevelContent, AToppingWithoutAMachineWithLanesIsNamed) {
    const std::string lines = LoadFaults([](std::string& level) {
        Replace(level, R"("ProductMachineOptions": "machines/pancake")",
                R"("ProductMachineOptions": "machines/coffee")");
    });
    EXPECT_NE(
        lines.find(
            "/components/ProductMachine/ProductMachineOptions: a topping machine needs a machine with lanes "
            "(a griddle or grill) in its level"),
        std::string::npos)
        << lines;
}

TEST(LevelContent, AMachineWithoutLanesThatWouldBurnWhatItMakesIsNamed) {
    const std::string lines = LoadFaults(
        [](std::string& level) {
            Replace(level, R"("ProductMachineOptions": "machines/coffee")",
                    R"("ProductMachineOptions": "machines/burnt_coffee")");
        },
        R"({"assets": [{"id": "machines/burnt_coffee", "type": "ProductMachineOptions", "fields": {
            "type": "CoffeeMachine", "priority": "Base", "ingredient": "ingredients/coffee", "isAuto": true,
            "burnTime": 5, "productOrder": [{"template": "products/coffee"}]}}]})");
    EXPECT_NE(lines.find("/components/ProductMachine/ProductMachineOptions: machine options "
                         "'machines/burnt_coffee' burn what they make, but only a machine with lanes can"),
              std::string::npos)
        << lines;
}

TEST(LevelContent, ABonusGoalNoPlayerCanMeetIsNamed) {
    const struct {
        const char* goal;
        const char* fault;
    } cases[] = {
        {R"({"type": "ServeGuests", "amount": 2.5})",
         "a goal of serving guests needs a whole number of guests"},
        {R"({"type": "ServeGuests"})", "a goal of serving guests needs a whole number of guests"},
        {R"({"type": "ReachCombo", "amount": 3})",
         "a combo goal needs a multiplier above 1 that the level's combo "
         "reaches (at most x2)"},
        {R"({"type": "LoseNoGuest", "amount": 4})", "this goal takes no amount"},
    };
    for (const auto& c : cases) {
        const std::string lines = LoadFaults([&](std::string& level) {
            Replace(level, R"("stageIndex": 0})",
                    std::string(R"("stageIndex": 0, "bonusGoal": )") + c.goal + "}");
        });
        EXPECT_NE(lines.find("/components/Level/levelOptions/bonusGoal/amount: " + std::string(c.fault)),
                  std::string::npos)
            << c.goal << "\n"
            << lines;
    }
}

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

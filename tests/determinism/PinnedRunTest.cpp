// The run `brimvale --headless --autoplay` plays from a new save (seed 1), over its first
// eight levels — the board from the second, every first-time tutorial, the sauce and fruit
// toppings, the waiters — must end in the state committed in pinned-run.json, on every
// compiler and CPU the game ships on. Replays and the balancing lab trust that a seed plays
// the same game everywhere; a difference in floating-point code generation or in the maths
// library shows up here as the first field that differs.
//
// A deliberate gameplay or content change moves the pin: scripts/pin-run rewrites the file,
// and the change commits it beside the reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/app/StateDump.h"
#include "engine/store/PlayerPrefs.h"
#include "src/boot/GameContent.h"
#include "src/game/flow/LevelResultLog.h"
#include "tests/common/BootedGame.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

constexpr std::size_t kLevels = 8;
constexpr std::uint32_t kSeed = 1;

std::filesystem::path PinFile() {
    return std::filesystem::path(BRIMVALE_SOURCE_DIR) / "tests/determinism/pinned-run.json";
}

nlohmann::json PlayThePinnedRun() {
    testing_support::BootedGame game;
    game.scene().System<Brimvale::AutoPlayer>().Start(kSeed);
    const auto& log = game.scene().System<Brimvale::LevelResultLog>();
    for (int frame = 0; frame < 60 * 2400 && log.Results().size() < kLevels; ++frame) game.Step();

    nlohmann::json run;
    run["levels"] = nlohmann::json::array();
    for (const Brimvale::LevelResult& result : log.Results()) run["levels"].push_back(result.Line());
    run["taps"] = game.scene().System<Brimvale::AutoPlayer>().Taps();
    run["saved"] = {{"CompletedTutorials", engine::PlayerPrefs::GetString("CompletedTutorials")},
                    {"PlacedPowerUps", engine::PlayerPrefs::GetString("PlacedPowerUps")}};
    engine::StateDump dump;
    Brimvale::AddGameStateSections(dump);
    run["state"] = dump.Build(game.scene());
    return run;
}

// How a place in the run is named: object members by key, array elements by index and,
// for the object tree, by the object's name too.
std::string Child(const std::string& path, const nlohmann::json& array, std::size_t index) {
    std::string name = path + "[" + std::to_string(index) + "]";
    const nlohmann::json& element = array[index];
    if (element.is_object() && element.contains("name") && element["name"].is_string())
        name += "(" + element["name"].get<std::string>() + ")";
    return name;
}

// The first place, in document order, where the two differ, with both values.
std::optional<std::string> FirstDifference(const nlohmann::json& pinned, const nlohmann::json& played,
                                           const std::string& path) {
    if (pinned.type() == played.type() && pinned.is_object()) {
        for (const auto& [key, value] : pinned.items()) {
            if (!played.contains(key)) return path + "." + key + ": pinned " + value.dump() + ", missing now";
            if (auto difference = FirstDifference(value, played[key], path + "." + key)) return difference;
        }
        for (const auto& [key, value] : played.items())
            if (!pinned.contains(key)) return path + "." + key + ": not pinned, now " + value.dump();
        return std::nullopt;
    }
    if (pinned.type() == played.type() && pinned.is_array()) {
        for (std::size_t i = 0; i < pinned.size() && i < played.size(); ++i)
            if (auto difference = FirstDifference(pinned[i], played[i], Child(path, pinned, i)))
                return difference;
        if (pinned.size() != played.size())
            return path + ": pinned " + std::to_string(pinned.size()) + " elements, now " +
                   std::to_string(played.size());
        return std::nullopt;
    }
    if (pinned == played) return std::nullopt;
    return path + ": pinned " + pinned.dump() + ", now " + played.dump();
}

TEST(PinnedRun, TheFirstEightLevelsEndInThePinnedStateOnEveryBuild) {
    const nlohmann::json played = PlayThePinnedRun();
    ASSERT_EQ(played["levels"].size(), kLevels) << played["levels"].dump(1);

    if (const char* update = std::getenv("BRIMVALE_UPDATE_PIN"); update && std::string(update) == "1") {
        std::ofstream out(PinFile(), std::ios::trunc);
        out << played.dump(1) << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << PinFile();
        std::cout << "rewrote " << PinFile().string() << '\n';
        return;
    }
    std::ifstream in(PinFile());
    ASSERT_TRUE(in) << "cannot read " << PinFile() << " (scripts/pin-run writes it)";
    const nlohmann::json pinned = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(pinned.is_discarded()) << PinFile() << " is not JSON (scripts/pin-run writes it)";
    const std::optional<std::string> difference = FirstDifference(pinned, played, "run");
    EXPECT_FALSE(difference) << "the run left the pinned state at " << *difference
                             << "\n(a deliberate gameplay or content change: scripts/pin-run, then commit "
                             << PinFile().filename().string() << ")";
}

// The comparison itself, on small documents: it names the first differing leaf by its path,
// objects of the tree by name, and tells missing, extra and resized parts apart.
TEST(PinnedRun, TheFirstDifferenceIsNamedByItsPath) {
    const auto parse = [](const char* text) { return nlohmann::json::parse(text); };
    const nlohmann::json pinned = parse(R"({"a":1,"objects":[{"name":"Level","position":[0,1.5,2]}]})");
    struct Case {
        const char* played;
        std::optional<std::string> difference;
    };
    const Case cases[] = {
        {R"({"a":1,"objects":[{"name":"Level","position":[0,1.5,2]}]})", std::nullopt},
        {R"({"a":1,"objects":[{"name":"Level","position":[0,1.5000001,2]}]})",
         "run.objects[0](Level).position[1]: pinned 1.5, now 1.5000001"},
        {R"({"a":2,"objects":[{"name":"Level","position":[0,9,2]}]})", "run.a: pinned 1, now 2"},
        {R"({"objects":[{"name":"Level","position":[0,1.5,2]}]})", "run.a: pinned 1, missing now"},
        {R"({"a":1,"b":0,"objects":[{"name":"Level","position":[0,1.5,2]}]})", "run.b: not pinned, now 0"},
        {R"({"a":1,"objects":[{"name":"Level","position":[0,1.5]}]})",
         "run.objects[0](Level).position: pinned 3 elements, now 2"},
        {R"({"a":"1","objects":[]})", R"(run.a: pinned 1, now "1")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstDifference(pinned, parse(c.played), "run"), c.difference) << c.played;
}

}  // namespace

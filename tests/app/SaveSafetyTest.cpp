// What the executable guarantees about the save: content faults stop it before the save is
// touched, and only one game runs on a save folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/store/PersistentStore.h"
#include "tests/common/ExecutableRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunBrimvale;

// The tests run the built game through RunBrimvale and judge it from outside, by its exit code,
// its printed output and what it leaves on disk. Bad content must end in exit code 2, a save
// folder already in use in 1. The content tests pass a save path inside a fresh temporary folder
// and never create it themselves, so finding it afterwards would mean the game had got as far as
// the save.
TEST(SaveSafety, ContentFaultsExitTwoNamingTheFileBeforeTheSaveIsTouched) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& content)> damage;
        // Looked for as a substring, so it need hold only the file, the JSON path and the start of
        // the reason.
        const char* said;
    };
    const std::vector<Case> cases = {
        {"the game scene missing",
         [](const fs::path& content) { fs::remove(content / "scenes" / "game.json"); },
         "scenes/game.json: : missing: the game starts from the template 'scenes/game'"},
        {"a link round in a loop",
         [](const fs::path& content) { fs::create_symlink("loop.json", content / "recipes" / "loop.json"); },
         "recipes/loop.json: : cannot read the file: Too many levels of symbolic links"},
        {"a number beyond a double",
         [](const fs::path& content) {
             // Well-formed JSON, but a double ends near 1.8e308, so only the number's conversion
             // can fail. The temporary stream closes at the end of the statement, so the file is
             // complete before the game reads it.
             std::ofstream(content / "recipes" / "huge.json")
                 << R"({"id": "recipes/huge", "type": "RecipesSO", "fields": {"price": 1e400}})";
         },
         "recipes/huge.json: /fields/price: invalid JSON: number overflow parsing '1e400'"},
        {"a hundred thousand levels deep",
         [](const fs::path& content) {
             // The brackets balance, so depth is the only thing wrong. The expected text gives
             // just the start of the path, /0/0/0, as each level adds another /0.
             std::ofstream(content / "recipes" / "deep.json")
                 << std::string(100000, '[') << std::string(100000, ']');
         },
         "recipes/deep.json: /0/0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = testing_support::FreshTempDir("save-safety-content");
        const fs::path content = dir / "content";
        // Each case damages its own full copy, so faults never add up and the source tree stays as
        // it was.
        fs::copy(fs::path(BRIMVALE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
        c.damage(content);
        const auto result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save").string() +
                                        " --content " + content.string());
        EXPECT_EQ(result.exitCode, 2) << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
        EXPECT_FALSE(fs::exists(dir / "save")) << "the save is not touched";
    }
}

// A folder that is no content at all (the root, whose boot/ holds a kernel) is a content fault too.
TEST(SaveSafety, AFolderThatIsNoContentExitsTwoBeforeTheSaveIsTouched) {
    const fs::path dir = testing_support::FreshTempDir("save-safety-root");
    const auto result =
        RunBrimvale("--headless --seconds 1 --content / --save-dir " + (dir / "save").string());
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("missing: the boot screen starts from the template 'boot/scene'"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(fs::exists(dir / "save"));
}

TEST(SaveSafety, ASecondGameOnTheSameSaveFolderIsRefusedAtOnce) {
    const fs::path save = testing_support::FreshTempDir("save-safety-lock") / "save";
    {
        // Holds the folder from the test's own process until the block closes; the run after the
        // block can succeed only once this is released.
        auto running = engine::PersistentStore::Open(save);  // the first game
        running->SetFloat("MoneySave", 420.0f);
        const auto result = RunBrimvale("--headless --seconds 1 --save-dir " + save.string());
        EXPECT_EQ(result.exitCode, 1);
        // Compares the whole output, so one extra line printed before the refusal fails the test.
        EXPECT_EQ(result.output,
                  "brimvale: another game is already running on the save folder '" + save.string() + "'\n");
        EXPECT_EQ(running->GetFloat("MoneySave"), 420.0f);
    }
    const auto result = RunBrimvale("--headless --seconds 0.2 --save-dir " + save.string());
    EXPECT_EQ(result.exitCode, 0) << result.output << "the lock goes with the game that held it";
}

}  // namespace

/*
 * Checks how AssetSingleton picks an asset from the resources currently bound: with two candidates
 * it takes the first, with none it returns null, and both cases log an error. Each test loads its
 * JSON through Content and opens an ExpectedLog before the first Instance call, so that the
 * message lands in it.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "src/core/AssetSingleton.h"
#include "src/core/GameConfig.h"
#include "tests/common/ExpectedLog.h"

namespace Brimvale {
namespace {

using engine::LogLevel;
using GameAssets::Scripts::GameConfig;

// Member order matters: db is built before binding refers to it and destroyed after it. The
// constructor body runs once both exist, so the database is bound while still empty and filled
// afterwards. Content that fails to load throws its first problem line.
struct Content {
    explicit Content(const char* json) {
        db.assetTypes().Register<GameConfig>("GameConfig");
        const engine::LoadReport report = db.Load({{"config.json", json}});
        if (!report.Ok()) throw std::runtime_error(report.Lines().front());
    }
    engine::AssetDatabase db;
    engine::Resources::Binding binding{db};
};

TEST(AssetSingleton, TwoAssetsOfOneTypeUseTheFirstAndSaySo) {
    Content content(R"({"assets": [
        {"id": "config/first", "type": "GameConfig", "fields": {"boardCellSize": 2}},
        {"id": "config/second", "type": "GameConfig", "fields": {"boardCellSize": 3}}]})");
    testing_support::ExpectedLog log;
    const GameConfig* config = AssetSingleton<GameConfig>::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->AssetId(), "config/first");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].message,
              "You have more than 1 object of type - GameAssets.Scripts.GameConfig. Choosing first.");
    EXPECT_EQ(AssetSingleton<GameConfig>::Instance(), config);
    EXPECT_EQ(log.Lines().size(), 1u) << "loaded once, so said once";
}

TEST(AssetSingleton, NoAssetYieldsNothingWithAnError) {
    Content content(R"({"assets": []})");
    testing_support::ExpectedLog log;
    // When the test above has run in the same process, a config was already found there. Null here
    // shows that its choice does not carry over to a new binding.
    EXPECT_EQ(AssetSingleton<GameConfig>::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "Something is wrong. Can't find the object - GameAssets.Scripts.GameConfig. Make sure "
                     "it's on the Resources folder."));
}

}  // namespace
}  // namespace Brimvale

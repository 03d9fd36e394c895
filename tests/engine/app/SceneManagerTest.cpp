/*
 * Runs an Application on a headless platform to check scene loading, the frame loop and the
 * settings. The fixture registers two scenes whose builders count their runs and create one named
 * object each, so the counts and Find show which content is live. LoadScene swaps scenes within
 * the call, while LoadSceneAsync advances as app.Frame() is called.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
namespace {

struct SceneManagerFixture : ::testing::Test {
    Application app{std::make_unique<HeadlessPlatform>()};
    int bootBuilt = 0, gameBuilt = 0;
    void SetUp() override {
        app.scenes().AddScene("Boot", [this](Scene& s) {
            ++bootBuilt;
            s.CreateObject("Loader");
        });
        app.scenes().AddScene("Game", [this](Scene& s) {
            ++gameBuilt;
            s.CreateObject("Cafe");
        });
        // Indices follow the order of registration: 0 is "Boot" and 1 is "Game". Each fixture test
        // therefore starts with "Loader" present.
        app.scenes().LoadScene(app.scene(), 0);
    }
};

TEST_F(SceneManagerFixture, LoadReplacesAllButPersistentObjects) {
    app.scene().CreateObject("Sound").SetPersistent(true);
    app.scenes().LoadScene(app.scene(), 1);
    EXPECT_EQ(app.scene().Find("Loader"), nullptr);
    EXPECT_NE(app.scene().Find("Sound"), nullptr);
    EXPECT_NE(app.scene().Find("Cafe"), nullptr);
    EXPECT_EQ(app.scenes().ActiveSceneIndex(), 1);
    EXPECT_THROW(app.scenes().LoadScene(app.scene(), 5), std::out_of_range);
}

TEST_F(SceneManagerFixture, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = app.scenes().LoadSceneAsync(1);
    // Cleared before the first frame, so the load cannot activate on its own. Until it is set
    // again, progress stops at 0.9, the builder does not run and the old scene stays.
    op->allowSceneActivation = false;
    EXPECT_EQ(op->Progress(), 0.0f);
    for (int i = 0; i < 5; ++i) app.Frame();
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(gameBuilt, 0);
    EXPECT_NE(app.scene().Find("Loader"), nullptr);

    op->allowSceneActivation = true;
    app.Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(gameBuilt, 1);
    EXPECT_EQ(app.scene().Find("Loader"), nullptr);
}

TEST(Application, HeadlessRunStepsExactlySixtyFramesASecond) {
    Application app(std::make_unique<HeadlessPlatform>());
    app.Run(2.0);
    // 2.0 seconds at 60 frames each make 120 frames.
    EXPECT_EQ(app.scene().time().FrameCount(), 120);
    EXPECT_FLOAT_EQ(app.scene().time().DeltaTime(), 1.0f / 60.0f);
}

TEST(Application, SettingsAreKeptAndReadable) {
    Application app(std::make_unique<HeadlessPlatform>());
    app.scene().System<Settings>().SetTargetFrameRate(60);
    app.scene().System<Settings>().SetSleepTimeout(Settings::kNeverSleep);
    EXPECT_EQ(app.settings().TargetFrameRate(), 60);
    EXPECT_EQ(app.settings().SleepTimeout(), -1);
}

}  // namespace
}  // namespace engine

// The boot loader: the long-lived objects it creates one by one, the half second the boot
// screen stays up however fast the game scene is ready, and the game's own start behind it —
// one music track, never two.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "src/boot/Loader.h"
#include "src/game/level/LevelManager.h"
#include "src/services/SoundManager.h"
#include "tests/common/BootedGame.h"

namespace Brimvale {
namespace {

// Tells when the copy it sits on was made.
class BirthProbe : public engine::Component {
public:
    static inline std::vector<float>* births = nullptr;

protected:
    void Awake() override { births->push_back(time().CurrentTime()); }
};

struct LoaderTest : ::testing::Test {
    engine::Application app{std::make_unique<engine::HeadlessPlatform>()};
    engine::Scene templates{"Templates", true};
    std::vector<float> births;
    int templateCount = 0;
    int prepared = 0;
    float gameBuiltAt = -1.0f;
    Loader* loader = nullptr;

    void SetUp() override {
        BirthProbe::births = &births;
        app.scenes().AddScene("Boot", [this](engine::Scene& scene) {
            loader = &scene.CreateObject("Loader").AddComponent<Loader>();
            for (int i = 0; i < templateCount; ++i) {
                engine::GameObject& original = templates.CreateObject("Service");
                original.AddComponent<BirthProbe>();
                loader->templatesToLoad.emplace_back(original);
            }
        });
        app.scenes().AddScene(
            "Game", [this](engine::Scene& scene) { gameBuiltAt = scene.time().CurrentTime(); },
            [this] { ++prepared; });
    }
    void TearDown() override { BirthProbe::births = nullptr; }

    void Boot(int templatesToLoad) {
        templateCount = templatesToLoad;
        app.scenes().LoadScene(app.scene(), 0);
        for (int frame = 0; frame < 120 && gameBuiltAt < 0.0f; ++frame) app.Frame();
    }
};

constexpr float kFrame = 1.0f / 60.0f;

TEST_F(LoaderTest, AnEmptyListStillKeepsTheBootScreenHalfASecond) {
    Boot(0);
    EXPECT_EQ(prepared, 1);
    EXPECT_GE(gameBuiltAt, Loader::kMinimumLoadTime);
    EXPECT_LT(gameBuiltAt, Loader::kMinimumLoadTime + 3 * kFrame);
    EXPECT_EQ(app.scenes().ActiveSceneIndex(), 1);
    const engine::Settings& settings = app.settings();
    EXPECT_EQ(settings.TargetFrameRate(), 60);
    EXPECT_EQ(settings.SleepTimeout(), engine::Settings::kNeverSleep);
}

TEST_F(LoaderTest, TemplatesComeOneEveryTwentiethOfASecondAndActivationWaitsForTheMinimum) {
    templateCount = 3;
    app.scenes().LoadScene(app.scene(), 0);
    app.Frame();
    ASSERT_EQ(births.size(), 1u) << "the first template is made as the load begins";
    const float first = births[0];
    // The game scene is ready from the second frame on, and held.
    app.Frame();
    ASSERT_NE(loader->Operation(), nullptr);
    EXPECT_FLOAT_EQ(loader->Operation()->Progress(), Loader::kReadyProgress);
    EXPECT_FALSE(loader->Operation()->allowSceneActivation);
    while (gameBuiltAt < 0.0f && app.scene().time().CurrentTime() < 2.0f) {
        // The template routine is over (the progress wait begun) by 0.15 s after the first.
        if (loader->templateIndex < 3) {
            ASSERT_LT(app.scene().time().CurrentTime(), first + 0.15f + kFrame);
        }
        app.Frame();
    }
    ASSERT_EQ(births.size(), 3u);
    EXPECT_NEAR(births[1] - first, 0.05f, kFrame);
    EXPECT_NEAR(births[2] - first, 0.10f, kFrame);
    EXPECT_GE(gameBuiltAt, Loader::kMinimumLoadTime);
    EXPECT_LT(gameBuiltAt, Loader::kMinimumLoadTime + 3 * kFrame);
    // The copies are ordinary objects of the boot scene: gone with it unless they keep themselves.
    EXPECT_EQ(app.scene().Find("Service"), nullptr);
}

TEST(BootedGame, OneLoopedTrackPlaysOnTheFirstLevel) {
    testing_support::BootedGame game;
    game.Step();
    EXPECT_NE(game.scene().Find("Boot/Boot Canvas"), nullptr) << "the boot screen is the first frame";
    ASSERT_TRUE(game.PlayUntilTheLevelPlays());
    game.Seconds(1.0f);

    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->gameObject().IsPersistent()) << "the boot scene's service carries on";
    int loops = 0;
    std::vector<std::string> playing;
    for (const auto& player : sound->audioSourcePool)
        if (player->IsPlaying() && player->loop) {
            ++loops;
            playing.push_back(player->clip->Name());
        }
    ASSERT_EQ(loops, 1) << "looped tracks playing: " << ::testing::PrintToString(playing);
    EXPECT_EQ(playing[0], "BG");
    // The game scene's own copy of the service gave way.
    EXPECT_EQ(game.scene().FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(game.scene().Find("Boot"), nullptr);
}

}  // namespace
}  // namespace Brimvale

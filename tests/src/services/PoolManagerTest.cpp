// The pool service and pooled objects: pool sizes, growth when every copy is in use,
// delayed returns and a lifetime timer that an early switch-off cancels.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/services/PoolManager.h"
#include "src/services/PooledObject.h"
#include "tests/common/Frames.h"

namespace GameAssets::Scripts {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Originals live in one scene and the copies under test in another, so stepping the game never
// runs a template. Call Make() before Copies() or any use of pools, which is null until then. The
// coin refers into templates and must be declared after it.
struct PoolManagerTest : ::testing::Test {
    engine::Scene templates{"Templates", true};
    engine::Scene scene{"Game"};
    engine::GameObject& coin = templates.CreateObject("Coin");
    PoolManager* pools = nullptr;

    PoolManagerTest() { coin.AddComponent<PooledObject>(); }

    // A manager made from a template, so its pools are set before it wakes.
    PoolManager& Make(std::vector<PoolManager::Pool> configured) {
        engine::GameObject& original = templates.CreateObject("Pools");
        original.AddComponent<PoolManager>().pools = std::move(configured);
        pools = scene.Instantiate(original).GetComponent<PoolManager>();
        return *pools;
    }
    // The lookup is not checked, so the name must be one of the configured pools.
    std::size_t Copies(std::string_view name) { return pools->poolMap.find(name)->second.Items.size(); }
    void Seconds(float seconds) {
        for (int i = 0; i < testing_support::FramesIn(seconds); ++i) scene.Step(kFrame);
    }
};

TEST_F(PoolManagerTest, SizesAreTheConfiguredOnesOrTheDefaultForZero) {
    // A size of 0 gives the default of 10 copies, while 3 is taken as it stands.
    Make({{"Coins", 0, coin}, {"Few", 3, coin}});
    EXPECT_EQ(Copies("Coins"), 10u);
    EXPECT_EQ(Copies("Few"), 3u);
    for (const auto& copy : pools->poolMap.find("Coins")->second.Items) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->transform().Parent(), &pools->transform());
    }
    // An unknown pool name yields null, so callers have to check the result.
    EXPECT_EQ(pools->GetFromPool("Nothing", {}, nullptr), nullptr);
}

TEST_F(PoolManagerTest, TwelveRequestsFromTenGrowThePoolToTwelve) {
    Make({{"Coins", 10, coin}});
    engine::GameObject& parent = scene.CreateObject("Panel");
    std::vector<engine::GameObject*> handedOut;
    // The first ten requests use up the pool and the last two each add a copy. Comparing with the
    // earlier ones proves that no copy in use is handed out twice.
    for (int i = 0; i < 12; ++i) {
        engine::GameObject* copy = pools->GetFromPool("Coins", {1.0f, 2.0f, 3.0f}, &parent.transform());
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->ActiveSelf());
        EXPECT_EQ(copy->transform().Parent(), &parent.transform());
        EXPECT_EQ(copy->transform().Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
        for (engine::GameObject* earlier : handedOut) EXPECT_NE(copy, earlier);
        handedOut.push_back(copy);
    }
    EXPECT_EQ(Copies("Coins"), 12u);
    // A returned copy is the first handed out again.
    pools->ReturnToPool(*handedOut[4], 0.0f);
    // With a delay of 0 the copy is free at once, with no frame stepped. The other eleven are
    // still out, so getting this one back keeps the pool at twelve.
    EXPECT_EQ(pools->GetFromPool("Coins", {}, nullptr), handedOut[4]);
    EXPECT_EQ(Copies("Coins"), 12u);
}

TEST_F(PoolManagerTest, ADelayedReturnStaysActiveForTheDelay) {
    Make({{"Coins", 1, coin}});
    engine::GameObject& copy = *pools->GetFromPool("Coins", {}, nullptr);
    pools->ReturnToPool(copy, 0.5f);
    // Half a second is 30 frames; the copy is looked at about two frames before that and about one
    // after, which leaves room for rounding in the timer.
    Seconds(0.5f - 2 * kFrame);
    EXPECT_TRUE(copy.ActiveSelf());
    Seconds(3 * kFrame);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.transform().Parent(), &pools->transform());
}

TEST_F(PoolManagerTest, ALifetimeReturnsTheObjectUnlessItWasSwitchedOffFirst) {
    Make({{"Coins", 1, coin}});
    engine::GameObject& copy = *pools->GetFromPool("Coins", {}, nullptr);
    PooledObject& pooled = *copy.GetComponent<PooledObject>();
    pooled.lifeTime = 2.0f;
    // The lifetime is set before Spawn, which starts the timer.
    pooled.Spawn("Coins", {0.0f, 1.0f, 0.0f}, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(pooled.poolName, "Coins");
    Seconds(2.0f + 2 * kFrame);
    EXPECT_FALSE(copy.ActiveSelf()) << "the lifetime ran out";

    pooled.Spawn("Coins", {}, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    Seconds(1.0f);
    copy.SetActive(false);
    copy.SetActive(true);  // handed out again, say, by the pool
    // By now 1.0 + 1.5 = 2.5 seconds have passed since Spawn, more than the lifetime of 2, so a
    // timer that survived the switch-off would have returned the copy. Only 1.5 have passed since
    // the switch-on, too few for a new timer to run out.
    Seconds(1.5f);
    EXPECT_TRUE(copy.ActiveSelf()) << "the old timer died with the switch-off";
}

}  // namespace
}  // namespace GameAssets::Scripts

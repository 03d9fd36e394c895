// The tip coin: its amount, its spin and its one payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "src/game/customers/CoinTip.h"
#include "tests/src/game/customers/CustomerCafe.h"

namespace Brimvale {
namespace {

// Halves go to the even neighbour, so 2.5 pays 2 while 3.5 pays 4, and 12.5 pays 12. The minimum
// comes after rounding: 0.4 rounds to 0 and is lifted to 1, and so is a tip of 0.
TEST(CoinTipAmount, RoundsToTheNearestWholeGoldHalvesToEvenAtLeastOne) {
    struct Case {
        float tip;
        float paid;
    };
    engine::Scene scene;
    for (const Case c : {Case{0.4f, 1.0f}, Case{0.0f, 1.0f}, Case{1.5f, 2.0f}, Case{2.5f, 2.0f},
                         Case{3.5f, 4.0f}, Case{3.6f, 4.0f}, Case{4.49f, 4.0f}, Case{12.5f, 12.0f}}) {
        SCOPED_TRACE(c.tip);
        auto& coin = scene.CreateObject("Coin").AddComponent<CoinTip>();
        // A fresh coin does not count down; setting the tip starts it here, where the coin has no
        // flight to finish.
        EXPECT_FALSE(coin.IsCountDownActive());
        coin.SetTip(c.tip);
        EXPECT_FLOAT_EQ(coin.TipAmount(), c.paid);
        EXPECT_TRUE(coin.IsCountDownActive());
    }
}

// A landed coin from a guest served with full patience: 0.3 of 10 gold.
// A second guest waits too.
CustomerCafe::Options TwoGuests() {
    CustomerCafe::Options options;
    options.spawnTime = 0.5f;
    return options;
}

struct LandedCoin : ::testing::Test {
    CustomerCafe cafe{TwoGuests()};
    CoinTip* coin = nullptr;

    void SetUp() override {
        cafe.Play();
        Customer& guest = cafe.WaitingGuest(0);
        // The second guest must be seated before the first is served, so that a test can serve it
        // at once while the combo still runs.
        cafe.WaitingGuest(1);
        cafe.Serve(guest, cafe.Recipe("recipes/coffee"), 10.0f);
        // Long enough for the coin to land; straight after serving it is still in the air and its
        // countdown is off.
        cafe.Seconds(0.3f);
        ASSERT_EQ(cafe.Coins().size(), 1u);
        // The scene owns the coin. Once it has paid and the frame has ended this pointer must not
        // be used, so tests then ask the café for its coins.
        coin = cafe.Coins().front();
        ASSERT_TRUE(coin->IsCountDownActive());
    }
    float Earned() { return cafe.level().EarnedGold(); }
};

TEST_F(LandedCoin, ATapPaysOnceWithoutTheCombo) {
    const float before = Earned();
    // A second payment runs right after, inside the combo time: the tip is still not multiplied.
    cafe.Serve(cafe.Guest(1), cafe.Recipe("recipes/coffee"), 10.0f);
    // Taken after the second payment so that the tip is measured alone. That payment is 10 times
    // the combo step 1.5, which is 15, while the tip stays at 3.
    const float afterSecond = Earned();
    ASSERT_FLOAT_EQ(afterSecond - before, 15.0f) << "the combo is running";
    coin->Clicked();
    coin->Clicked();  // the coin is only gone at the end of the frame
    EXPECT_FLOAT_EQ(Earned() - afterSecond, 3.0f);
    const std::vector<std::string> texts = cafe.FloatingTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "+tip<sprite=0>3"), 1);
    cafe.Step();
    EXPECT_EQ(cafe.Coins().size(), 1u) << "only the second guest's coin is left";
}

// Does not use the fixture, whose setup waits until the coin has landed. No frame passes between
// serving and the tap.
TEST(FlyingCoin, ATapInFlightPaysTheTipItSetOffWith) {
    CustomerCafe cafe{TwoGuests()};
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    cafe.Serve(guest, cafe.Recipe("recipes/coffee"), 10.0f);
    ASSERT_EQ(cafe.Coins().size(), 1u);
    CoinTip& coin = *cafe.Coins().front();
    ASSERT_FALSE(coin.IsCountDownActive()) << "still in the air";
    const float before = cafe.level().EarnedGold();
    coin.Clicked();
    EXPECT_FLOAT_EQ(cafe.level().EarnedGold() - before, 3.0f);
    const std::vector<std::string> texts = cafe.FloatingTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "+tip<sprite=0>3"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "+tip<sprite=0>0"), 0);
}

TEST_F(LandedCoin, LyingOnTheTableItSpinsAndPaysByItselfWhenItsTimeIsUp) {
    const float before = Earned();
    const engine::Quaternion landed = coin->transform().Rotation();
    const float lying = coin->tipDissolveTime;
    // The two waits put the payment between 0.1 s before and 0.1 s after the full lying time,
    // counted from here.
    cafe.Seconds(lying - 0.1f);
    EXPECT_FLOAT_EQ(Earned(), before);
    // Opposite quaternions describe the same rotation, so the absolute dot product is near 1 for
    // an unchanged pose and falls as the coin turns.
    EXPECT_LT(std::abs(glm::dot(coin->transform().Rotation(), landed)), 0.9999f) << "it spins";
    cafe.Seconds(0.2f);
    EXPECT_FLOAT_EQ(Earned(), before + 3.0f);
    EXPECT_TRUE(cafe.Coins().empty());
}

TEST_F(LandedCoin, OutlivesTheGuestWhoLeftIt) {
    cafe.Seconds(CustomerCafe::kWalk + 0.1f);
    ASSERT_TRUE(cafe.Gone(0));
    // Also shows that the coin has not yet paid by itself; the tap below needs it alive.
    ASSERT_EQ(cafe.Coins().size(), 1u);
    const float before = Earned();
    coin->Clicked();
    EXPECT_FLOAT_EQ(Earned(), before + 3.0f);
}

}  // namespace
}  // namespace Brimvale

// The price label a waiter shows above its head on the way to a guest.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "src/game/waiters/WaiterPriceText.h"

namespace Brimvale {
namespace {

// Drives one price component against a text label in a bare scene, with no level or waiter around
// it. The label is declared before the component because members initialise in declaration order
// and the component's initialiser assigns the label to it. The tests call SetPrice and
// ClosePriceText, then read back the text, the label's rotation and a tag object.
struct PriceLabel : ::testing::Test {
    engine::Scene scene;
    engine::Text& label = scene.CreateObject("Label").AddComponent<engine::Text>();
    WaiterPriceText& price = [this]() -> WaiterPriceText& {
        auto& component = scene.CreateObject("Price").AddComponent<WaiterPriceText>();
        component.priceText = label;
        return component;
    }();
};

TEST_F(PriceLabel, ShowsTheCoinAndTheWholePriceRoundedHalfAwayFromZero) {
    const struct {
        float price;
        const char* shown;
    } cases[] = {{12.6f, "<sprite=0>13"},
                 {12.4f, "<sprite=0>12"},
                 {2.5f, "<sprite=0>3"},
                 {0.0f, "<sprite=0>0"},
                 {120.0f, "<sprite=0>120"}};
    for (const auto& c : cases) {
        price.SetPrice(c.price);
        EXPECT_EQ(label.GetText(), c.shown) << c.price;
    }
    // Relies on the 120 case staying last, since the label still holds the text of the final
    // SetPrice.
    EXPECT_EQ(label.CharacterCount(), 4) << "the sprite counts as one character, the digits as three";
}

TEST_F(PriceLabel, TurnsToFaceTheCameraAndClearsAgain) {
    label.transform().SetEulerAnglesWorld({0.0f, 90.0f, 0.0f});
    price.SetPrice(7.0f);
    const engine::Quaternion facing = engine::Euler(-33.0f, 180.0f, 0.0f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(label.transform().Rotation(), facing)), 1.0f, 1e-5f);
    price.ClosePriceText();
    EXPECT_EQ(label.GetText(), "");
}

TEST_F(PriceLabel, ItsTagShowsExactlyWhileAPriceDoes) {
    engine::GameObject& tag = scene.CreateObject("Tag");
    price.badge = tag;
    price.ClosePriceText();
    EXPECT_FALSE(tag.ActiveSelf());
    price.SetPrice(9.0f);
    EXPECT_TRUE(tag.ActiveSelf());
    price.ClosePriceText();
    EXPECT_FALSE(tag.ActiveSelf());
}

}  // namespace
}  // namespace Brimvale

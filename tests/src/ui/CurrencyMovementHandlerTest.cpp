/*
 * Flies pooled coin images from a screen point to a counter on a small hand-built canvas. Each
 * test calls MakeHandler, which creates the coin template, fills in an inactive handler and
 * switches it on; waking up, the handler reads the target's position and makes its coins. A flight
 * is then requested through Animate, AddCoins or a key press, and the scene is stepped at 60
 * frames a second. Results are read from the handler's children, where an active coin is one in
 * flight.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/ui/CurrencyMovementHandler.h"

namespace AppAssets::Scripts {
namespace {

// A canvas at the reference size (screen pixels equal canvas units) with the gold counter
// at the top right, and the coin image kept as a template.
struct CoinFlight : ::testing::Test {
    // The template lives in a scene of its own, so it is not among the handler's children that
    // Coins() collects, and Frames() does not step it.
    engine::Scene templates{"Templates", true};
    engine::Scene scene;
    // Members are initialised in the order they are declared: the canvas needs the scene, and the
    // counter needs the canvas, so these lines cannot be reordered.
    engine::Canvas& canvas = scene.CreateObject("Canvas").AddComponent<engine::Canvas>();
    engine::RectTransform& counter = Element("Counter", canvas.transform(), {0.0f, 0.0f}, {64.0f, 64.0f});
    CurrencyMovementHandler* handler = nullptr;
    const engine::Vector2 counterPoint{900.0f, 1800.0f};

    CoinFlight() {
        // With both anchors at the canvas origin, the anchored position can be compared directly
        // with screen coordinates.
        counter.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        counter.SetAnchoredPosition(counterPoint);
    }

    static engine::RectTransform& Element(const char* name, engine::Transform& parent,
                                          engine::Vector2 position, engine::Vector2 size) {
        engine::GameObject& object = parent.scene().CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }

    // Made inactive and switched on once set up, as content fills a handler before it wakes.
    CurrencyMovementHandler& MakeHandler(int maxCoins = 100) {
        engine::GameObject& coin = templates.CreateObject("Coin");
        coin.AddComponent<engine::RectTransform>().SetSizeDelta({40.0f, 40.0f});
        coin.AddComponent<engine::Image>().sprite = "coin";
        engine::GameObject& object = scene.CreateObject("CoinFlight", &canvas.transform());
        object.SetActive(false);
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Stretched over the whole canvas: the anchors span the parent and the zero size delta
        // adds nothing to it.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        handler = &object.AddComponent<CurrencyMovementHandler>();
        handler->animatedCoinTemplate = &coin;
        handler->target = &counter;
        handler->maxCoins = maxCoins;
        object.SetActive(true);
        return *handler;
    }

    // Collects direct children whether active or not, so the size is that of the pool, not the
    // number in flight.
    std::vector<engine::GameObject*> Coins() const {
        std::vector<engine::GameObject*> coins;
        for (engine::Transform* child : handler->transform().Children())
            coins.push_back(&child->gameObject());
        return coins;
    }
    int Flying() const {
        const auto coins = Coins();
        return static_cast<int>(
            std::count_if(coins.begin(), coins.end(), [](auto* c) { return c->ActiveSelf(); }));
    }
    static engine::Vector2 At(const engine::GameObject& coin) {
        return coin.GetComponent<engine::RectTransform>()->ScreenPosition();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60.0f);
    }
};

TEST_F(CoinFlight, MakesItsPoolOnceAndReadsTheTargetThen) {
    CurrencyMovementHandler& h = MakeHandler();
    EXPECT_EQ(CurrencyMovementHandler::Instance(), &h);
    EXPECT_EQ(Coins().size(), 100u);
    EXPECT_EQ(h.coinsQueue.size(), 100u);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FLOAT_EQ(h.targetPosition.x, counterPoint.x);
    EXPECT_FLOAT_EQ(h.targetPosition.y, counterPoint.y);
    counter.SetAnchoredPosition({10.0f, 10.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(h.targetPosition.x, counterPoint.x) << "read once, when the handler is made";
}

TEST_F(CoinFlight, RequestsBeyondThePoolAreDroppedAndEveryCoinComesBack) {
    CurrencyMovementHandler& h = MakeHandler();
    // The pool holds 100, so 20 of the 120 requested coins are dropped and the queue ends up
    // empty.
    h.Animate({300.0f, 400.0f, 0.0f}, 120);
    EXPECT_EQ(Flying(), 100);
    EXPECT_TRUE(h.coinsQueue.empty());
    // 40 frames are 0.667 s, just longer than the 0.65 s flight.
    Frames(40);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(h.coinsQueue.size(), 100u);
    for (engine::GameObject* coin : Coins()) {
        EXPECT_NEAR(At(*coin).x, counterPoint.x, 0.01f);
        EXPECT_NEAR(At(*coin).y, counterPoint.y, 0.01f);
    }

    h.AddCoins({300.0f, 400.0f, 0.0f}, 5);
    EXPECT_EQ(Flying(), 5);
    EXPECT_EQ(Coins().size(), 100u) << "the pool is reused, never grown";
}

TEST_F(CoinFlight, CoinsScatterSidewaysAndFlyInStepForTheirDuration) {
    // Pool and request are both 12, so every child is in flight and the loops over Coins() meet no
    // idle coin.
    CurrencyMovementHandler& h = MakeHandler(12);
    const engine::Vector2 from{500.0f, 300.0f};
    h.Animate({from.x, from.y, 0.0f}, 12);
    float lowest = 1e9f, highest = -1e9f;
    for (engine::GameObject* coin : Coins()) {
        EXPECT_FLOAT_EQ(At(*coin).y, from.y);
        EXPECT_LE(std::abs(At(*coin).x - from.x), h.spread);
        lowest = std::min(lowest, At(*coin).x);
        highest = std::max(highest, At(*coin).x);
    }
    EXPECT_GT(highest - lowest, 1.0f) << "the start points differ";

    Frames(20);
    // 20 frames are 0.333 s, about half way. The coins share their start and end heights, so equal
    // heights here mean equal progress.
    const float y = At(*Coins().front()).y;
    for (engine::GameObject* coin : Coins()) EXPECT_FLOAT_EQ(At(*coin).y, y) << "one duration for all";
    Frames(18);  // 0.633 s
    EXPECT_EQ(Flying(), 12);
    // 40 frames in total, 0.667 s; the check before it fell at 38.
    Frames(2);  // past 0.65 s
    EXPECT_EQ(Flying(), 0);
}

TEST_F(CoinFlight, DebugKeySSendsTenCoins) {
    MakeHandler();
    scene.System<engine::Input>().InjectKeyDown(engine::KeyCode::S);
    Frames(1);
    EXPECT_EQ(Flying(), 10);
}

}  // namespace
}  // namespace AppAssets::Scripts

/*
 * Exercises the event bus from building its table to giving back its subscriptions. Most tests use
 * the fixture's scene, where Bus() finds the manager and fills its type-to-asset table;
 * subscriptions and raises then go through that table to the event assets. The bus also keeps a
 * pair of asset and callback identity for each subscription it makes, which is how it can take
 * them back when disabled. The last two tests build their own databases to check content errors
 * and the debug console switch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "src/core/CoreTypes.h"
#include "src/core/EventManager.h"
#include "src/core/GameConfig.h"
#include "tests/common/ExpectedLog.h"
#include "tests/src/core/EventBusFixture.h"

namespace Brimvale {
namespace {

// Writes each call down as text in one list, so a single comparison checks which methods ran, in
// what order and with what value.
struct Listener {
    std::vector<std::string> calls;
    void Started() { calls.push_back("started"); }
    void Completed() { calls.push_back("completed"); }
    void Coins(int amount) { calls.push_back("coins " + std::to_string(amount)); }
};

// Turns a failure into its message so that cases can be compared as strings. Only GameEventError
// is caught; another exception type escapes and fails the test.
std::string FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const GameEventError& error) {
        return error.what();
    }
    // This text matches none of the expected messages, so a call that wrongly succeeds shows up as
    // a mismatch.
    return "(no failure)";
}

class EventManagerTest : public testing_support::EventBusFixture {};

TEST_F(EventManagerTest, TableIsBuiltOnTheFirstRequest) {
    // The component is fetched directly here because Bus() would initialise it; the empty table
    // can be seen only before that first request.
    EventManager* raw = services->GetComponent<EventManager>();
    ASSERT_NE(raw, nullptr);
    EXPECT_TRUE(raw->byType.empty());
    EventManager& bus = Bus();
    EXPECT_EQ(&bus, raw);
    // Three level events, three sub-level events, coins and power-ups make eight.
    // GemCurrencyChanged has no row and therefore no entry.
    EXPECT_EQ(bus.byType.size(), 8u);
    // Addresses are compared: the table must point at the database's own asset, since listeners
    // live on the asset and a copy would have a separate list.
    EXPECT_EQ(bus.byType.at(GameEventType::CoinCurrencyChanged), &Typed<int>("events/coins"));
    EXPECT_EQ(&bus.GetEvent<GameEventSO>(GameEventType::LevelFailed), &Untyped("events/level_failed"));
    EXPECT_TRUE(bus.subs.empty());
}

TEST_F(EventManagerTest, FailuresNameTheTypeAndTheKindOfEvent) {
    EventManager& bus = Bus();
    Listener listener;
    const GameEventCallback<> untyped(&listener, &Listener::Started);
    const GameEventCallback<int> coins(&listener, &Listener::Coins);
    // No event in the fixture carries a float, so this callback serves as a wrong type for the
    // coin event.
    const GameEventCallback<float> floats([](float) {});
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // The message depends on the route. Untyped calls and GetEvent tell a missing entry ("not
    // found") from one of the wrong class. Calls with a value give one message for both, so
    // GemCurrencyChanged, which has no entry, is "not a typed event of type int". A type outside
    // the enum's names is printed as its number, as with 42.
    const Case cases[] = {
        {[&] { bus.Raise(GameEventType::GemCurrencyChanged); },
         "GameEvent not found for type 'GemCurrencyChanged'"},
        {[&] { bus.Subscribe(GameEventType::GemCurrencyChanged, untyped); },
         "GameEvent not found for type 'GemCurrencyChanged'"},
        {[&] { bus.Unsubscribe(GameEventType::GemCurrencyChanged, untyped); },
         "GameEvent not found for type 'GemCurrencyChanged'"},
        {[&] { bus.GetEvent<GameEventSO>(static_cast<GameEventType>(42)); },
         "GameEvent not found for type '42'"},
        {[&] { bus.Raise(GameEventType::CoinCurrencyChanged); },
         "GameEvent 'CoinCurrencyChanged' is not of type GameEventSO"},
        {[&] { bus.Subscribe(GameEventType::PowerUpPlaced, untyped); },
         "GameEvent 'PowerUpPlaced' is not of type GameEventSO"},
        {[&] { bus.GetEvent<IntGameEventSO>(GameEventType::LevelStart); },
         "GameEvent 'LevelStart' is not of type IntGameEventSO"},
        {[&] { bus.Raise(GameEventType::LevelStart, 5); },
         "GameEvent 'LevelStart' is not a typed event of type int"},
        {[&] { bus.Raise(GameEventType::CoinCurrencyChanged, 5.0f); },
         "GameEvent 'CoinCurrencyChanged' is not a typed event of type float"},
        {[&] { bus.Raise<std::string>(GameEventType::GemCurrencyChanged, "x"); },
         "GameEvent 'GemCurrencyChanged' is not a typed event of type string"},
        {[&] { bus.Subscribe(GameEventType::PowerUpPlaced, coins); },
         "GameEvent 'PowerUpPlaced' is not a typed event of type int"},
        {[&] { bus.Subscribe(GameEventType::GemCurrencyChanged, coins); },
         "GameEvent 'GemCurrencyChanged' is not a typed event of type int"},
        {[&] { bus.Unsubscribe(GameEventType::CoinCurrencyChanged, floats); },
         "GameEvent 'CoinCurrencyChanged' is not a typed event of type float"},
    };
    for (const Case& c : cases) EXPECT_EQ(FailureOf(c.call), c.message);
    EXPECT_TRUE(bus.subs.empty()) << "a failed subscription leaves nothing behind";
    // The asset is checked as well as the bus: an attempt that failed must not have left a
    // listener on either side.
    EXPECT_EQ(Untyped("events/level_start").ListenerCount(), 0u);
}

TEST_F(EventManagerTest, RaisingReachesSubscribersWithTheirValues) {
    EventManager& bus = Bus();
    Listener listener;
    bus.Subscribe(GameEventType::LevelStart, &listener, &Listener::Started);
    bus.Subscribe(GameEventType::CoinCurrencyChanged, &listener, &Listener::Coins);
    std::string power;
    // Kept in a named variable because its identity is compared below; a callback wrapped anew
    // from the same lambda would have another one.
    const GameEventCallback<std::string> onPower([&power](std::string name) { power = std::move(name); });
    bus.Subscribe(GameEventType::PowerUpPlaced, onPower);

    bus.Raise(GameEventType::LevelStart);
    bus.Raise(GameEventType::CoinCurrencyChanged, 25);
    bus.Raise<std::string>(GameEventType::PowerUpPlaced, "PO_Machine");
    // Nobody subscribed to this event, so raising it is valid and adds nothing to the calls.
    bus.Raise(GameEventType::LevelCompleted);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"started", "coins 25"}));
    EXPECT_EQ(power, "PO_Machine");
    ASSERT_EQ(bus.subs.size(), 3u);
    EXPECT_EQ(bus.subs[0].first, &Untyped("events/level_start")) << "pairs in the order made";
    // The second half of a pair is the callback's identity, which is enough to find the listener
    // again without knowing its value type.
    EXPECT_EQ(bus.subs[2].second, onPower.Identity());
}

TEST_F(EventManagerTest, UnsubscribingOnceRemovesEveryEqualPair) {
    EventManager& bus = Bus();
    Listener listener, other;
    bus.Subscribe(GameEventType::LevelStart, &listener, &Listener::Started);
    // A repeated subscription is not merged: it makes a second pair, so four pairs stand before
    // the removal.
    bus.Subscribe(GameEventType::LevelStart, &listener, &Listener::Started);
    bus.Subscribe(GameEventType::LevelStart, &other, &Listener::Started);
    bus.Subscribe(GameEventType::LevelCompleted, &listener, &Listener::Started);
    ASSERT_EQ(bus.subs.size(), 4u);

    // Pairs match on asset and callback together. Of the four, the two equal ones go; the other
    // target on the same event and the same method on LevelCompleted stay, which leaves two.
    bus.Unsubscribe(GameEventType::LevelStart, &listener, &Listener::Started);
    ASSERT_EQ(bus.subs.size(), 2u) << "both pairs of that callback on that asset are gone";
    EXPECT_EQ(bus.subs[0].first, &Untyped("events/level_start"));
    EXPECT_EQ(bus.subs[1].first, &Untyped("events/level_completed"));
    bus.Raise(GameEventType::LevelStart);
    // An empty pair list alone would not prove this: the raise shows that the listeners were taken
    // off the asset too.
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(other.calls, (std::vector<std::string>{"started"}));
    bus.Raise(GameEventType::LevelCompleted);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"started"}))
        << "the same callback on another event stays";
}

TEST_F(EventManagerTest, DisablingTheBusTakesBackEverySubscriptionItMade) {
    EventManager& bus = Bus();
    Listener listener, direct;
    bus.Subscribe(GameEventType::LevelStart, &listener, &Listener::Started);
    bus.Subscribe(GameEventType::LevelCompleted, &listener, &Listener::Completed);
    bus.Subscribe(GameEventType::CoinCurrencyChanged, &listener, &Listener::Coins);
    // Added to the asset itself, not through the bus: not the bus's to take back.
    Untyped("events/level_start").AddListener(&direct, &Listener::Started);

    // Disabling the object is what triggers the clean-up; no Unsubscribe is called here.
    services->SetActive(false);
    EXPECT_TRUE(bus.subs.empty());
    // The assets are raised directly, since the question is whether they still hold listeners,
    // whatever state the bus is in.
    Untyped("events/level_start").Raise();
    Untyped("events/level_completed").Raise();
    Typed<int>("events/coins").Raise(1);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(direct.calls, (std::vector<std::string>{"started"}));
    // The asset belongs to the fixture and outlives this local listener, so the pointer is removed
    // before the listener goes out of scope.
    Untyped("events/level_start").RemoveListener(&direct, &Listener::Started);
}

TEST_F(EventManagerTest, ACopiedBusHasTheTableButNoneOfTheSubscriptions) {
    EventManager& bus = Bus();
    Listener listener;
    bus.Subscribe(GameEventType::LevelStart, &listener, &Listener::Started);
    // The copy's table points at the same assets, as the equal maps below show. The subscription
    // stays with the bus that made it, so only one bus has it to take back.
    const EventManager copy(bus);
    EXPECT_EQ(copy.events.size(), bus.events.size());
    EXPECT_EQ(copy.byType, bus.byType);
    EXPECT_TRUE(copy.subs.empty());
}

TEST(EventManagerContent, EachTypeOnceAndEachRowWithAnAsset) {
    engine::AssetDatabase db;
    // The types must be registered before Load, which looks up the names "GameEventSO" and
    // "EventManager" used in the content.
    RegisterCoreTypes(db);
    const engine::LoadReport report = db.Load({{"bus.json", R"({"assets": [
        {"id": "events/start", "type": "GameEventSO"}]})"},
                                               {"scene.json", R"({"template": "scene", "objects": [
        {"name": "Bus", "components": {"EventManager": {"events": [
            {"type": "LevelStart", "gameEvent": "events/start"},
            {"type": "LevelFailed", "gameEvent": null},
            {"type": 0, "gameEvent": "events/start"}]}}}]})"}});
    const std::vector<std::string> lines = report.Lines();
    // Row 0 is good. Row 1 has no asset, and row 2 gives the type as the number 0, which is
    // LevelStart again. Each bad row yields one line with the path of the field at fault.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("/events/1/gameEvent"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("no event asset for LevelFailed"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("/events/2/type"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("LevelStart is listed twice"), std::string::npos) << lines[1];
}

TEST(EventManagerDebugConsole, StartsOnlyWhenTheConfigurationSaysSo) {
    struct Case {
        const char* content;
        bool started;
        int errors;
    };
    // The switch on, the switch off, and no configuration at all. The last is not treated as "off"
    // in silence: the console stays closed and one error is logged.
    const Case cases[] = {
        {R"({"id": "config", "type": "GameConfig", "fields": {"enableDebugConsole": true}})", true, 0},
        {R"({"id": "config", "type": "GameConfig", "fields": {"enableDebugConsole": false}})", false, 0},
        {R"({"assets": []})", false, 1},
    };
    for (const Case& c : cases) {
        // Each case gets its own database, binding and log, so neither a configuration nor an
        // error count carries over to the next.
        engine::AssetDatabase db;
        db.assetTypes().Register<GameAssets::Scripts::GameConfig>("GameConfig");
        // Even the content without a configuration loads cleanly; its error comes later, from
        // InitDebugConsole.
        ASSERT_TRUE(db.Load({{"config.json", c.content}}).Ok());
        engine::Resources::Binding binding(db);
        ::testing_support::ExpectedLog log;
        int starts = 0;
        // The start is passed in as a function, so the test counts calls and opens no console.
        EventManager::InitDebugConsole([&starts] { ++starts; });
        EXPECT_EQ(starts, c.started ? 1 : 0) << c.content;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.content;
    }
}

}  // namespace
}  // namespace Brimvale

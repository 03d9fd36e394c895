/*
 * Checks the event assets alone, without a bus: listeners are added to an event, called in order
 * by Raise and removed by equality of their callbacks. A callback made from a target and a method
 * equals another made from the same pair, while one made from a plain function equals only its own
 * copies. The last test changes the list from inside a raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/GameEventSO.h"

namespace Brimvale {
namespace {

// Several listeners share one list of calls, so the order between them can be seen as well as the
// order within each.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void Heard() { calls->push_back(name); }
    void HeardAgain() { calls->push_back(name + " again"); }
    void HeardText(const std::string& text) { calls->push_back(name + ":" + text); }
};

TEST(GameEventSO, RaisesInOrderAndRemovesEveryListenerOfTheSameTargetAndMethod) {
    // Adding, removing and raising all work on a const event, which is how the bus fixture hands
    // its assets out.
    const GameEventSO event;
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    event.AddListener(&a, &Listener::Heard);
    event.AddListener(&b, &Listener::Heard);
    event.AddListener(&a, &Listener::Heard);
    event.AddListener(&a, &Listener::HeardAgain);
    event.Raise();
    // Adding the same callback twice makes it run twice, each time at the place where it was
    // added.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "a again"}));

    // A callback made anew from the same pair is the same callback.
    event.RemoveListener(GameEventCallback<>(&a, &Listener::Heard));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a again"})) << "other methods and other targets stay";
    // Four were added and one removal took both entries of a's Heard, which leaves two.
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(GameEventSO, APlainFunctionIsRemovedOnlyThroughItsOwnValue) {
    const GameEventSO event;
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    const GameEventCallback<> kept(count);
    event.AddListener(kept);
    // Lambdas cannot be compared, so this new wrapping matches nothing and the removal has no
    // effect.
    event.RemoveListener(GameEventCallback<>(count));
    event.Raise();
    EXPECT_EQ(calls, 1) << "a second wrapping of the same lambda is another callback";
    // A copy of the callback is what is under test.
    const GameEventCallback<> copy = kept;  // NOLINT(performance-unnecessary-copy-initialization)
    // A copy keeps the identity of the value it was made from, so this removal finds the listener.
    event.RemoveListener(copy);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(GameEventSO, TypedEventsHandTheValueToEachListener) {
    const StringGameEventSO event;
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    event.AddListener(&a, &Listener::HeardText);
    event.AddListener(
        GameEventCallback<std::string>([&calls](const std::string& text) { calls.push_back("fn:" + text); }));
    event.Raise("honey");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:honey", "fn:honey"}));

    const IntGameEventSO counts;
    int total = 0;
    counts.AddListener(GameEventCallback<int>([&total](int n) { total += n; }));
    counts.Raise(3);
    counts.Raise(4);
    // Each raise passes its own value: 3 + 4 = 7.
    EXPECT_EQ(total, 7);
}

TEST(GameEventSO, ListenersChangedDuringARaiseFollowTheEventRules) {
    const GameEventSO event;
    std::vector<std::string> calls;
    Listener late{&calls, "late"}, removed{&calls, "removed"};
    const GameEventCallback<> first([&] {
        calls.push_back("first");
        event.RemoveListener(&removed, &Listener::Heard);
        event.AddListener(&late, &Listener::Heard);
    });
    // Added ahead of the listener it removes; in the other order that one would already have run
    // when the removal came.
    event.AddListener(first);
    event.AddListener(&removed, &Listener::Heard);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}))
        << "removed mid-raise: not called; added: next raise";
    // Taken off so that the second raise shows only what the first one left behind: "removed" is
    // gone and "late" is in.
    event.RemoveListener(first);
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

}  // namespace
}  // namespace Brimvale

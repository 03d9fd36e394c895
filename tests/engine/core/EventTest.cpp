/*
 * Checks who gets called when an event is raised, mostly by counting calls or recording values in
 * the listeners. Listeners run in the order added, and the list may change while a raise is under
 * way: an addition waits for the next raise, while a removal counts at once. Removal works through
 * a connection, through a scoped connection's end of life, or by target and method.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

namespace engine {
namespace {

// OnOther stores the negated value, so the record shows which of the two methods ran.
struct Listener {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
    void OnOther(int v) { seen.push_back(-v); }
};

TEST(Event, CallsListenersInTheOrderAdded) {
    Event<int> event;
    std::vector<std::string> order;
    event.Add([&](int) { order.push_back("a"); });
    event.Add([&](int) { order.push_back("b"); });
    event.Add([&](int) { order.push_back("c"); });
    event.Raise(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Event, ListenerAddedDuringRaiseWaitsForTheNextRaise) {
    Event<> event;
    int late = 0;
    bool added = false;
    event.Add([&] {
        // Without the flag each raise would add another listener.
        if (!added) {
            added = true;
            event.Add([&] { ++late; });
        }
    });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, ListenerRemovedDuringRaiseIsNotCalled) {
    Event<> event;
    int second = 0;
    // Declared ahead of both listeners because the first one captures it by reference; it is
    // filled in before the raise.
    Connection secondConnection;
    event.Add([&] { secondConnection.Disconnect(); });
    secondConnection = event.Add([&] { ++second; });
    event.Raise();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, RemovalByTargetAndMethodIdentity) {
    Event<int> event;
    Listener a, b;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);  // every equal pair goes
    event.Raise(3);
    EXPECT_EQ(a.seen, (std::vector<int>{-3}));
    EXPECT_EQ(b.seen, (std::vector<int>{3}));
}

TEST(Event, ScopedConnectionDisconnectsWhenItDies) {
    Event<int> event;
    int calls = 0;
    {
        ScopedConnection scoped = event.Add([&](int) { ++calls; });
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_EQ(calls, 1);
}

TEST(Event, ScopedConnectionOutlivingItsEventIsHarmless) {
    // Declared outside the block so that the event dies first.
    ScopedConnection scoped;
    {
        Event<> event;
        scoped = event.Add([] {});
    }
    EXPECT_FALSE(scoped.IsConnected());
}

TEST(Event, CopiesCarryNoListeners) {
    Event<> event;
    int calls = 0;
    event.Add([&] { ++calls; });
    Event<> copy = event;
    copy.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.ListenerCount(), 0u);
}

}  // namespace
}  // namespace engine

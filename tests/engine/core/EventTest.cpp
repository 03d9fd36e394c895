/*
 * Checks who gets called when an Event is raised, in what order, and how listeners leave: through
 * a Connection, a ScopedConnection, or Remove with a target and method. Listeners write into
 * locals captured by reference or into a Listener, and the tests compare those records after
 * Raise. The last test does the same through OwnedEvent, where raising is left to the owning
 * class.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

namespace engine {
namespace {

struct Listener {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
    // Stores the value negated, so one list tells which method ran: a raise of 3 leaves 3 from
    // OnValue and -3 from here.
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
    // Limits the nested Add to the first raise, so the second raise has a single late listener to
    // call and the count of 1 is exact.
    bool added = false;
    event.Add([&] {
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
    // Declared ahead of both listeners because the first one captures it by reference, while its
    // value arrives from the second Add.
    Connection secondConnection;
    event.Add([&] { secondConnection.Disconnect(); });
    secondConnection = event.Add([&] { ++second; });
    event.Raise();
    EXPECT_EQ(second, 0);
    // The one left is the listener that did the disconnecting.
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
    // Two pairs remain, a with OnOther and b with OnValue, hence -3 in one list and 3 in the
    // other.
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
    // Declared outside the block so that it outlives the event; its own destructor also runs with
    // the event already gone.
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
    // A listener carried over would still add to the same captured counter, so zero shows that the
    // copy has none.
    copy.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.ListenerCount(), 0u);
}

// The owner of an OwnedEvent: the only code that raises it.
class Door {
public:
    OwnedEvent<Door, int> OnOpened;
    void Open(int width) { OnOpened.Raise(width); }
};

// Asks whether Raise(1) compiles from outside the class through a const reference, which turns a
// forbidden call into a testable false.
template <class E>
concept RaisableFromOutside = requires(const E& event) {
    event.Raise(1);
};

TEST(OwnedEvent, OnlyItsOwnerRaisesItWhileAnyoneListensAndLeaves) {
    static_assert(RaisableFromOutside<Event<int>>);
    static_assert(!RaisableFromOutside<OwnedEvent<Door, int>>, "a listener cannot raise what it hears");

    Door door;
    Listener listener;
    door.OnOpened.Add(&listener, &Listener::OnValue);
    std::vector<int> lambda;
    ScopedConnection scoped = door.OnOpened.Add([&](int width) { lambda.push_back(width); });
    door.Open(3);
    door.OnOpened.Remove(&listener, &Listener::OnValue);
    scoped.Disconnect();
    door.Open(4);
    EXPECT_EQ(listener.seen, (std::vector<int>{3}));
    EXPECT_EQ(lambda, (std::vector<int>{3}));
    EXPECT_EQ(door.OnOpened.ListenerCount(), 0u);

    // Like an Event, a copied owner starts without its original's listeners.
    door.OnOpened.Add(&listener, &Listener::OnValue);
    Door copy = door;
    copy.Open(5);
    // Still just the 3 from earlier: had the copy kept the listener, the 5 would have been
    // appended.
    EXPECT_EQ(listener.seen, (std::vector<int>{3}));
}

}  // namespace
}  // namespace engine

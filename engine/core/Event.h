#pragma once
// Event<Args...>: a multicast event. Listeners run synchronously, in the order they were
// added. A listener added while the event is being raised is first called on the next
// raise; one removed while it is being raised is not called again. Listeners added as
// (target, method) can be removed by that same pair; any listener can be removed through
// the Connection that Add returns, and a ScopedConnection removes it when it dies.
// Copying an Event copies no listeners: they belong to the live object that added them.
//
// OwnedEvent<Owner, Args...> is an Event that only Owner's members raise; everyone else adds
// and removes listeners. A component declares the moments it announces that way, so a
// listener can never raise (or clear) an event it hears, and the one place an event
// happens is named in its type.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// Identity of a (target, member function) pair, comparable without knowing the type.
struct MethodIdentity {
    const void* target = nullptr;
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <class T, class Method>
    static MethodIdentity Of(const T* target, Method method) {
        static_assert(sizeof(Method) <= sizeof(bytes));
        MethodIdentity id;
        id.target = target;
        id.type = typeid(Method);
        std::memcpy(id.bytes.data(), &method, sizeof(Method));
        return id;
    }
    friend bool operator==(const MethodIdentity&, const MethodIdentity&) = default;
};

struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(std::uint64_t listenerId) = 0;
};

}  // namespace detail

// A handle to one listener of one event. Holds no ownership of the event.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : _core(std::move(core)), _id(id) {}

    void Disconnect() {
        if (auto core = _core.lock()) core->Remove(_id);
        _core.reset();
    }
    bool IsConnected() const { return !_core.expired() && _id != 0; }

private:
    std::weak_ptr<detail::EventCoreBase> _core;
    std::uint64_t _id = 0;
};

// Removes its listener when it is destroyed or reassigned; copies start empty so that a
// copied component never shares its original's subscriptions.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : _connection(std::move(c)) {}  // NOLINT: adopt a connection
    ScopedConnection(const ScopedConnection&) {}
    ScopedConnection& operator=(const ScopedConnection&) {
        Disconnect();
        return *this;
    }
    ScopedConnection(ScopedConnection&& other) noexcept : _connection(std::exchange(other._connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _connection = std::exchange(other._connection, {});
        }
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() { _connection.Disconnect(); }
    bool IsConnected() const { return _connection.IsConnected(); }

private:
    Connection _connection;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Connection Add(Callback callback) { return CoreRef().Add(std::move(callback), {}); }

    template <class T, class R, class... Params>
    Connection Add(T* target, R (T::*method)(Params...)) {
        return CoreRef().Add([target, method](Args... args) { (target->*method)(args...); },
                             detail::MethodIdentity::Of(target, method));
    }

    // Removes every listener added with this (target, method) pair.
    template <class T, class R, class... Params>
    void Remove(T* target, R (T::*method)(Params...)) {
        if (_core) _core->RemoveMatching(detail::MethodIdentity::Of(target, method));
    }

    void RemoveAll() {
        if (_core) _core->RemoveAllListeners();
    }

    void Raise(Args... args) const {
        if (_core) _core->Raise(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t ListenerCount() const { return _core ? _core->LiveCount() : 0; }

private:
    struct Listener {
        std::uint64_t id;
        detail::MethodIdentity identity;
        Callback callback;
        bool removed = false;
    };

    struct Core : detail::EventCoreBase, std::enable_shared_from_this<Core> {
        std::vector<Listener> listeners;
        std::uint64_t nextId = 1;
        int raising = 0;

        Connection Add(Callback callback, detail::MethodIdentity identity) {
            const std::uint64_t id = nextId++;
            listeners.push_back({id, identity, std::move(callback)});
            return Connection(this->weak_from_this(), id);
        }

        void Remove(std::uint64_t listenerId) override {
            MarkRemoved([listenerId](const Listener& l) { return l.id == listenerId; });
        }
        void RemoveMatching(const detail::MethodIdentity& identity) {
            MarkRemoved(
                [&identity](const Listener& l) { return l.identity.target && l.identity == identity; });
        }
        void RemoveAllListeners() {
            MarkRemoved([](const Listener&) { return true; });
        }

        template <class Pred>
        void MarkRemoved(Pred pred) {
            for (auto& l : listeners)
                if (pred(l)) l.removed = true;
            Compact();
        }

        void Compact() {
            if (raising == 0) std::erase_if(listeners, [](const Listener& l) { return l.removed; });
        }

        void Raise(Args... args) {
            // Keeps the core alive if a listener destroys the event's owner mid-raise.
            auto self = this->shared_from_this();
            ++raising;
            const std::size_t count = listeners.size();
            for (std::size_t i = 0; i < count; ++i) {
                if (listeners[i].removed) continue;
                // Copy: the listener may add listeners, which may reallocate the vector.
                Callback callback = listeners[i].callback;
                callback(args...);
            }
            --raising;
            Compact();
        }

        std::size_t LiveCount() const {
            return static_cast<std::size_t>(std::count_if(listeners.begin(), listeners.end(),
                                                          [](const Listener& l) { return !l.removed; }));
        }
    };

    Core& CoreRef() {
        if (!_core) _core = std::make_shared<Core>();
        return *_core;
    }

    std::shared_ptr<Core> _core;
};

template <class Owner, class... Args>
class OwnedEvent : private Event<Args...> {
    using Base = Event<Args...>;

public:
    using Base::Add;
    using Base::ListenerCount;
    using Base::Remove;
    using typename Base::Callback;

private:
    friend Owner;
    using Base::Raise;
};

}  // namespace engine

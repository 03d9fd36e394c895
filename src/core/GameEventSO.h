#pragma once
// Event assets: designer-made events that code raises and listens to without the raiser and
// the listeners knowing each other; the game-event bus (EventManager) maps its event types
// onto them. GameEventSO carries no value; TypedGameEventSO<T> carries one value of T (int,
// float, bool and string are registered for content as IntGameEventSO, FloatGameEventSO,
// BoolGameEventSO and StringGameEventSO). Raising calls every listener synchronously, in the
// order added; a listener added during a raise is first called on the next one.
//
// Assets are shared and handed out const. The listener list is run-time state that content
// never describes, so it lives in mutable members and adding or removing a listener is a
// const operation; the asset's authored data (it has none) stays unchanged.
// Needs the engine's assets and events.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "src/core/GameEventCallback.h"

namespace Brimvale {

// Any event asset, whatever it carries: what the bus's table and subscription list hold.
class GameEventAsset : public engine::DataAsset {
public:
    // Removes every listener with this identity; the typed overloads of the concrete
    // assets come here.
    virtual void RemoveListener(const ListenerIdentity& identity) const = 0;
    virtual std::size_t ListenerCount() const = 0;
};

// The value types an event asset may carry, with the names messages and content use.
template <class V>
struct GameEventValue;
template <>
struct GameEventValue<int> {
    static constexpr std::string_view name = "int";
    static constexpr std::string_view asset = "IntGameEventSO";
};
template <>
struct GameEventValue<float> {
    static constexpr std::string_view name = "float";
    static constexpr std::string_view asset = "FloatGameEventSO";
};
template <>
struct GameEventValue<bool> {
    static constexpr std::string_view name = "bool";
    static constexpr std::string_view asset = "BoolGameEventSO";
};
template <>
struct GameEventValue<std::string> {
    static constexpr std::string_view name = "string";
    static constexpr std::string_view asset = "StringGameEventSO";
};

template <class... Args>
class BasicGameEventSO final : public GameEventAsset {
    static_assert(sizeof...(Args) <= 1, "an event asset carries at most one value");

public:
    using Callback = GameEventCallback<Args...>;

    BasicGameEventSO() = default;
    // One shared object: a copy would split the listeners between two events.
    BasicGameEventSO(const BasicGameEventSO&) = delete;
    BasicGameEventSO& operator=(const BasicGameEventSO&) = delete;

    // The content name of this kind of asset, also the short name error messages use.
    static constexpr std::string_view TypeLabel() {
        if constexpr (sizeof...(Args) == 0)
            return "GameEventSO";
        else
            return GameEventValue<Args...>::asset;
    }

    void AddListener(const Callback& callback) const {
        _listeners.push_back({callback, _event.Add([callback](Args... args) { callback(args...); })});
    }
    template <class T, class R, class... Params>
    void AddListener(T* target, R (T::*method)(Params...)) const {
        AddListener(Callback(target, method));
    }

    void RemoveListener(const Callback& callback) const { RemoveListener(callback.Identity()); }
    template <class T, class R, class... Params>
    void RemoveListener(T* target, R (T::*method)(Params...)) const {
        RemoveListener(ListenerIdentity::Of(target, method));
    }
    void RemoveListener(const ListenerIdentity& identity) const override {
        std::erase_if(_listeners, [&identity](Listener& listener) {
            if (!(listener.callback.Identity() == identity)) return false;
            listener.connection.Disconnect();
            return true;
        });
    }

    void Raise(Args... args) const { _event.Raise(args...); }

    std::size_t ListenerCount() const override { return _event.ListenerCount(); }

private:
    struct Listener {
        Callback callback;
        engine::Connection connection;
    };

    // The event gives the raise order and the add/remove-during-raise rules; the list beside
    // it remembers which callback each connection belongs to, for removal by identity.
    mutable engine::Event<Args...> _event;
    mutable std::vector<Listener> _listeners;
};

using GameEventSO = BasicGameEventSO<>;
template <class T>
using TypedGameEventSO = BasicGameEventSO<T>;

using IntGameEventSO = TypedGameEventSO<int>;
using FloatGameEventSO = TypedGameEventSO<float>;
using BoolGameEventSO = TypedGameEventSO<bool>;
using StringGameEventSO = TypedGameEventSO<std::string>;

}  // namespace Brimvale

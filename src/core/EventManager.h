#pragma once
// EventManager: the game-wide event bus. A table authored in the scene maps each
// GameEventType to an event asset, so any code can raise or hear "level started",
// "completed" or "failed" without references between objects. Every subscription made
// through the bus is remembered and taken back when the bus is disabled.
//
// A table that lacks the asked-for type, or holds the wrong kind of asset for it, is a
// configuration error: the bus throws GameEventError and the caller's operation is dropped.
// Needs the scene singleton base, the event assets and, for the debug console switch, the
// game configuration.

#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/math/NumberFormat.h"
#include "src/core/GameEventSO.h"
#include "src/core/GameEventType.h"
#include "src/core/GameEvents.h"
#include "src/core/SceneSingleton.h"

namespace Brimvale {

class GameEventError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EventManager : public SceneSingleton<EventManager> {
public:
    // An event asset and the identity of a callback added to it through the bus.
    using Subscription = std::pair<const GameEventAsset*, ListenerIdentity>;

    EventManager() = default;
    // A copy has the table but none of the original's subscriptions.
    EventManager(const EventManager& other);

    std::vector<GameEvents> events;
    std::map<GameEventType, const GameEventAsset*> byType;
    std::vector<Subscription> subs;

    void Initialize() override;

    // The asset registered for `type` as a T (GameEventSO, IntGameEventSO, ...).
    template <class T>
    const T& GetEvent(GameEventType type) const;

    void Raise(GameEventType type) const;
    template <class T>
    void Raise(GameEventType type, T value) const;

    void Subscribe(GameEventType type, const GameEventCallback<>& callback);
    template <class T>
    void Subscribe(GameEventType type, const GameEventCallback<T>& callback);
    // Subscribe(type, this, &Listener::OnLevelStarted): with or without a value.
    template <class Target, class R, class... Params>
    void Subscribe(GameEventType type, Target* target, R (Target::*method)(Params...)) {
        Subscribe(type, GameEventCallback<std::remove_cvref_t<Params>...>(target, method));
    }

    // Removes the callback from the asset's listeners and every equal pair from `subs`.
    void Unsubscribe(GameEventType type, const GameEventCallback<>& callback);
    template <class T>
    void Unsubscribe(GameEventType type, const GameEventCallback<T>& callback);
    template <class Target, class R, class... Params>
    void Unsubscribe(GameEventType type, Target* target, R (Target::*method)(Params...)) {
        Unsubscribe(type, GameEventCallback<std::remove_cvref_t<Params>...>(target, method));
    }

    void UnsubscribeAll();

    // Run once at application start-up, before the first scene: calls `initialiseConsole`
    // when the game configuration switches the debug console on. A missing configuration
    // logs its error and leaves the console off.
    static void InitDebugConsole(const std::function<void()>& initialiseConsole);

    static void Describe(engine::Fields<EventManager>& f);
    // Each type at most once, each row with an asset.
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnDisable() override;

private:
    template <class T>
    const TypedGameEventSO<T>& TypedEvent(GameEventType type) const;
    void Forget(const GameEventAsset& asset, const ListenerIdentity& callback);
};

template <class T>
const T& EventManager::GetEvent(GameEventType type) const {
    const auto entry = byType.find(type);
    if (entry == byType.end())
        throw GameEventError(engine::Format("GameEvent not found for type '{0}'", ToString(type)));
    const auto* typed = dynamic_cast<const T*>(entry->second);
    if (!typed)
        throw GameEventError(
            engine::Format("GameEvent '{0}' is not of type {1}", ToString(type), T::TypeLabel()));
    return *typed;
}

template <class T>
const TypedGameEventSO<T>& EventManager::TypedEvent(GameEventType type) const {
    const auto entry = byType.find(type);
    const auto* typed =
        entry == byType.end() ? nullptr : dynamic_cast<const TypedGameEventSO<T>*>(entry->second);
    if (!typed)
        throw GameEventError(engine::Format("GameEvent '{0}' is not a typed event of type {1}",
                                            ToString(type), GameEventValue<T>::name));
    return *typed;
}

template <class T>
void EventManager::Raise(GameEventType type, T value) const {
    TypedEvent<T>(type).Raise(std::move(value));
}

template <class T>
void EventManager::Subscribe(GameEventType type, const GameEventCallback<T>& callback) {
    const auto& asset = TypedEvent<T>(type);
    asset.AddListener(callback);
    subs.emplace_back(&asset, callback.Identity());
}

template <class T>
void EventManager::Unsubscribe(GameEventType type, const GameEventCallback<T>& callback) {
    const auto& asset = TypedEvent<T>(type);
    asset.RemoveListener(callback);
    Forget(asset, callback.Identity());
}

}  // namespace Brimvale

/*
 * Routes game event types to shared event assets and records who subscribed. Initialize builds the
 * lookup map from the authored rows, and it must run before raising or subscribing, since both
 * look the asset up there. Subscribing adds the callback to the asset and a matching pair to subs;
 * unsubscribing undoes both, and disabling the bus empties whatever is left.
 */
#include "src/core/EventManager.h"

#include <set>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "src/core/AssetSingleton.h"
#include "src/core/GameConfig.h"

namespace Brimvale {

// subs stays empty: the assets are shared, so a copy holding the pairs would remove the original's
// listeners when disabled.
EventManager::EventManager(const EventManager& other)
    : SceneSingleton<EventManager>(other), events(other.events), byType(other.byType) {}

void EventManager::Initialize() {
    SceneSingleton<EventManager>::Initialize();
    byType.clear();
    // Validation keeps each type to one row; a table built in code keeps its first.
    for (const GameEvents& row : events) byType.emplace(row.type, row.gameEvent);
}

void EventManager::Raise(GameEventType type) const {
    GetEvent<GameEventSO>(type).Raise();
}

void EventManager::Subscribe(GameEventType type, const GameEventCallback<>& callback) {
    // Throws on a missing or wrong asset before anything is added, so the listeners and subs stay
    // in step.
    const auto& asset = GetEvent<GameEventSO>(type);
    asset.AddListener(callback);
    subs.emplace_back(&asset, callback.Identity());
}

void EventManager::Unsubscribe(GameEventType type, const GameEventCallback<>& callback) {
    const auto& asset = GetEvent<GameEventSO>(type);
    asset.RemoveListener(callback);
    Forget(asset, callback.Identity());
}

void EventManager::Forget(const GameEventAsset& asset, const ListenerIdentity& callback) {
    // Drops every equal pair, as RemoveListener drops every equal listener: a callback subscribed
    // twice is gone after one Unsubscribe.
    std::erase_if(subs,
                  [&](const Subscription& pair) { return pair.first == &asset && pair.second == callback; });
}

void EventManager::UnsubscribeAll() {
    // With duplicate pairs the first removal takes all equal listeners and the later ones find
    // none.
    for (const auto& [asset, callback] : subs) asset->RemoveListener(callback);
    subs.clear();
}

void EventManager::OnDisable() {
    UnsubscribeAll();
}

void EventManager::InitDebugConsole(const std::function<void()>& initialiseConsole) {
    const auto* config = AssetSingleton<GameAssets::Scripts::GameConfig>::Instance();
    if (config && config->enableDebugConsole) initialiseConsole();
}

void EventManager::Validate(engine::ValidationContext& context) const {
    std::set<GameEventType> seen;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string row = "/events/" + std::to_string(i);
        // insert reports false when the type was already seen in an earlier row.
        if (!seen.insert(events[i].type).second)
            context.Error(row + "/type", "the event type " + ToString(events[i].type) + " is listed twice");
        if (!events[i].gameEvent)
            context.Error(row + "/gameEvent", "no event asset for " + ToString(events[i].type));
    }
}

void EventManager::Describe(engine::Fields<EventManager>& f) {
    f("events", &EventManager::events);
}

}  // namespace Brimvale

/*
 * Connects three level events on the bus to the analytics SDK. Awake subscribes one method per
 * event and then keeps a reference to the bus, through which OnDestroy takes the same three
 * subscriptions back. Each handler reads the save when its event arrives, writes the log line
 * first and looks up the bound SDK afresh, so a binding made after Awake still receives reports.
 */
#include "src/core/AnalyticsHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/NumberFormat.h"
#include "src/core/AnalyticsSdk.h"
#include "src/core/EventManager.h"
#include "src/core/SaveLoadManager.h"

namespace Brimvale {

void AnalyticsHandler::Awake() {
    EventManager* bus = EventManager::Instance();
    if (!bus) {
        engine::Log::Error("AnalyticsHandler on '" + gameObject().Name() + "': no EventManager in the scene");
        return;
    }
    bus->Subscribe(GameEventType::LevelStart, this, &AnalyticsHandler::LevelStarted);
    bus->Subscribe(GameEventType::LevelCompleted, this, &AnalyticsHandler::LevelCompleted);
    bus->Subscribe(GameEventType::LevelFailed, this, &AnalyticsHandler::LevelFailed);
    _bus = bus;
}

void AnalyticsHandler::OnDestroy() {
    EventManager* bus = _bus.Get();
    // Null when Awake found no bus, so there is nothing to take back.
    if (!bus) return;
    // Removal compares target and method, so these pairs must match the ones given in Awake.
    bus->Unsubscribe(GameEventType::LevelStart, this, &AnalyticsHandler::LevelStarted);
    bus->Unsubscribe(GameEventType::LevelCompleted, this, &AnalyticsHandler::LevelCompleted);
    bus->Unsubscribe(GameEventType::LevelFailed, this, &AnalyticsHandler::LevelFailed);
}

void AnalyticsHandler::LevelStarted() {
    const std::string level = SaveLoadManager::GetLevelString();
    engine::Log::Info("Level Started -- " + level);
    if (AnalyticsSdk* sdk = AnalyticsSdk::Bound()) sdk->GameStarted(level);
}

void AnalyticsHandler::LevelCompleted() {
    const std::string level = SaveLoadManager::GetLevelString();
    const int currency = SaveLoadManager::GetMoneySimple();
    engine::Log::Info(engine::Format("Level Completed -- {0}, Currency -- {1}", level, currency));
    // The saved money is sent as the SDK's score.
    if (AnalyticsSdk* sdk = AnalyticsSdk::Bound()) sdk->GameFinished(true, currency, level);
}

void AnalyticsHandler::LevelFailed() {
    const std::string level = SaveLoadManager::GetLevelString();
    const int currency = SaveLoadManager::GetMoneySimple();
    engine::Log::Info(engine::Format("Level Failed -- {0}, Currency -- {1}", level, currency));
    if (AnalyticsSdk* sdk = AnalyticsSdk::Bound()) sdk->GameFinished(false, currency, level);
}

}  // namespace Brimvale

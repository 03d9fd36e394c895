/*
 * Builds the scene the event tests run in: it registers the core types, loads the two JSON texts
 * below and instantiates the services template. The bus is not requested here, so a test can still
 * look at it before its table exists. A missing bus or asset becomes an exception, which lets the
 * accessors return references.
 */
#include "tests/src/core/EventBusFixture.h"

#include <stdexcept>

#include "src/core/CoreTypes.h"

namespace Brimvale::testing_support {

namespace {

constexpr const char* kEvents = R"({"assets": [
    {"id": "events/level_start", "type": "GameEventSO"},
    {"id": "events/level_completed", "type": "GameEventSO"},
    {"id": "events/level_failed", "type": "GameEventSO"},
    {"id": "events/sub_level_start", "type": "GameEventSO"},
    {"id": "events/sub_level_completed", "type": "GameEventSO"},
    {"id": "events/sub_level_failed", "type": "GameEventSO"},
    {"id": "events/coins", "type": "IntGameEventSO"},
    {"id": "events/power_up", "type": "StringGameEventSO"}
]})";

// One row gives its type as the number 6, which reads as CoinCurrencyChanged, so both spellings
// are exercised. A type may appear in one row only, since loading reports a repeated one.
constexpr const char* kServices = R"({"template": "templates/services", "objects": [
    {"name": "Services", "components": {"EventManager": {"events": [
        {"type": "LevelStart", "gameEvent": "events/level_start"},
        {"type": "LevelCompleted", "gameEvent": "events/level_completed"},
        {"type": "LevelFailed", "gameEvent": "events/level_failed"},
        {"type": "SubLevelStart", "gameEvent": "events/sub_level_start"},
        {"type": "SubLevelCompleted", "gameEvent": "events/sub_level_completed"},
        {"type": "SubLevelFailed", "gameEvent": "events/sub_level_failed"},
        {"type": 6, "gameEvent": "events/coins"},
        {"type": "PowerUpPlaced", "gameEvent": "events/power_up"}
    ]}}}
]})";

}  // namespace

EventBusFixture::EventBusFixture() {
    RegisterCoreTypes(db);
    const engine::LoadReport report = db.Load({{"events.json", kEvents}, {"services.json", kServices}});
    if (!report.Ok()) throw std::runtime_error("test content: " + report.Lines().front());
    services = &scene.Instantiate(*db.Template("templates/services"));
}

EventManager& EventBusFixture::Bus() {
    EventManager* bus = EventManager::Instance();
    if (!bus) throw std::runtime_error("no event bus in the scene");
    return *bus;
}

const GameEventSO& EventBusFixture::Untyped(const std::string& id) const {
    // Get also answers null when the id exists under another type, so asking for "events/coins"
    // here throws just as an unknown id does.
    const auto* asset = db.Get<GameEventSO>(id);
    if (!asset) throw std::runtime_error("no event asset " + id);
    return *asset;
}

}  // namespace Brimvale::testing_support

/*
 * Registers the core types, loads content that names them, and checks that each asset and
 * component arrives as the expected C++ type. The path runs from JSON text through the database to
 * typed Get calls and, for the components, through the template to the rows of its event bus.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "src/core/AnalyticsHandler.h"
#include "src/core/CoreTypes.h"
#include "src/core/EventManager.h"
#include "src/core/GlobalGameManager.h"

namespace Brimvale {
namespace {

TEST(CoreTypes, ContentNamesEveryCoreType) {
    engine::AssetDatabase db;
    // This has to come before Load, because the JSON refers to asset types and components by their
    // registered names.
    RegisterCoreTypes(db);
    const engine::LoadReport report = db.Load({{"core.json", R"({"assets": [
        {"id": "events/plain", "type": "GameEventSO"},
        {"id": "events/int", "type": "IntGameEventSO"},
        {"id": "events/float", "type": "FloatGameEventSO"},
        {"id": "events/bool", "type": "BoolGameEventSO"},
        {"id": "events/string", "type": "StringGameEventSO"},
        {"id": "game_manager", "type": "GameManager", "fields": {"isGameEnded": true}}]})"},
                                               {"services.json", R"({"template": "services", "objects": [
        {"name": "Services", "components": {"EventManager": {"events": [
            {"type": "LevelStart", "gameEvent": "events/plain"},
            {"type": "SubLevelStart", "gameEvent": "events/float"}]}, "AnalyticsHandler": {}}}]})"}});
    // The streamed part is evaluated only when the assertion fails, so front() is not called on
    // the empty list of a good report.
    ASSERT_TRUE(report.Ok()) << report.Lines().front();
    EXPECT_NE(db.Get<GameEventSO>("events/plain"), nullptr);
    EXPECT_NE(db.Get<IntGameEventSO>("events/int"), nullptr);
    EXPECT_NE(db.Get<FloatGameEventSO>("events/float"), nullptr);
    EXPECT_NE(db.Get<BoolGameEventSO>("events/bool"), nullptr);
    EXPECT_NE(db.Get<StringGameEventSO>("events/string"), nullptr);
    EXPECT_EQ(db.Get<GameEventSO>("events/int"), nullptr) << "an int event is not an untyped one";
    const auto* manager = db.Get<::GameManager>("game_manager");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsGameEnded());

    engine::GameObject* services = db.Template("services");
    ASSERT_NE(services, nullptr);
    ASSERT_NE(services->GetComponent<AnalyticsHandler>(), nullptr);
    const auto* bus = services->GetComponent<EventManager>();
    ASSERT_NE(bus, nullptr);
    ASSERT_EQ(bus->events.size(), 2u);
    EXPECT_EQ(bus->events[1].type, GameEventType::SubLevelStart);
    // Loading accepts a float event in the SubLevelStart row, so the kind of event is not tied to
    // the type at this stage. The bus reports a mismatch later, when the event is used as the
    // wrong kind.
    EXPECT_EQ(bus->events[1].gameEvent, db.Get<FloatGameEventSO>("events/float"));
}

}  // namespace
}  // namespace Brimvale

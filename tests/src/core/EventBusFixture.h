#pragma once
// EventBusFixture: a scene holding an event bus whose table comes from content — every
// level and sub-level event as an untyped asset, coins as an int event, power-ups as a
// string event, and no entry for GemCurrencyChanged — bound as the game's resources.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "src/core/EventManager.h"
#include "src/core/GameEventSO.h"

namespace Brimvale::testing_support {

class EventBusFixture : public ::testing::Test {
protected:
    EventBusFixture();

    // The bus as the game reaches it: found on first request and initialised then.
    EventManager& Bus();
    const GameEventSO& Untyped(const std::string& id) const;
    template <class T>
    const TypedGameEventSO<T>& Typed(const std::string& id) const {
        const auto* asset = db.Get<TypedGameEventSO<T>>(id);
        if (!asset) throw std::runtime_error("no event asset " + id);
        return *asset;
    }

    // Declared first so the scene (and the bus's disable-time clean-up) goes before the assets.
    engine::AssetDatabase db;
    engine::Resources::Binding resources{db};
    engine::Scene scene;
    engine::GameObject* services = nullptr;
};

}  // namespace Brimvale::testing_support

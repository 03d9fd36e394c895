/*
 * Turns the authored waiter settings into live waiters. Start must come before any change to
 * waiterOptions, since it replaces them, and StartWaiters then reads the final count and creates
 * the waiters under this object.
 */
#include "src/game/waiters/WaiterController.h"

#include <cstddef>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Scene.h"
#include "src/game/waiters/Waiter.h"

namespace Brimvale {

void WaiterController::Describe(engine::Fields<WaiterController>& f) {
    f("waiterGo", &WaiterController::waiterGo);
    f("waiterSpawnPoints", &WaiterController::waiterSpawnPoints);
    f("waiterMoveSpeed", &WaiterController::waiterMoveSpeed,
      engine::Range::Positive(1000));  // world units per second
}

void WaiterController::Start() {
    waiterOptions = WaiterOptions(1, waiterMoveSpeed);
}

void WaiterController::StartWaiters() {
    // Set before the template check, so a level without waiters also counts as working.
    _working = true;
    if (!waiterGo) return;
    for (int i = 0; i < waiterOptions.maxWaiters; ++i) {
        // With two points, waiters 0 and 1 get their own and waiter 2 shares point 0. An empty
        // list makes at() below throw.
        const auto point =
            static_cast<std::size_t>(i) < waiterSpawnPoints.size() ? static_cast<std::size_t>(i) : 0;
        const engine::Vector3 position = waiterSpawnPoints.at(point)->Position();
        Waiter& waiter = scene().Instantiate(*waiterGo, position, engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f},
                                             &transform());
        // Listed before it is started, because StartWaiter already runs the first state.
        _waiters.emplace_back(waiter);
        waiter.StartWaiter(*this, i);
    }
}

void WaiterController::Validate(engine::ValidationContext& context) const {
    // Without a template the spawn points are not used, so they are not checked.
    if (!waiterGo) return;
    if (waiterSpawnPoints.empty())
        context.Error("/waiterSpawnPoints", "a level's waiters need a spawn point");
    for (std::size_t i = 0; i < waiterSpawnPoints.size(); ++i)
        if (!waiterSpawnPoints[i])
            context.Error("/waiterSpawnPoints/" + std::to_string(i),
                          "a waiter spawn point must name an object");
}

}  // namespace Brimvale

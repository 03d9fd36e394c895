#pragma once
// WaiterController: the waiters of one level. It holds the level's live waiter settings
// (WaiterOptions: how many waiters, how fast they walk), which it makes afresh when it
// starts and which the waiter power-ups raise during the upgrade-to-play transition, and
// creates the waiters from its template when play starts (StartWaiters, called by the level
// manager). Waiter i is placed at spawn point i, or at the first spawn point when there
// are fewer points than waiters, and lives under this object until the level goes.
// A level authored without a waiter template has no waiters at all (a kitchen-only level
// whose matched plates stay on the counter); one with a template needs a spawn point.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "src/game/waiters/WaiterOptions.h"

namespace Brimvale {

class Waiter;

class WaiterController : public engine::Component {
public:
    engine::Ref<Waiter> waiterGo;  // the waiter template; none: no waiters
    std::vector<engine::Ref<engine::Transform>> waiterSpawnPoints;
    float waiterMoveSpeed = 3.0f;  // base walking speed, world units per second
    // Live settings; (1 waiter, waiterMoveSpeed) from Start on.
    WaiterOptions waiterOptions;

    // Creates waiters 0, 1, … while the index is below waiterOptions.maxWaiters, read again
    // after each one, and starts each of them.
    void StartWaiters();
    bool IsWorking() const { return _working; }
    // The waiters in index order; empty before play.
    const std::vector<engine::Ref<Waiter>>& Waiters() const { return _waiters; }

    // Out of line: the level's header includes this one, and Waiter is only declared here.
    static void Describe(engine::Fields<WaiterController>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Start() override;

private:
    std::vector<engine::Ref<Waiter>> _waiters;
    bool _working = false;
};

}  // namespace Brimvale

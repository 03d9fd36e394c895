#pragma once
// WaiterOptions: the live waiter settings of one level — how many waiters are created when
// play starts and how fast they all walk. The level's waiter controller makes a fresh one
// when it starts; the waiter power-ups raise its values before the waiters exist. The
// count is read once, when the waiters are created; the speed at the start of every walk.

namespace Brimvale {

struct WaiterOptions {
    int maxWaiters = 1;
    float waiterMoveSpeed = 3.0f;  // world units per second

    WaiterOptions() = default;
    WaiterOptions(int maxWaitersCount, float moveSpeed)
        : maxWaiters(maxWaitersCount), waiterMoveSpeed(moveSpeed) {}

    void IncreaseWaiterMoveSpeed(float multiplier) { waiterMoveSpeed *= multiplier; }
    void IncreaseTotalWaiterCount(int amount) { maxWaiters += amount; }
};

}  // namespace Brimvale

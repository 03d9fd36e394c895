#pragma once
// MS_ToppingDip: the state of a sauce machine (chocolate, pink sauce). A tap asks the plate
// controller for a finished pancake that may take the sauce; the pancake's ingredients and
// price change at once, then it flies over the sauce turning upside down (Going), stays in
// it (Waiting), gets its coating and flies back upright (Returning). The lane takes no
// other topping meanwhile, and the machine dips one pancake at a time: taps outside Idle
// are ignored. The state never leaves: the machine keeps it for the level.
//
// The whole dip runs faster with the machine's speed: its flights and its time in the sauce are
// shortened by the share its live production time (a board speed piece divides it) has of the
// authored one, so a sauce machine's speed piece makes it free for the next pancake sooner.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "src/game/production/MachineStateBaseSO.h"

namespace Brimvale {

class ProductionData;
class ProductOrder;

class MS_ToppingDip : public MachineState<MS_ToppingDip> {
public:
    enum class State { Idle = 0, Going = 1, Waiting = 2, Returning = 3 };

    // The dip point, from the machine's position.
    static constexpr engine::Vector3 kDipOffset{0.0f, 0.5f, 0.63f};
    // Upside down over the sauce.
    static constexpr engine::Vector3 kTiltedEuler{179.0f, 0.0f, 0.0f};

    // Authored, in declaration order.
    float speedMultiply = 1.0f;
    float dipWaitingTime = 1.0f;

    void SetState(Brimvale::ProductMachine& machine) override;
    void TickUpdate() override;
    void ExitState() override {}
    void OnClickSent() override;

    State CurrentPhase() const { return _currentState; }
    engine::Vector3 TargetPoint() const { return targetPoint; }
    // How much faster than authored the machine dips now: 1, or its board speed.
    float SpeedFactor() const;
    // The coating made for the last dip and the lane being (or last) dipped.
    Brimvale::ProductOrder* LastCoating() const { return _productOrder.Get(); }
    ProductionData* LastLane() const { return _data; }

    static void Describe(engine::Fields<MS_ToppingDip>& f);

private:
    // One flight step: advances the timer and places the pancake; true once it has arrived.
    bool Fly(engine::Vector3 from, engine::Vector3 to, engine::Quaternion fromRot, engine::Quaternion toRot);
    void PutCoating();

    engine::Ref<Brimvale::ProductOrder> _productOrder;
    ProductionData* _data = nullptr;
    State _currentState = State::Idle;
    engine::Vector3 targetPoint{0.0f};
    engine::Vector3 startPos{0.0f};
    engine::Quaternion startRot{0.0f, 0.0f, 0.0f, 0.0f};
    float timer = 0.0f;
    float duration = 1.0f;
    engine::Ref<engine::Transform> _selectedProduct;
};

}  // namespace Brimvale

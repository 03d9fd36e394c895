/*
 * A tap chooses a lane and stores the pancake's starting pose; TickUpdate then carries the dip
 * through Going, Waiting and Returning back to Idle. The phases share one timer, which is set back
 * to zero at every phase change. The lane, the pancake and its starting pose are replaced only by
 * a tap in Idle, so they hold for the whole dip.
 */
#include "src/game/production/MS_ToppingDip.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "src/game/counter/PlateController.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/MachineFeedback.h"
#include "src/game/production/ProductMachine.h"

namespace Brimvale {

void MS_ToppingDip::SetState(Brimvale::ProductMachine& machine) {
    ProductMachine = machine;
    // Worked out on entry and used by both flights; a machine moved afterwards keeps its old dip
    // point until SetState runs again.
    targetPoint = machine.transform().Position() + kDipOffset;
}

void MS_ToppingDip::OnClickSent() {
    if (_currentState != State::Idle) return;
    Brimvale::ProductMachine& machine = *ProductMachine;
    // Choosing the lane already puts the sauce and its price on the pancake, before the flight.
    _data = machine.LevelPlateController().TryAddIngredientToSelectedPancakePlate(machine);
    if (!_data) {  // no pancake waits for this sauce
        machine.RefuseTap();
        return;
    }
    // Stays set through all three phases and is cleared only when the return flight has arrived.
    _data->IsDipping = true;

    engine::Transform& pancake = _data->ProductMachineSlot->productOrder->transform();
    _selectedProduct = pancake;
    startPos = pancake.Position();
    startRot = pancake.Rotation();
    _currentState = State::Going;
    MachineFeedback::LightHaptic();
}

// An authored time of 2 and a live time of 1 give 2, so the dip runs twice as fast. If either time
// is zero or negative the factor is 1, which also keeps the division valid.
float MS_ToppingDip::SpeedFactor() const {
    Brimvale::ProductMachine& machine = *ProductMachine;
    const float authored = machine.Options().baseProductTime;
    const float now = machine.currentOption().produceTime;
    return authored > 0.0f && now > 0.0f ? authored / now : 1.0f;
}

// With duration 1, speedMultiply 1 and a speed factor of 2, a frame of 0.1 s adds 0.2 to the
// timer, so the flight takes about five frames. The clamp makes a late frame end exactly on the
// target pose, and a duration of zero or less arrives on the first call.
bool MS_ToppingDip::Fly(engine::Vector3 from, engine::Vector3 to, engine::Quaternion fromRot,
                        engine::Quaternion toRot) {
    timer += ProductMachine->time().DeltaTime() * speedMultiply * SpeedFactor();
    const float t = engine::Clamp01(duration > 0.0f ? timer / duration : 1.0f);
    // The pancake may be gone with its level mid-flight; the phases still run out.
    if (_selectedProduct)
        _selectedProduct->SetPositionAndRotation(engine::Lerp(from, to, t), engine::Slerp(fromRot, toRot, t));
    return t >= 1.0f;
}

void MS_ToppingDip::PutCoating() {
    Brimvale::ProductMachine& machine = *ProductMachine;
    Brimvale::ProductOrder& coating = machine.InstantiateProduct(machine.transform().Position());
    if (Brimvale::ProductOrder* pancake = _data->ProductMachineSlot->productOrder.Get()) {
        // A pancake without a holder carries the coating itself. The local position is set after
        // the parent because it is measured from it.
        engine::Transform* holder = pancake->holder ? pancake->holder.Get() : &pancake->transform();
        coating.transform().SetParent(holder, true);
        coating.transform().SetLocalPosition(engine::Vector3{0.0f});
        // The pancake is still tilted at this point, so the coating takes the same tilt and turns
        // upright with it as its child.
        coating.transform().SetRotation(pancake->transform().Rotation());
    }
    _productOrder = coating;
}

void MS_ToppingDip::TickUpdate() {
    const engine::Quaternion tilted = engine::Euler(kTiltedEuler);
    const ProductMachineType type = ProductMachine->Options().type;
    switch (_currentState) {
        case State::Idle:
            break;
        case State::Going:
            MachineFeedback::ProductOrderClicked(type);
            if (Fly(startPos, targetPoint, startRot, tilted)) {
                _currentState = State::Waiting;
                timer = 0.0f;
            }
            break;
        case State::Waiting:
            // The wait follows SpeedFactor but not speedMultiply, which affects the flights alone.
            // A dipWaitingTime of 1 at factor 2 lasts half a second.
            timer += ProductMachine->time().DeltaTime() * SpeedFactor();
            if (timer >= dipWaitingTime) {
                _currentState = State::Returning;
                timer = 0.0f;
                // Put on before the first step of the return flight, so the pancake comes back
                // already coated.
                PutCoating();
            }
            break;
        case State::Returning:
            // The same flight with its ends swapped, back to the pose stored at the tap.
            if (Fly(targetPoint, startPos, tilted, startRot)) {
                _currentState = State::Idle;
                _data->IsDipping = false;
                MachineFeedback::GradientProduced(type);
                timer = 0.0f;
            }
            break;
    }
}

void MS_ToppingDip::Describe(engine::Fields<MS_ToppingDip>& f) {
    f("speedMultiply", &MS_ToppingDip::speedMultiply);
    f("dipWaitingTime", &MS_ToppingDip::dipWaitingTime);
    f("duration", &MS_ToppingDip::duration);
}

}  // namespace Brimvale

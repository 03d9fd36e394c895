#pragma once
// MachineStateBaseSO: the base of every machine state asset (MS_Timer, MS_CreateProduct,
// MS_BaseProducerMultiply, the topping states...). Whatever a machine does when tapped and
// from frame to frame is done by its current state. State assets are authored once and
// shared; a machine clones every state it lists at set-up and works only on its clones,
// which remember the machine in `ProductMachine`.
//
// A new state: derive from MachineState<YourState> (which supplies Clone through the
// copy constructor), implement the four operations, give it a Describe for its authored
// fields and register it in RegisterProductionTypes.

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"

namespace Brimvale {

class ProductMachine;

class MachineStateBaseSO : public engine::DataAsset {
public:
    // A new, independent working copy of this state.
    virtual std::unique_ptr<MachineStateBaseSO> Clone() const = 0;

    // The operations, in this order for every state.
    // The machine makes this state current; the state remembers it and begins its work.
    virtual void SetState(Brimvale::ProductMachine& machine) = 0;
    // Once per frame while current.
    virtual void TickUpdate() = 0;
    // The state's own way out; states that move on call the machine's SkipNextState here.
    virtual void ExitState() = 0;
    // The machine was tapped while this state is current.
    virtual void OnClickSent() = 0;

    // The machine that owns this working copy; empty on a shared asset.
    engine::Ref<Brimvale::ProductMachine> ProductMachine;
};

// Clone by copy for a concrete state.
template <class Self>
class MachineState : public MachineStateBaseSO {
public:
    std::unique_ptr<MachineStateBaseSO> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace Brimvale

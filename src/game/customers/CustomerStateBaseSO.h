#pragma once
// CustomerStateBaseSO: the base of every customer state asset (CS_WalkToCafe,
// CS_WaitingOrder, CS_EatingMeal, CS_LeavingFromCafe). What a guest does on entering a
// state, from frame to frame and when a plate is handed over is done by its current state.
// State assets are authored once and shared; a guest clones every state it lists when it is
// set up and works only on its clones, which remember the guest in `Customer`.
//
// A new state: derive from CustomerStateAsset<YourState> (which supplies Clone through the copy
// constructor), implement the four operations, give it a Describe for its authored fields
// and register it in RegisterCustomerTypes.

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"

namespace Brimvale {

class Customer;

class CustomerStateBaseSO : public engine::DataAsset {
public:
    // A new, independent working copy of this state.
    virtual std::unique_ptr<CustomerStateBaseSO> Clone() const = 0;

    // The operations, in this order for every state.
    // The guest makes this state current; the state remembers it and begins its work.
    virtual void SetCustomer(Brimvale::Customer& customer) = 0;
    // Once per frame while current.
    virtual void TickUpdate() = 0;
    // A plate has been handed over to the guest.
    virtual void DoAction() = 0;
    // The state's own way out; states that move on call the guest's SkipNextState here.
    virtual void Exit() = 0;

    // The guest that owns this working copy; empty on a shared asset.
    engine::Ref<Brimvale::Customer> Customer;
};

// Clone by copy for a concrete state.
template <class Self>
class CustomerStateAsset : public CustomerStateBaseSO {
public:
    std::unique_ptr<CustomerStateBaseSO> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace Brimvale

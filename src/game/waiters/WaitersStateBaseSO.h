#pragma once
// WaitersStateBaseSO: the base of every waiter state asset (WS_Idle, WS_ComingToPlates,
// WS_TakingReadyPlates, WS_GoingForCustomer, WS_WinLevel). What a waiter does on entering a
// state, from frame to frame and when the counter reports a matched plate is done by its
// current state. State assets are authored once and shared; a waiter clones every state it
// lists when it starts and works only on its clones, which remember the waiter in `Waiter`.
//
// A new state: derive from WaiterState<YourState> (which supplies Clone through the copy
// constructor), implement the four operations, give it a Describe for its authored fields
// and register it in RegisterWaiterTypes.

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"

namespace Brimvale {

class Waiter;

class WaitersStateBaseSO : public engine::DataAsset {
public:
    // A new, independent working copy of this state.
    virtual std::unique_ptr<WaitersStateBaseSO> Clone() const = 0;

    // The operations, in this order for every state.
    // The waiter makes this state current; the state remembers it and begins its work.
    virtual void SetWaiter(Brimvale::Waiter& waiter) = 0;
    // Once per frame while current.
    virtual void TickUpdated() = 0;
    // The plate controller has matched a plate to a guest.
    virtual void DoAction() = 0;
    // The state's own way out; states that move on call the waiter's SkipNextState here.
    virtual void Exit() = 0;

    // The waiter that owns this working copy; empty on a shared asset.
    engine::Ref<Brimvale::Waiter> Waiter;
};

// Clone by copy for a concrete state.
template <class Self>
class WaiterState : public WaitersStateBaseSO {
public:
    std::unique_ptr<WaitersStateBaseSO> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace Brimvale

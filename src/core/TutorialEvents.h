#pragma once
// TutorialEvents: the hub through which gameplay announces the moments that tutorials and
// hints wait for — a guest sat down, a machine was tapped, a product was made, tapped or
// put on its plate, a board piece was placed or merged, a phase of the level began. It sits
// below gameplay so that guests, machines and the board announce without knowing the
// tutorials above them; the tutorial manager is the hub (it derives from it) and the
// scripted tutorials and reminders listen. Each event is raised by the one part of the game
// its type names and heard by anyone. One hub per game: a second one destroys its own
// object when it is created, and the first stays Instance.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/core/ProductMachineType.h"
#include "src/core/TutorialType.h"

namespace Brimvale {

class CS_WaitingOrder;
class MachineFeedback;
class PowerUps;
class ProductMachine;
class TutorialManager;

class TutorialEvents : public engine::Component {
public:
    static TutorialEvents* Instance() { return _instance.Get(); }

    // A guest starts waiting for its order.
    engine::OwnedEvent<CS_WaitingOrder> OnCustomerCame;
    // A machine finished something: a product in its slot, a lane, all lanes idle again, a
    // topping put on or a pancake dipped.
    engine::OwnedEvent<MachineFeedback, ProductMachineType> OnGradientProduced;
    // A lane of a multi-lane machine started producing.
    engine::OwnedEvent<MachineFeedback, ProductMachineType> OnGradientStarted;
    engine::OwnedEvent<MachineFeedback, ProductMachine*> OnProductMachineClick;
    // A finished product was tapped and leaves for a plate; also every frame of a pancake's
    // flight out to a dip machine.
    engine::OwnedEvent<MachineFeedback, ProductMachineType> OnProductOrderClicked;
    // That product arrived on its plate.
    engine::OwnedEvent<MachineFeedback, ProductMachineType> OnProductOrderSent;
    // A piece was placed or moved on the board, or two merged (after OnUpgradeMerged).
    engine::OwnedEvent<PowerUps> OnUpgradePlaced;
    engine::OwnedEvent<PowerUps> OnUpgradeMerged;
    // Play starts, after the level manager's own OnGameStarted.
    engine::OwnedEvent<TutorialManager> OnGameSceneStarted;
    // The upgrade board opens, after the canvas has switched its panels.
    engine::OwnedEvent<TutorialManager> OnUpgradeSceneStarted;

    // Whether the tutorial of this kind would show now; gameplay that makes room for one
    // (the board holds back an offer for the first upgrade) asks.
    virtual bool CanTutorialActivate(TutorialType type) const = 0;

protected:
    void Awake() override;

private:
    static inline engine::Ref<TutorialEvents> _instance;
};

}  // namespace Brimvale

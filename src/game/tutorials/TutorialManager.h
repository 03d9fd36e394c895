#pragma once
// TutorialManager: the hub through which gameplay announces the moments that tutorials and
// hints wait for (a guest sat down, a machine was tapped, a product was made, a phase
// began). Gameplay only raises these events; tutorials and reminders listen. One manager
// per game: a second one destroys its own object when it is created.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/game/production/ProductMachineType.h"

namespace Brimvale {

class ProductMachine;

class TutorialManager : public engine::Component {
public:
    static TutorialManager* Instance() { return instance_.Get(); }

    // Scene entry: the tutorial registry starts here before the level manager does.
    void InitManager();

    engine::Event<> OnCustomerCame;
    engine::Event<ProductMachineType> OnGradientProduced;
    engine::Event<ProductMachineType> OnGradientStarted;
    engine::Event<ProductMachine*> OnProductMachineClick;
    engine::Event<ProductMachineType> OnProductOrderClicked;
    engine::Event<ProductMachineType> OnProductOrderSent;
    engine::Event<> OnUpgradePlaced;
    engine::Event<> OnUpgradeMerged;
    engine::Event<> OnGameSceneStarted;
    engine::Event<> OnUpgradeSceneStarted;

protected:
    void Awake() override;

private:
    static inline engine::Ref<TutorialManager> instance_;
};

}  // namespace Brimvale

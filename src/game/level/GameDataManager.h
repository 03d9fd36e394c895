#pragma once
// GameDataManager: the scene's registry of shared data — the state lists that machines
// copy at set-up, and the templates of small objects that several parts of the game create
// (tip coins, lock pictures, merge effects, flying coins, lane dials), every power-up
// definition of the board and every decoration the café can buy. The first registry of a scene is the one; a
// second removes itself. Declared below the machines and the board that read it; defined with the level flow
// (src/game/flow).

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Brimvale {

// The registry only holds these; the files that use one include its header.
class DecorationSO;
class MachineStateBaseSO;
class MiniTimer;
class PowerUpSO;

class GameDataManager : public engine::Component {
public:
    static GameDataManager* Instance() { return _instance.Get(); }

    // For topping machines of toppings type Dipping, of type Normal, and for base machines
    // that are not automatic (entry 0 the multi-lane producer).
    std::vector<const MachineStateBaseSO*> dippingTopMachineStates;
    std::vector<const MachineStateBaseSO*> normalTopMachineStates;
    std::vector<const MachineStateBaseSO*> baseMachineMultiply;
    engine::Ref<engine::GameObject> mergeParticle;
    engine::Ref<engine::GameObject> lockedImage;
    engine::Ref<engine::GameObject> tipGameObject;
    engine::Ref<engine::GameObject> uiCoin;
    engine::Ref<MiniTimer> miniTimer;
    std::vector<const PowerUpSO*> powerUpSos;      // every board power-up; ids unique
    std::vector<const DecorationSO*> decorations;  // in the order the shop lists them

    // The first definition with this id, or null.
    const PowerUpSO* GetPowerUpById(int id) const;

    static void Describe(engine::Fields<GameDataManager>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;

private:
    static inline engine::Ref<GameDataManager> _instance;
};

}  // namespace Brimvale

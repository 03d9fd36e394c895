#pragma once
// ProductMachine: one machine of the café — the coffee machine, the pancake machine, a
// topping or sauce dispenser. It owns the places where finished products wait (slotsList),
// its authored options, the live option record that power-ups change, and the working
// copies of its state assets. What it does when tapped and from frame to frame is done by
// its current state; the machine sets slots and states up, forwards taps and frames to the
// current state, steps to the next state on request and answers slot queries.
//
// Life in an attempt: Start (stage variant, collider override, timer dial off) when the
// level object is created; power-ups change currentOption() during the upgrade-to-play
// transition; InitMachine (slots, lock pictures, state copies, first state entered) when
// play starts; then its current state runs every frame until the level object goes.
// Needs the level it belongs to (a Level among its parents) for the stage and the plate
// controller, and GameDataManager for the shared state lists, lock picture and lane dial.

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "src/core/StateList.h"
#include "src/game/orders/ProductMachineOption.h"
#include "src/game/orders/ProductMachineOptions.h"
#include "src/game/production/MachineStateBaseSO.h"
#include "src/game/production/ProductMachineSlot.h"

namespace Brimvale {

class Level;
class MiniShakeAnim;
class MS_BaseProducerMultiply;
class PlateController;
class ProductionData;
class ProductOrder;
class ScaleAnimation;
class TimerController;

class ProductMachine : public engine::Component {
public:
    // The authored options (content key "ProductMachineOptions").
    const Brimvale::ProductMachineOptions* ProductMachineOptions = nullptr;
    // Emission is switched while lanes produce; a machine without one switches nothing.
    engine::Ref<engine::ParticleSystem> particleSystem;
    // One visual variant per stage; entry CurrentLevelIndex() is the one shown.
    std::vector<engine::Ref<engine::GameObject>> productMachinesByStage;
    // Authored for automatic base machines; replaced from the game data registry for the
    // others at set-up (see SetStates).
    std::vector<const MachineStateBaseSO*> states;
    std::vector<ProductMachineSlot> slotsList;
    // The part of the machine that pulses while it works.
    engine::Ref<engine::Transform> scaleAnimationTransform;

    // The live option: made from the options on first request, then changed by power-ups.
    ProductMachineOption& currentOption();
    // The authored options; a machine without them is a content error, thrown here.
    const Brimvale::ProductMachineOptions& Options() const;

    // Cached on first use: the dial among the children (inactive ones too), the pulse on this
    // object, the shake on this object (added when missing). Content validation makes sure
    // the machines that use the dial and the pulse have them; a missing one throws here.
    Brimvale::TimerController& TimerController();
    Brimvale::ScaleAnimation& ScaleAnimation();
    Brimvale::MiniShakeAnim& MiniShakeAnim();
    // The refused-tap wiggle (RefusedShake) of what is drawn of the machine: its animated
    // body when it has one, so that its slots and products stay where they are.
    void RefuseTap();

    int CurrentLevelIndex() const { return _currentLevelIndex; }

    // SetSlots then SetStates.
    void InitMachine();
    // Binds each slot's tap target, unlocks the first totalUnlockedSlots slots, sets the slot
    // colliders and puts lock pictures on the locked slots of a base machine.
    void SetSlots();
    // Chooses the state list, clones it into the machine's own copies and enters entry 0.
    void SetStates();

    // A tap on the machine: the current state's OnClickSent, then the tutorial event.
    virtual void OnClicked();
    // Enters the next copy, wrapping to 0 after the last.
    virtual void SkipNextState();
    // A finished product left one of this machine's slots: an automatic machine waiting in
    // its timer state (entry 1) starts its next run.
    void OnProducedElementClicked();
    void TickUpdateState();

    // First unlocked slot that is neither occupied nor busy; null when there is none.
    ProductMachineSlot* GetEmptySlot();
    // First occupied slot; null when there is none.
    ProductMachineSlot* GetProductSlot();
    // The lane with this Index of the multi-lane producer at entry 0; null when there is none.
    ProductionData* GetProductionDataByIndex(int index);
    // Entry 0 when it is the multi-lane producer, else null.
    MS_BaseProducerMultiply* GetPancakeBaseProducerMultiply();

    // The working copies and the current one, for tests and the state dump.
    const std::vector<std::unique_ptr<MachineStateBaseSO>>& CurrentStatesList() const {
        return _states.Copies();
    }
    MachineStateBaseSO* CurrentState() const { return _states.Current(); }
    int CurrentStateIndex() const { return _states.Index(); }
    // The level object this machine belongs to (the running level); null outside a level.
    Level* OwningLevel() const;
    // The plate controller of that level; throws when the machine is outside a level.
    PlateController& LevelPlateController() const;
    // A product of this machine for the level's stage (options' productOrder entry
    // CurrentLevelIndex()) at a world position, with no rotation, parented to the machine.
    Brimvale::ProductOrder& InstantiateProduct(engine::Vector3 worldPosition);
    // Lock pictures put on locked slots at set-up, for tests and the state dump.
    const std::vector<engine::Ref<engine::GameObject>>& LockImages() const { return _lockImages; }

    static void Describe(engine::Fields<ProductMachine>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Start() override;
    void Update() override;

private:
    void ValidateInLevel(const Level& level, engine::ValidationContext& context) const;
    // The state assets this machine runs, by priority and kind (GetStates).
    void GetStates();
    void DisableSlotCollider(ProductMachineSlot& slot);
    void PutLockImage(const ProductMachineSlot& slot);

    std::optional<ProductMachineOption> _productMachineOption;
    engine::Ref<Brimvale::TimerController> _timerController;
    engine::Ref<Brimvale::ScaleAnimation> _scaleAnimation;
    engine::Ref<Brimvale::MiniShakeAnim> _miniShakeAnim;
    StateList<MachineStateBaseSO> _states;
    int _currentLevelIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> _lockImages;
};

}  // namespace Brimvale

#pragma once
// PancakeReminderBase: a hint that points an arrow at an idle lane of the pancake machine
// (one that is neither cooking nor holding a pancake) when the player could start another
// pancake and has not, and hides it when the player taps the machine. After a few
// reminders, or when the level is won while it works, its kind is stored as completed and
// it switches its own object off for good; a stored kind switches it off at its start.
//
//   Idle ─(first pancake taken from a machine with lanes)→ Working ─(done)→ Disabled
//   while Working: Waiting (_waitTime) → TryShow → Showed → WaitingClick ─(machine tapped)→ Waiting
//
// A look that finds no idle lane comes again 3 s later. PancakeReminder and
// PancakeReminderMultiAllow are this component with their own limit and rules.

#include <array>

#include "engine/assets/EnumName.h"
#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "src/core/ProductMachineType.h"
#include "src/core/TutorialType.h"

namespace Brimvale {

class MS_BaseProducerMultiply;
class ProductMachine;

class PancakeReminderBase : public engine::Component {
public:
    enum class TutorialState : int { Idle = 0, Working = 1, Disabled = 2 };
    enum class ActiveTutorialState : int { Waiting = 0, TryShow = 1, Showed = 2, WaitingClick = 3, Done = 4 };

    static constexpr float kLookInterval = 3.0f;

    TutorialType _tutorialType;
    TutorialState _tutorialState = TutorialState::Idle;
    engine::Ref<engine::GameObject> tutorialArrow;
    float _waitTime = kLookInterval;
    int _showedAmount = 0;
    ActiveTutorialState _activeTutorialState = ActiveTutorialState::Waiting;

    // The producing state of the machine being watched, while that machine exists.
    MS_BaseProducerMultiply* CurrentSelectedMultiplierPancake() const;
    // The lane the arrow points at while it shows; -1 otherwise.
    int ArrowLane() const { return _arrowLane; }

    void CheckStartTutorial(ProductMachineType type);
    void CheckPancakeProduceClick(ProductMachine* machine);
    void CompleteTutorialWithLevelWin(bool isWin);

    template <class Self>
    static void DescribeReminder(engine::Fields<Self>& f) {
        f("tutorialArrow", &PancakeReminderBase::tutorialArrow);
    }
    void Validate(engine::ValidationContext& context) const;

protected:
    explicit PancakeReminderBase(TutorialType type) : _tutorialType(type) {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Showings after which a tap of the machine ends the reminder.
    virtual int ShowLimit() const = 0;
    // May it start working with this producing state? A refusal has already switched the
    // object off.
    virtual bool MayStart(const MS_BaseProducerMultiply& producer) = 0;
    // May it start at all, before a machine is looked at? Same contract.
    virtual bool MayStartAtAll() = 0;
    // Called when an idle lane is found (the wait before the look after the next tap).
    virtual void OnFoundIdleLane() {}

    void SwitchOff() { gameObject().SetActive(false); }

private:
    void TryShow();
    void ShowArrow();
    void HideArrow();

    engine::Ref<ProductMachine> _machine;
    int _arrowLane = -1;
    int _idleLane = -1;
    engine::ScopedConnection _productTapped;
    engine::ScopedConnection _levelWon;
    engine::ScopedConnection _machineTapped;
};

constexpr std::array<engine::EnumName<PancakeReminderBase::TutorialState>, 3> EnumNames(
    PancakeReminderBase::TutorialState) {
    using S = PancakeReminderBase::TutorialState;
    return {{{S::Idle, "Idle"}, {S::Working, "Working"}, {S::Disabled, "Disabled"}}};
}

constexpr std::array<engine::EnumName<PancakeReminderBase::ActiveTutorialState>, 5> EnumNames(
    PancakeReminderBase::ActiveTutorialState) {
    using S = PancakeReminderBase::ActiveTutorialState;
    return {{{S::Waiting, "Waiting"},
             {S::TryShow, "TryShow"},
             {S::Showed, "Showed"},
             {S::WaitingClick, "WaitingClick"},
             {S::Done, "Done"}}};
}

}  // namespace Brimvale

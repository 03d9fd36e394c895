#pragma once
// TT_MachineHint: a machine that arrives after the first lessons is shown once with one line
// of what it is for. At the start of play in the first level that has the machine, the line
// stands above the machine and the hand taps it; the hint is stored as done as it shows and
// goes when the player taps the machine (or the level ends, or another lesson takes the
// screen). It waits while a lesson is still to be learnt or something else is shown (one
// hint at a time), and never stops the clock. Its kind, machine and line come from content
// (TutorialManager::machineHints), so a new machine's hint is a kind in TutorialType and a
// line in the scene.

#include <string>

#include "engine/assets/FieldsFwd.h"
#include "src/core/ProductMachineType.h"
#include "src/game/tutorials/TreskTutorialBase.h"

namespace Brimvale {

struct MachineHint {
    TutorialType tutorial = TutorialType::None;
    ProductMachineType machine = ProductMachineType::None;
    std::string text;

    static void Describe(engine::Fields<MachineHint>& f);
};

class TT_MachineHint final : public TreskTutorialBase {
public:
    TT_MachineHint(TutorialManager& manager, MachineHint hint)
        : TreskTutorialBase(manager), _hint(std::move(hint)) {}

    void SetListener() override;
    void SetTutorial() override;
    void Completed() override;
    TutorialType GetTutorialType() const override { return _hint.tutorial; }

private:
    MachineHint _hint;
};

}  // namespace Brimvale

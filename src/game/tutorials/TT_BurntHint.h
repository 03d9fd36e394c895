#pragma once
// TT_BurntHint: the first time food burns (chips left in the fryer too long), one line over
// it says what to do and the hand taps it. Shown once, stored as done as it shows; it goes
// when the player taps the machine the burnt food is in (a tap on the food reaches it too),
// or the level ends. It waits while something else is on the screen, for the next time
// food burns. Never stops the clock.

#include "src/game/tutorials/TreskTutorialBase.h"

namespace Brimvale {

class TT_BurntHint final : public TreskTutorialBase {
public:
    static constexpr TutorialType kType = TutorialType::BurntFoodHint;
    static constexpr const char* kText = "Burnt! Tap it to throw it away, then cook again";

    using TreskTutorialBase::TreskTutorialBase;

    void SetListener() override;
    void SetTutorial() override;
    void Completed() override;
    TutorialType GetTutorialType() const override { return kType; }
};

}  // namespace Brimvale

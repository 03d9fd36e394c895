#pragma once
// TT_FirstCoffeeClick: the first finished coffee is masked and waits, with the clock
// stopped, until the player taps it onto a plate.

#include "src/game/tutorials/TT_ProductTapTutorial.h"

namespace Brimvale {

class TT_FirstCoffeeClick final : public TT_ProductTapTutorial {
public:
    static constexpr TutorialType kType = TutorialType::FirstCoffeeClick;
    static constexpr std::string_view kText = "Tap the coffee to put it on a plate";

    explicit TT_FirstCoffeeClick(TutorialManager& manager)
        : TT_ProductTapTutorial(manager, ProductMachineType::CoffeeMachine, {0.0f, 1.0f, 0.0f}, kText) {}
    TutorialType GetTutorialType() const override { return kType; }
};

}  // namespace Brimvale

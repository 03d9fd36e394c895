#pragma once
// TT_FirstPancakeProductClick: the first finished pancake is masked and waits, with the
// clock stopped, until the player taps it onto a plate.

#include "src/game/tutorials/TT_ProductTapTutorial.h"

namespace Brimvale {

class TT_FirstPancakeProductClick final : public TT_ProductTapTutorial {
public:
    static constexpr TutorialType kType = TutorialType::FirstPancakeProductClick;
    static constexpr std::string_view kText = "Tap the pancake to put it on a plate";

    explicit TT_FirstPancakeProductClick(TutorialManager& manager)
        : TT_ProductTapTutorial(manager, ProductMachineType::Pancake, {0.0f, 0.5f, 0.0f}, kText) {}
    TutorialType GetTutorialType() const override { return kType; }
};

}  // namespace Brimvale

#pragma once
// TT_DippingTutorial: the first sauce. In a level with a chocolate or pink sauce machine,
// when a pancake is made or a guest sits down, the clock stops and the mask goes on the
// sauce machine (chocolate first) that a pancake in the making may be dipped in for a
// waiting guest; the first dip there completes it.

#include "src/game/tutorials/TT_ToppingChoiceTutorial.h"

namespace Brimvale {

class TT_DippingTutorial final : public TT_ToppingChoiceTutorial {
public:
    static constexpr TutorialType kType = TutorialType::FirstDippingClick;
    static constexpr std::string_view kText = "Tap the sauce to dip the pancake in it";

    explicit TT_DippingTutorial(TutorialManager& manager)
        : TT_ToppingChoiceTutorial(manager, ProductMachineType::ChocolateSauce, ProductMachineType::PinkSauce,
                                   kText) {}
    TutorialType GetTutorialType() const override { return kType; }

protected:
    // The limit the customer controller has when play starts.
    int FormerCustomerLimit(const Level& level) const override;
    bool StopsTimerAtPlayStart() const override { return false; }
    engine::Vector3 MaskOffset(ProductMachineType) const override { return {0.0f, 1.0f, 0.0f}; }
};

}  // namespace Brimvale

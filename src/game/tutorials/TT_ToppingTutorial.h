#pragma once
// TT_ToppingTutorial: the first fruit topping. In a level with a blueberry or strawberry
// machine the clock stops as play starts; when a pancake has been dipped, the mask goes on
// the fruit machine (blueberry first) whose fruit a pancake in the making may take for a
// waiting guest; the first topping from it completes the tutorial.

#include "src/game/tutorials/TT_ToppingChoiceTutorial.h"

namespace Brimvale {

class TT_ToppingTutorial final : public TT_ToppingChoiceTutorial {
public:
    static constexpr TutorialType kType = TutorialType::FirstToppingsClick;
    static constexpr std::string_view kText = "Tap the fruit to put it on the dipped pancake";

    explicit TT_ToppingTutorial(TutorialManager& manager)
        : TT_ToppingChoiceTutorial(manager, ProductMachineType::BlueBerry, ProductMachineType::Straw, kText) {
    }
    TutorialType GetTutorialType() const override { return kType; }

protected:
    void ListenForStart(std::vector<engine::ScopedConnection>& into) override;
    bool StopsTimerAtPlayStart() const override { return true; }
    engine::Vector3 MaskOffset(ProductMachineType chosen) const override {
        return {0.0f, chosen == ProductMachineType::BlueBerry ? 0.5f : 1.0f, 0.0f};
    }
};

}  // namespace Brimvale

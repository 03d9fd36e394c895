#pragma once
// TT_HoneyTutorial: the first topping poured on a plain pancake. In a level with a honey
// machine, when a pancake is made or a guest sits down, the clock stops and the mask goes on
// the honey once a pancake in the making may take it for a waiting guest; the first honey
// put on completes it. The dipping lesson's shape, with one machine.

#include <string_view>

#include "src/game/tutorials/TT_ToppingChoiceTutorial.h"

namespace Brimvale {

class TT_HoneyTutorial final : public TT_ToppingChoiceTutorial {
public:
    static constexpr TutorialType kType = TutorialType::FirstHoneyClick;
    static constexpr std::string_view kText = "Tap the honey to pour it on the pancake";

    explicit TT_HoneyTutorial(TutorialManager& manager)
        : TT_ToppingChoiceTutorial(manager, ProductMachineType::Honey, ProductMachineType::None, kText) {}
    TutorialType GetTutorialType() const override { return kType; }

protected:
    bool StopsTimerAtPlayStart() const override { return false; }
    engine::Vector3 MaskOffset(ProductMachineType) const override { return {0.0f, 0.6f, 0.0f}; }
};

}  // namespace Brimvale

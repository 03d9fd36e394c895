#pragma once
// TT_FirstPancakeClickTutorial: when play starts in a level with a pancake machine, the
// clock stops and the mask (half as big again) goes on the machine, with the lesson's line
// and the hand tapping the machine, until the player taps it and a pancake starts. A level
// without one shows nothing and leaves it armed.

#include <string_view>

#include "src/game/tutorials/TreskTutorialBase.h"

namespace Brimvale {

class TT_FirstPancakeClickTutorial final : public TreskTutorialBase {
public:
    static constexpr TutorialType kType = TutorialType::FirstPancakeClick;
    static constexpr std::string_view kText = "Tap the griddle to cook a pancake";

    explicit TT_FirstPancakeClickTutorial(TutorialManager& manager) : TreskTutorialBase(manager) {}

    void SetListener() override;
    void SetTutorial() override;
    void Completed() override;
    TutorialType GetTutorialType() const override { return kType; }
};

}  // namespace Brimvale

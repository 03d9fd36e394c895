#pragma once
// PancakeReminderMultiAllow: the later pancake hint (DynamicPancakeReminderMulti), for a
// machine with more than one lane, once the first hint is done. It is done at the tap after
// its fourth showing, and after a tap it looks again a second later. Before the first hint
// is done, or with a one-lane machine, it switches itself off without storing anything, so
// it tries again in the next run of the game.

#include "engine/assets/FieldsFwd.h"
#include "src/game/tutorials/PancakeReminderBase.h"

namespace Brimvale::DynamicTutorial {

class PancakeReminderMultiAllow final : public PancakeReminderBase {
public:
    static constexpr float kLookAfterTap = 1.0f;

    PancakeReminderMultiAllow() : PancakeReminderBase(TutorialType::DynamicPancakeReminderMulti) {}

    static void Describe(engine::Fields<PancakeReminderMultiAllow>& f);

protected:
    int ShowLimit() const override { return 3; }
    bool MayStartAtAll() override;
    bool MayStart(const MS_BaseProducerMultiply& producer) override;
    void OnFoundIdleLane() override { _waitTime = kLookAfterTap; }
};

}  // namespace Brimvale::DynamicTutorial

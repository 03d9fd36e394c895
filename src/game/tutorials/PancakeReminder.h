#pragma once
// PancakeReminder: the first pancake hint (DynamicPancakeReminderSingle). It starts once a
// first pancake has been taken from the machine and is done at the tap after its second
// showing; after a tap that does not end it, it looks again on the next frame.

#include "engine/assets/FieldsFwd.h"
#include "src/game/tutorials/PancakeReminderBase.h"

namespace Brimvale {

class PancakeReminder final : public PancakeReminderBase {
public:
    PancakeReminder() : PancakeReminderBase(TutorialType::DynamicPancakeReminderSingle) {}

    static void Describe(engine::Fields<PancakeReminder>& f);

protected:
    int ShowLimit() const override { return 1; }
    bool MayStartAtAll() override { return true; }
    bool MayStart(const MS_BaseProducerMultiply&) override { return true; }
};

}  // namespace Brimvale

/*
 * Adds the later hint's two start conditions; a refusal switches the object off before returning
 * false, as the base class expects.
 */
#include "src/game/tutorials/PancakeReminderMultiAllow.h"

#include "engine/assets/Fields.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/tutorials/TutorialManager.h"

namespace Brimvale::DynamicTutorial {

bool PancakeReminderMultiAllow::MayStartAtAll() {
    const TutorialManager* tutorials = TutorialManager::Instance();
    // A missing TutorialManager counts as a refusal too.
    if (tutorials && tutorials->IsTutorialCompleted(TutorialType::DynamicPancakeReminderSingle)) return true;
    SwitchOff();
    return false;
}

bool PancakeReminderMultiAllow::MayStart(const MS_BaseProducerMultiply& producer) {
    // Two lanes are enough; one or none is a refusal.
    if (producer.ProductionDatas().size() > 1) return true;
    SwitchOff();
    return false;
}

void PancakeReminderMultiAllow::Describe(engine::Fields<PancakeReminderMultiAllow>& f) {
    DescribeReminder(f);
}

}  // namespace Brimvale::DynamicTutorial

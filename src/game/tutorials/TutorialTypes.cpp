#include "src/game/tutorials/TutorialTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/tutorials/PancakeReminder.h"
#include "src/game/tutorials/PancakeReminderMultiAllow.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/tutorials/TutorialPanel.h"

namespace Brimvale {

void RegisterTutorialTypes(engine::AssetDatabase& database) {
    engine::ComponentTypes& components = database.componentTypes();
    components.Register<TutorialManager>("TutorialManager");
    // Registered for content written to the design's type list; the game's own content uses none.
    components.Register<TutorialPanel>("TutorialPanel");
    components.Register<PancakeReminder>("PancakeReminder");
    components.Register<DynamicTutorial::PancakeReminderMultiAllow>("PancakeReminderMultiAllow");
}

}  // namespace Brimvale

#pragma once
// TutorialTypes: registers the tutorials' scene components — their manager, the tutorial
// overlay and the pancake reminders — under the names content uses.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterTutorialTypes(engine::AssetDatabase& database);

}  // namespace Brimvale

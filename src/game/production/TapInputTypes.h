#pragma once
// The tap input's content types: the scene's ray caster and the slots' tap targets.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterTapInputTypes(engine::AssetDatabase& database);

}  // namespace Brimvale

#pragma once
// UiTypes: registers the level HUD's component and asset types — panels, floating texts,
// coin flight, currency counter and the tutorials' mask, pointer and text box — under the
// names content uses.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterUiTypes(engine::AssetDatabase& database);

}  // namespace Brimvale

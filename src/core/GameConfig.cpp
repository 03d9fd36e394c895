/*
 * Lists the configuration's fields for the content system, each under a key equal to its member's
 * name.
 */
#include "src/core/GameConfig.h"

#include "engine/assets/Fields.h"

namespace GameAssets::Scripts {

void GameConfig::Describe(engine::Fields<GameConfig>& f) {
    f("enableDebugConsole", &GameConfig::enableDebugConsole);
    f("disableUI", &GameConfig::disableUI);
    f("boardCellSize", &GameConfig::boardCellSize);
    f("winDelay", &GameConfig::winDelay);
}

}  // namespace GameAssets::Scripts

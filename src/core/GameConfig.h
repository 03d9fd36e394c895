#pragma once
// GameConfig: the game's global switches, one asset in the content.

#include "engine/assets/Fields.h"
#include "src/core/AssetSingleton.h"

namespace GameAssets::Scripts {

class GameConfig : public Brimvale::AssetSingleton<GameConfig> {
public:
    bool enableDebugConsole = false;
    bool disableUI = false;
    float boardCellSize = 1.0f;
    float winDelay = 0.0f;

    static void Describe(engine::Fields<GameConfig>& f) {
        f("enableDebugConsole", &GameConfig::enableDebugConsole);
        f("disableUI", &GameConfig::disableUI);
        f("boardCellSize", &GameConfig::boardCellSize);
        f("winDelay", &GameConfig::winDelay);
    }
};

}  // namespace GameAssets::Scripts

#pragma once
// GameConfig: the game's global switches, one asset in the content.

#include "engine/assets/FieldsFwd.h"
#include "src/core/AssetSingleton.h"

namespace GameAssets::Scripts {

class GameConfig : public Brimvale::AssetSingleton<GameConfig> {
public:
    bool enableDebugConsole = false;
    bool disableUI = false;
    float boardCellSize = 1.0f;
    float winDelay = 0.0f;

    static void Describe(engine::Fields<GameConfig>& f);
};

}  // namespace GameAssets::Scripts

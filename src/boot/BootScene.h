#pragma once
// BootScene: scene 0, what the player sees while the game gets ready — the café's name on a
// warm background and a progress bar, with the Loader that brings up the long-lived sound
// service (the service must exist, and play, before the game scene's first level stops all
// sounds) and then the game scene. It is made from the content's boot/ folder alone, read
// before the first frame: a couple of small files, so the boot screen is on screen before
// the rest of the content is read. A broken boot file is reported like any content error.
// Needs the game's registered types (Loader, SoundManager, the engine's UI).

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadReport.h"

namespace engine {
class Scene;
}

namespace Brimvale {

class BootScene {
public:
    static constexpr const char* kFolder = "boot";
    static constexpr const char* kTemplate = "boot/scene";

    BootScene();
    BootScene(const BootScene&) = delete;
    BootScene& operator=(const BootScene&) = delete;

    // Reads contentDir/boot; the report names what is wrong, as for the rest of the content.
    engine::LoadReport Load(const std::filesystem::path& contentDir);
    // Creates the boot screen and its Loader in scene. Throws when Load found no boot screen.
    void Build(engine::Scene& scene) const;

private:
    engine::AssetDatabase _content;
};

}  // namespace Brimvale

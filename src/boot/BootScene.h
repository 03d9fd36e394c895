#pragma once
// BootScene: scene 0, what the player sees while the game gets ready — the café's name on a
// warm background and a progress bar. It is made of engine objects alone, none of the
// game's content, so it is on screen before the content is read. Its Loader brings up the
// long-lived sound service (from a template kept here: the service must exist, and play,
// before the game scene's first level stops all sounds) and then the game scene.
// Needs the engine's UI and the game's Loader and SoundManager.

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace Brimvale {

class BootScene {
public:
    static constexpr const char* kTitle = "Brimvale Café";

    BootScene();
    BootScene(const BootScene&) = delete;
    BootScene& operator=(const BootScene&) = delete;

    // Creates the boot screen and its Loader in scene.
    void Build(engine::Scene& scene) const;

private:
    // A dormant scene: the templates in it never run.
    engine::Scene templates_{"BootTemplates", true};
    engine::Ref<engine::GameObject> soundService_;
};

}  // namespace Brimvale

#pragma once
// BootedGame: the game started as the executable starts it — a headless application that
// shows the boot scene, reads the real content behind it into a fresh save's run, then
// activates the café — for tests of start-up and of what crosses the scene change.

#include <memory>

#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "src/boot/BootScene.h"
#include "tests/common/TempStore.h"

namespace testing_support {

class BootedGame {
public:
    BootedGame();
    ~BootedGame();
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    engine::Application& app() { return *_app; }
    engine::Scene& scene() { return _app->scene(); }
    void Step(int frames = 1);
    void Seconds(float seconds);
    // Steps until the first level's timer runs; false when it did not within five seconds.
    bool PlayUntilTheLevelPlays();

private:
    TempStore _save;
    engine::AssetDatabase _content;
    std::unique_ptr<engine::Resources::Binding> _binding;
    Brimvale::BootScene _boot;
    std::unique_ptr<engine::Application> _app;
};

}  // namespace testing_support

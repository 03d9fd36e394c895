/*
 * Starts the game headless for a test: the constructor loads the boot screen at once and hands the
 * scene list a callback for the main content. The other methods push the application forward frame
 * by frame.
 */
#include "tests/common/BootedGame.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "src/boot/GameContent.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "tests/common/Frames.h"

namespace testing_support {

BootedGame::BootedGame() {
    Brimvale::RegisterGameTypes(_content);
    const auto contentDir = std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content";
    if (const engine::LoadReport report = _boot.Load(contentDir); !report.Ok())
        throw std::runtime_error("the boot screen does not load: " + report.Lines().front());
    _app = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessPlatform>());
    // contentDir is a local, so the callback holds a copy and may run after the constructor
    // returns. The binding waits until _content has loaded without errors.
    Brimvale::AddGameScenes(_app->scenes(), _content, _boot, [this, contentDir] {
        const engine::LoadReport report = _content.LoadDirectory(contentDir);
        if (!report.Ok()) throw std::runtime_error("the content does not load: " + report.Lines().front());
        _binding = std::make_unique<engine::Resources::Binding>(_content);
    });
    _app->scenes().LoadScene(_app->scene(), 0);
}

BootedGame::~BootedGame() {
    _app.reset();  // the scene goes before the content its objects were copied from
    _binding.reset();
}

void BootedGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) _app->Frame();
}

void BootedGame::Seconds(float seconds) {
    Step(testing_support::FramesIn(seconds));
}

bool BootedGame::PlayUntilTheLevelPlays() {
    // 300 frames at 60 a second make the five seconds. Checking before the frame means a level
    // already playing costs no frame.
    for (int frame = 0; frame < 300; ++frame) {
        const Brimvale::LevelManager* manager = Brimvale::LevelManager::Instance();
        if (manager && manager->currentLevel && manager->currentLevel->EnabledTimer) return true;
        _app->Frame();
    }
    return false;
}

}  // namespace testing_support

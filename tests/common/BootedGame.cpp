#include "tests/common/BootedGame.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "src/boot/GameContent.h"
#include "src/game/flow/LevelManager.h"

namespace testing_support {

BootedGame::BootedGame() {
    Brimvale::RegisterGameTypes(content_);
    const auto contentDir = std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content";
    if (const engine::LoadReport report = boot_.Load(contentDir); !report.Ok())
        throw std::runtime_error("the boot screen does not load: " + report.Lines().front());
    app_ = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessPlatform>());
    Brimvale::AddGameScenes(app_->scenes(), content_, boot_, [this, contentDir] {
        const engine::LoadReport report = content_.LoadDirectory(contentDir);
        if (!report.Ok()) throw std::runtime_error("the content does not load: " + report.Lines().front());
        binding_ = std::make_unique<engine::Resources::Binding>(content_);
    });
    app_->scenes().LoadScene(app_->scene(), 0);
}

BootedGame::~BootedGame() {
    app_.reset();  // the scene goes before the content its objects were copied from
    binding_.reset();
}

void BootedGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) app_->Frame();
}

void BootedGame::Seconds(float seconds) {
    Step(static_cast<int>(seconds * 60.0f + 0.5f));
}

bool BootedGame::PlayUntilTheLevelPlays() {
    for (int frame = 0; frame < 300; ++frame) {
        const Brimvale::LevelManager* manager = Brimvale::LevelManager::Instance();
        if (manager && manager->currentLevel && manager->currentLevel->EnabledTimer) return true;
        app_->Frame();
    }
    return false;
}

}  // namespace testing_support

#include "tests/common/GameWorld.h"

#include <filesystem>
#include <stdexcept>

#include "src/boot/GameContent.h"

namespace testing_support {

GameWorld::GameWorld(std::vector<engine::ContentFile> extraContent) {
    Brimvale::RegisterGameTypes(content_);
    engine::LoadReport report = content_.LoadDirectory(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content");
    if (report.Ok() && !extraContent.empty()) report = content_.Load(extraContent);
    if (!report.Ok()) {
        std::string lines;
        for (const auto& line : report.Lines()) lines += line + "\n";
        throw std::runtime_error("test content does not load:\n" + lines);
    }
    binding_ = std::make_unique<engine::Resources::Binding>(content_);
    scene_ = std::make_unique<engine::Scene>("Game");
}

GameWorld::~GameWorld() {
    scene_.reset();  // the scene goes before the content its objects were copied from
    binding_.reset();
}

void GameWorld::BuildGameScene() {
    engine::GameObject* game = content_.Template(Brimvale::kGameSceneTemplate);
    if (!game) throw std::runtime_error("no game scene template");
    scene_->Instantiate(*game);
}

void GameWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene_->Step(1.0f / 60.0f);
}

void GameWorld::Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

}  // namespace testing_support

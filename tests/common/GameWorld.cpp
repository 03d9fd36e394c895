#include "tests/common/GameWorld.h"

#include <filesystem>
#include <stdexcept>

#include "src/boot/GameContent.h"

namespace testing_support {

GameWorld::GameWorld(std::vector<engine::ContentFile> extraContent) {
    Brimvale::RegisterGameTypes(_content);
    engine::LoadReport report = _content.LoadDirectory(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content");
    if (report.Ok() && !extraContent.empty()) report = _content.Load(extraContent);
    if (!report.Ok()) {
        std::string lines;
        for (const auto& line : report.Lines()) lines += line + "\n";
        throw std::runtime_error("test content does not load:\n" + lines);
    }
    _binding = std::make_unique<engine::Resources::Binding>(_content);
    _scene = std::make_unique<engine::Scene>("Game");
}

GameWorld::~GameWorld() {
    _scene.reset();  // the scene goes before the content its objects were copied from
    _binding.reset();
}

void GameWorld::BuildGameScene() {
    engine::GameObject* game = _content.Template(Brimvale::kGameSceneTemplate);
    if (!game) throw std::runtime_error("no game scene template");
    _scene->Instantiate(*game);
}

void GameWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) _scene->Step(1.0f / 60.0f);
}

void GameWorld::Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

}  // namespace testing_support

/*
 * Builds a scene on top of loaded content and plays it in fixed steps. The public constructors
 * choose between a database from the process-wide cache and one loaded for this world, then meet
 * in the private constructor, which binds it and makes an empty scene. BuildGameScene fills that
 * scene, and PlayedSounds reads back what its audio backend recorded.
 */
#include "tests/common/GameWorld.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "src/boot/GameContent.h"
#include "tests/common/Frames.h"

namespace testing_support {
namespace {

std::unique_ptr<engine::AssetDatabase> LoadContent(const std::vector<engine::ContentFile>& extraContent) {
    auto content = std::make_unique<engine::AssetDatabase>();
    Brimvale::RegisterGameTypes(*content);
    engine::LoadReport report =
        content->LoadDirectory(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content");
    // Extra files load only on top of content that loaded cleanly; either failure ends in the
    // throw below with its report lines.
    if (report.Ok() && !extraContent.empty()) report = content->Load(extraContent);
    if (!report.Ok()) {
        std::string lines;
        for (const auto& line : report.Lines()) lines += line + "\n";
        throw std::runtime_error("test content does not load:\n" + lines);
    }
    return content;
}

// Each set of extra files is read on first use and kept for the rest of the process, never
// destroyed: at exit the object registry its templates live in may already be gone.
engine::AssetDatabase& SharedContent(const std::vector<engine::ContentFile>& extraContent) {
    using Key = std::vector<std::pair<std::string, std::string>>;
    static auto& loaded = *new std::map<Key, std::unique_ptr<engine::AssetDatabase>>;
    Key key;
    for (const engine::ContentFile& file : extraContent) key.emplace_back(file.path, file.text);
    // A new key makes a null entry. If LoadContent throws, the entry stays null and the next call
    // with the same files tries again.
    std::unique_ptr<engine::AssetDatabase>& content = loaded[key];
    if (!content) content = LoadContent(extraContent);
    return *content;
}

}  // namespace

GameWorld::GameWorld(const std::vector<engine::ContentFile>& extraContent)
    : GameWorld(nullptr, &SharedContent(extraContent)) {}

GameWorld::GameWorld(OwnContent, const std::vector<engine::ContentFile>& extraContent)
    : GameWorld(LoadContent(extraContent), nullptr) {}

// The parameter is empty once moved from, so the choice of _content tests the member. That relies
// on _ownContent being declared before _content.
GameWorld::GameWorld(std::unique_ptr<engine::AssetDatabase> ownContent, engine::AssetDatabase* shared)
    : _ownContent(std::move(ownContent)),
      _content(_ownContent ? _ownContent.get() : shared),
      _binding(std::make_unique<engine::Resources::Binding>(*_content)),
      _scene(std::make_unique<engine::Scene>("Game")) {}

GameWorld::~GameWorld() {
    _scene.reset();  // the scene goes before the content its objects were copied from
    _binding.reset();
}

void GameWorld::BuildGameScene() {
    engine::GameObject* game = _content->Template(Brimvale::kGameSceneTemplate);
    if (!game) throw std::runtime_error("no game scene template");
    _scene->Instantiate(*game);
}

// Save, content and binding stay as they are; only the scene is replaced and filled from the
// template again.
void GameWorld::ReopenGame() {
    _scene = std::make_unique<engine::Scene>("Game");
    BuildGameScene();
}

void GameWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) _scene->Step(1.0f / 60.0f);
}

void GameWorld::Seconds(float seconds) {
    Step(testing_support::FramesIn(seconds));
}

}  // namespace testing_support

namespace testing_support {

std::vector<std::string> GameWorld::PlayedSounds() {
    auto& audio =
        dynamic_cast<engine::RecordingAudioBackend&>(_scene->System<engine::AudioSystem>().Backend());
    std::vector<std::string> names;
    for (const auto& call : audio.CallsOf(engine::AudioCall::Kind::Play)) {
        std::string name = call.clip;
        // Only a last dash followed by nothing but digits is cut: "Coin-2" gives "Coin", while
        // "Coin-" and "Coin-big" stay whole.
        const std::size_t dash = name.rfind('-');
        if (dash != std::string::npos && dash + 1 < name.size() &&
            name.find_first_not_of("0123456789", dash + 1) == std::string::npos)
            name.resize(dash);
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace testing_support

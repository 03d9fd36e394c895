#pragma once
// GameWorld: the real game in a headless scene — the content loaded and bound, a fresh
// save, the game scene built as the executable builds it — for tests that play through
// the game's own paths. Content can be extended with extra JSON files for a test.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "tests/common/TempStore.h"

namespace testing_support {

class GameWorld {
public:
    // Loads the game's content; extra files are loaded after it (their ids may override
    // nothing, but they may add templates and assets the test needs).
    explicit GameWorld(std::vector<engine::ContentFile> extraContent = {});
    ~GameWorld();

    // Builds the game scene from its template; its entry runs on the first frame.
    void BuildGameScene();
    void Step(int frames = 1);
    void Seconds(float seconds);

    engine::Scene& scene() { return *_scene; }
    engine::AssetDatabase& content() { return _content; }
    TempStore& save() { return _save; }

private:
    TempStore _save;
    engine::AssetDatabase _content;
    std::unique_ptr<engine::Resources::Binding> _binding;
    std::unique_ptr<engine::Scene> _scene;
};

}  // namespace testing_support

#pragma once
// GameWorld: the real game in a headless scene — the content loaded and bound, a fresh
// save, the game scene built as the executable builds it — for tests that play through
// the game's own paths. Content can be extended with extra JSON files for a test.
//
// The game's content is read once per test process and shared: loaded assets and
// templates never change in play, so every world may look at the same ones. So is the
// game's content with a given set of extra files, once for each set. A test that changes
// a template or an asset (an authored level's prices, say) asks for OwnContent, a copy of
// its own.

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
    struct OwnContent {};

    // The shared content; extra files are loaded after the game's own (their ids may
    // override nothing, but they may add templates and assets the test needs).
    explicit GameWorld(const std::vector<engine::ContentFile>& extraContent = {});
    explicit GameWorld(OwnContent, const std::vector<engine::ContentFile>& extraContent = {});
    ~GameWorld();

    // Builds the game scene from its template; its entry runs on the first frame.
    void BuildGameScene();
    // The game closed (its scene gone, nothing more done) and started again on the same save.
    void ReopenGame();
    void Step(int frames = 1);
    void Seconds(float seconds);
    // The sound of every play so far, in order, by its name in the audio table: a variant
    // take ("Coin-2") counts as its sound ("Coin").
    std::vector<std::string> PlayedSounds();

    engine::Scene& scene() { return *_scene; }
    // Read-only unless the world was made with content of its own.
    engine::AssetDatabase& content() { return *_content; }
    TempStore& save() { return _save; }

private:
    GameWorld(std::unique_ptr<engine::AssetDatabase> ownContent, engine::AssetDatabase* shared);

    TempStore _save;
    std::unique_ptr<engine::AssetDatabase> _ownContent;
    engine::AssetDatabase* _content;
    std::unique_ptr<engine::Resources::Binding> _binding;
    std::unique_ptr<engine::Scene> _scene;
};

}  // namespace testing_support

#pragma once
// SceneManager: the game's scenes by index. Loading a scene replaces every object of the
// running scene that is not marked persistent with what the scene's builder creates.
// An asynchronous load reports progress 0.9 once the scene is ready and, while its
// activation is held, waits there; once allowed, it activates at the end of that frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Scene;

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int sceneIndex_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager : public SceneSystem {
public:
    using Builder = std::function<void(Scene&)>;

    // Index order is build order: the boot scene is 0.
    int AddScene(std::string name, Builder builder);
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    int ActiveSceneIndex() const { return active_; }
    const std::string& SceneName(int index) const;

    // Throws std::out_of_range for an index that names no scene.
    void LoadScene(Scene& scene, int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);

    void EndFrame(Scene& scene) override;

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    const Entry& At(int index) const;

    std::vector<Entry> scenes_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    int active_ = -1;
};

}  // namespace engine

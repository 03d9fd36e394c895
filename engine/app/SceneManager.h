#pragma once
// SceneManager: the game's scenes by index. Loading a scene replaces every object of the
// running scene that is not marked persistent with what the scene's builder creates.
// An asynchronous load reports progress 0.9 once the scene is ready and, while its
// activation is held, waits there; once allowed, it activates at the end of that frame.
//
// A scene may name a preparation: work that must be done before it can be built (reading
// the game's content). It runs once, on the main thread. For an asynchronous load it runs
// at the start of the frame after the one that asked, so whatever that frame drew (a boot
// screen) is already on screen while the work is done; a synchronous load runs it first.
// A preparation that fails throws out of the frame that runs it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Scene;

class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int _sceneIndex = 0;
    std::int64_t _requestedFrame = 0;  // the manager's frame count when it was asked for
    float _progress = 0.0f;
    bool _done = false;
};

class SceneManager : public SceneSystem {
public:
    using Builder = std::function<void(Scene&)>;
    using Preparation = std::function<void()>;

    // Index order is build order: the boot scene is 0.
    int AddScene(std::string name, Builder builder, Preparation prepare = {});
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    int ActiveSceneIndex() const { return _active; }
    const std::string& SceneName(int index) const;

    // Throws std::out_of_range for an index that names no scene.
    void LoadScene(Scene& scene, int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);

    void PreUpdate(Scene& scene) override;
    void EndFrame(Scene& scene) override;

private:
    struct Entry {
        std::string name;
        Builder builder;
        Preparation prepare;
        bool prepared = false;
    };
    const Entry& At(int index) const;
    Entry& At(int index);
    void Prepare(Entry& entry);

    std::vector<Entry> _scenes;
    std::vector<std::shared_ptr<AsyncOperation>> _pending;
    std::int64_t _currentFrame = 0;  // frames ended since the manager was made
    int _active = -1;
};

}  // namespace engine

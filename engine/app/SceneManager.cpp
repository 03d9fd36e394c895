#include "engine/app/SceneManager.h"

#include <stdexcept>

#include "engine/core/Scene.h"

namespace engine {

int SceneManager::AddScene(std::string name, Builder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes_.size()) - 1;
}

const SceneManager::Entry& SceneManager::At(int index) const {
    if (index < 0 || index >= SceneCount())
        throw std::out_of_range("no scene with index " + std::to_string(index));
    return scenes_[static_cast<std::size_t>(index)];
}

const std::string& SceneManager::SceneName(int index) const { return At(index).name; }

void SceneManager::LoadScene(Scene& scene, int index) {
    const Entry& entry = At(index);
    scene.Clear();
    active_ = index;
    entry.builder(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    At(index);  // validates now, not frames later
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneIndex_ = index;
    pending_.push_back(operation);
    return operation;
}

void SceneManager::EndFrame(Scene& scene) {
    // Builders run on the main thread, so "loading" is one frame of readiness; activation
    // then waits for permission, as the boot loader expects of a real background load.
    auto pending = pending_;
    for (auto& operation : pending) {
        if (operation->progress_ < 0.9f) {
            operation->progress_ = 0.9f;
            continue;
        }
        if (!operation->allowSceneActivation) continue;
        std::erase(pending_, operation);
        LoadScene(scene, operation->sceneIndex_);
        operation->progress_ = 1.0f;
        operation->done_ = true;
    }
}

}  // namespace engine

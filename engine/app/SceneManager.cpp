#include "engine/app/SceneManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Scene.h"

namespace engine {

int SceneManager::AddScene(std::string name, Builder builder, Preparation prepare) {
    _scenes.push_back({std::move(name), std::move(builder), std::move(prepare)});
    return static_cast<int>(_scenes.size()) - 1;
}

const SceneManager::Entry& SceneManager::At(int index) const {
    if (index < 0 || index >= SceneCount())
        throw std::out_of_range("no scene with index " + std::to_string(index));
    return _scenes[static_cast<std::size_t>(index)];
}

SceneManager::Entry& SceneManager::At(int index) {
    return const_cast<Entry&>(std::as_const(*this).At(index));
}

void SceneManager::Prepare(Entry& entry) {
    if (entry.prepared) return;
    if (entry.prepare) entry.prepare();
    entry.prepared = true;
}

const std::string& SceneManager::SceneName(int index) const {
    return At(index).name;
}

void SceneManager::LoadScene(Scene& scene, int index) {
    Entry& entry = At(index);
    Prepare(entry);
    scene.Clear();
    _active = index;
    entry.builder(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    At(index);  // validates now, not frames later
    auto operation = std::make_shared<AsyncOperation>();
    operation->_sceneIndex = index;
    operation->_requestedFrame = _currentFrame;
    _pending.push_back(operation);
    return operation;
}

void SceneManager::PreUpdate(Scene&) {
    // A load asked for in this very frame waits for the next: the frame that asked is shown
    // first. Copied, since a preparation may start another load.
    auto pending = _pending;
    for (auto& operation : pending) {
        if (operation->_progress >= 0.9f || operation->_requestedFrame == _currentFrame) continue;
        Prepare(At(operation->_sceneIndex));
        operation->_progress = 0.9f;
    }
}

void SceneManager::EndFrame(Scene& scene) {
    // Activation waits for readiness and then for permission, as the boot loader expects of
    // a real background load.
    ++_currentFrame;
    auto pending = _pending;
    for (auto& operation : pending) {
        if (operation->_progress < 0.9f || !operation->allowSceneActivation) continue;
        std::erase(_pending, operation);
        LoadScene(scene, operation->_sceneIndex);
        operation->_progress = 1.0f;
        operation->_done = true;
    }
}

}  // namespace engine

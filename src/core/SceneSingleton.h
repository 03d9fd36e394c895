#pragma once
// SceneSingleton<T>: a scene service of which exactly one is expected. The instance is
// found on first request among the active components of the loaded scenes, initialised
// then (once per object), and searched for again once its object is gone.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Brimvale {

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* existing = _instance.Get()) return existing;
        T* found = nullptr;
        for (engine::Scene* scene : engine::Scene::Loaded())
            if ((found = scene->FindObjectOfType<T>())) break;
        _instance = found;
        if (found && !found->isInitialized) found->Initialize();
        return found;
    }

    virtual void Initialize() { isInitialized = true; }

    bool isInitialized = false;

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Brimvale

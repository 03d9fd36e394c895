#pragma once
// Loader: the boot scene's one component. When it starts it asks for 60 frames a second and
// a screen that never sleeps, then loads the game scene (scene 1) in the background while
// the boot screen shows: it creates the long-lived objects of templatesToLoad one every
// 0.05 s (the sound service, which keeps itself across the scene change), waits for the
// load to be ready (progress 0.9), keeps the boot screen up for at least 0.5 s from the
// start, and only then lets the game scene replace the boot scene.
//
// progressBar, when set, fills as the load and the minimum display time go by.
// Needs SceneManager and Settings of the engine.

#include <memory>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Brimvale {

class Loader : public engine::Component {
public:
    static constexpr int kGameSceneIndex = 1;
    static constexpr float kMinimumLoadTime = 0.5f;
    static constexpr float kTemplateInterval = 0.05f;
    static constexpr float kReadyProgress = 0.9f;

    std::vector<engine::Ref<engine::GameObject>> templatesToLoad;
    int templateIndex = 0;
    engine::Ref<engine::Image> progressBar;

    void LoadScene(int sceneId);

    static void Describe(engine::Fields<Loader>& f);
    // The load in progress, or null before the loader has started one.
    const engine::AsyncOperation* Operation() const { return _operation.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadSceneAsync(int sceneId);
    engine::Routine CreateTemplates();

    std::shared_ptr<engine::AsyncOperation> _operation;
    float _startTime = 0.0f;
};

}  // namespace Brimvale

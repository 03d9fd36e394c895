/*
 * Runs the boot screen: it sets the frame rate and sleep behaviour, starts loading the game scene
 * and holds it back until the templates are created, the load is ready and the minimum time has
 * passed. The coroutine and Update share _operation and _startTime, from which the progress bar is
 * worked out.
 */
#include "src/boot/Loader.h"

#include <algorithm>

#include "engine/app/Settings.h"
#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"

namespace Brimvale {

void Loader::Start() {
    engine::Settings& settings = scene().System<engine::Settings>();
    settings.SetTargetFrameRate(60);
    settings.SetSleepTimeout(engine::Settings::kNeverSleep);
    LoadScene(kGameSceneIndex);
}

void Loader::LoadScene(int sceneId) {
    StartRoutine(LoadSceneAsync(sceneId));
}

engine::Routine Loader::LoadSceneAsync(int sceneId) {
    const float minimumLoadTime = kMinimumLoadTime;
    _startTime = time().CurrentTime();
    _operation = scene().System<engine::SceneManager>().LoadSceneAsync(sceneId);
    // Set before the first wait, or the scene could take over while templates are still being
    // created.
    _operation->allowSceneActivation = false;
    co_await CreateTemplates();
    while (_operation->Progress() < kReadyProgress) co_await engine::NextFrame();
    const float elapsed = time().CurrentTime() - _startTime;
    if (elapsed < minimumLoadTime) co_await engine::Wait{minimumLoadTime - elapsed};
    _operation->allowSceneActivation = true;
    // The activation replaces the boot scene, this loader with it, at the end of a frame.
    while (!_operation->IsDone()) co_await engine::NextFrame();
}

engine::Routine Loader::CreateTemplates() {
    while (templateIndex < static_cast<int>(templatesToLoad.size())) {
        if (engine::GameObject* original = templatesToLoad[static_cast<std::size_t>(templateIndex)].Get())
            scene().Instantiate(*original);
        // An empty entry is passed over but still costs one interval.
        ++templateIndex;
        co_await engine::Wait{kTemplateInterval};
    }
}

void Loader::Update() {
    engine::Image* bar = progressBar.Get();
    // Without a bar, or before the load has started, there is nothing to show.
    if (!bar || !_operation) return;
    // The slower of the two: the load's readiness and the minimum time on screen.
    const float loaded = _operation->Progress() / kReadyProgress;
    const float shown = (time().CurrentTime() - _startTime) / kMinimumLoadTime;
    bar->SetFillAmount(std::min(loaded, shown));
}

void Loader::Describe(engine::Fields<Loader>& f) {
    f("templatesToLoad", &Loader::templatesToLoad);
    f("progressBar", &Loader::progressBar);
}

}  // namespace Brimvale

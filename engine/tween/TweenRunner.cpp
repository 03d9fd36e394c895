#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

Tween TweenRunner::Add(Scene& scene, std::unique_ptr<TweenDriver> driver, float durationOrSpeed,
                       Ref<Object> target, Ease ease) {
    auto record = std::make_unique<TweenRecord>(std::move(driver), durationOrSpeed, std::move(target),
                                                scene.time().FrameCount());
    record->settings.ease = ease;
    const Tween handle(record->Id());
    _tweens.push_back(std::move(record));
    return handle;
}

void TweenRunner::PostUpdate(Scene& scene) {
    const auto frame = scene.time().FrameCount();
    const auto deltaTime = static_cast<double>(scene.time().DeltaTime());
    const auto unscaledDeltaTime = static_cast<double>(scene.time().UnscaledDeltaTime());
    // Callbacks may add tweens (appended past count, so they wait for the next frame) and
    // end others; records stay where they are until the sweep below.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& record = *_tweens[i];
        if (record.BornFrame() < frame)
            record.Advance(record.settings.unscaled ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(_tweens, [](const std::unique_ptr<TweenRecord>& r) { return r->HasEnded(); });
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& r) { return !r->HasEnded(); }));
}

}  // namespace engine

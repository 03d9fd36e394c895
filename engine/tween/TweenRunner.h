#pragma once
// TweenRunner: the scene system that owns and plays the scene's tweens. Each frame, in
// PostUpdate (after Update and routines, before LateUpdate), it advances every tween by the
// frame's delta time in creation order, then drops the ones that ended.
//
// A tween created during a frame first advances on the next frame, wherever in the frame it
// was created (an Update, a callback of another tween), so it never loses a frame to the
// part of the frame that had already passed. Get it with scene.System<TweenRunner>(); the
// creators in Tweens.h do.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

class TweenRunner : public SceneSystem {
public:
    // target may be empty; when set, the tween ends silently once the target is destroyed.
    Tween Add(Scene& scene, std::unique_ptr<TweenDriver> driver, float durationOrSpeed, Ref<Object> target,
              Ease ease);

    void PostUpdate(Scene& scene) override;

    // Tweens that have not ended.
    std::size_t ActiveCount() const;

private:
    std::vector<std::unique_ptr<TweenRecord>> _tweens;  // creation order
};

}  // namespace engine

#pragma once
// Ease: the standard easing functions (Robert Penner's set) that shape a tween's progress,
// and their names as content writes them ("OutBack", "Linear"). Needs only the standard library.
//
// Evaluate takes progress t in 0..1 (clamped) and gives the eased progress: 0 at t = 0 and
// exactly 1 at t = 1 for every ease. Back, Elastic and (In)Bounce leave 0..1 in between.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the Back eases pull back before they go (and overshoot after they arrive).
inline constexpr float kBackOvershoot = 1.70158f;

float Evaluate(Ease ease, float t);

// The ease named exactly as the enumerator ("InOutSine"); empty for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine

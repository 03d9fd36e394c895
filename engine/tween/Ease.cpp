#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Most out and in-out forms are built from the in form: out is the in form turned end over
// end; in-out runs the in form at double speed for the first half and the out form for the second.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}
float Out(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}
float InQuad(float t) {
    return InPower(t, 2);
}
float InCubic(float t) {
    return InPower(t, 3);
}
float InQuart(float t) {
    return InPower(t, 4);
}
float InQuint(float t) {
    return InPower(t, 5);
}
float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float InBack(float t) {
    return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
}
float InElastic(float t) {
    // Period 0.3 of the unit duration, amplitude 1.
    constexpr float kTurn = 2.0f * kPi / 3.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kTurn);
}
float OutBounce(float t) {
    // Four parabolic hops of falling height; the first one lands at t = 1 / 2.75.
    constexpr float kStrength = 7.5625f;
    constexpr float kHop = 2.75f;
    if (t < 1.0f / kHop) return kStrength * t * t;
    if (t < 2.0f / kHop) {
        t -= 1.5f / kHop;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kHop) {
        t -= 2.25f / kHop;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kHop;
    return kStrength * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// The in-out Back and Elastic do not mirror their in forms: they pull back further
// (overshoot × 1.525) and ring with a longer period (0.45), as the classic set defines.
float InOutBack(float t) {
    constexpr float kOvershoot = kBackOvershoot * 1.525f;
    const float u = 2.0f * t;
    if (t < 0.5f) return u * u * ((kOvershoot + 1.0f) * u - kOvershoot) / 2.0f;
    const float v = u - 2.0f;
    return (v * v * ((kOvershoot + 1.0f) * v + kOvershoot) + 2.0f) / 2.0f;
}
float InOutElastic(float t) {
    constexpr float kTurn = 2.0f * kPi / 4.5f;
    const float wave = std::sin((20.0f * t - 11.125f) * kTurn);
    if (t < 0.5f) return -std::exp2(20.0f * t - 10.0f) * wave / 2.0f;
    return std::exp2(-20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
}

template <float (*In)(float)>
float OutOf(float t) {
    return Out(In, t);
}
template <float (*In)(float)>
float InOutOf(float t) {
    return InOut(In, t);
}
float Linear(float t) {
    return t;
}

struct EaseEntry {
    std::string_view name;
    Ease ease;
    float (*shape)(float);
};

// One table, in enumerator order, gives every ease its formula and its name, so a new ease
// cannot get one without the other.
constexpr EaseEntry kEases[] = {
    {"Linear", Ease::Linear, Linear},
    {"InSine", Ease::InSine, InSine},
    {"OutSine", Ease::OutSine, OutOf<InSine>},
    {"InOutSine", Ease::InOutSine, InOutOf<InSine>},
    {"InQuad", Ease::InQuad, InQuad},
    {"OutQuad", Ease::OutQuad, OutOf<InQuad>},
    {"InOutQuad", Ease::InOutQuad, InOutOf<InQuad>},
    {"InCubic", Ease::InCubic, InCubic},
    {"OutCubic", Ease::OutCubic, OutOf<InCubic>},
    {"InOutCubic", Ease::InOutCubic, InOutOf<InCubic>},
    {"InQuart", Ease::InQuart, InQuart},
    {"OutQuart", Ease::OutQuart, OutOf<InQuart>},
    {"InOutQuart", Ease::InOutQuart, InOutOf<InQuart>},
    {"InQuint", Ease::InQuint, InQuint},
    {"OutQuint", Ease::OutQuint, OutOf<InQuint>},
    {"InOutQuint", Ease::InOutQuint, InOutOf<InQuint>},
    {"InExpo", Ease::InExpo, InExpo},
    {"OutExpo", Ease::OutExpo, OutOf<InExpo>},
    {"InOutExpo", Ease::InOutExpo, InOutOf<InExpo>},
    {"InCirc", Ease::InCirc, InCirc},
    {"OutCirc", Ease::OutCirc, OutOf<InCirc>},
    {"InOutCirc", Ease::InOutCirc, InOutOf<InCirc>},
    {"InElastic", Ease::InElastic, InElastic},
    {"OutElastic", Ease::OutElastic, OutOf<InElastic>},
    {"InOutElastic", Ease::InOutElastic, InOutElastic},
    {"InBack", Ease::InBack, InBack},
    {"OutBack", Ease::OutBack, OutOf<InBack>},
    {"InOutBack", Ease::InOutBack, InOutBack},
    {"InBounce", Ease::InBounce, InBounce},
    {"OutBounce", Ease::OutBounce, OutBounce},
    {"InOutBounce", Ease::InOutBounce, InOutOf<InBounce>},
};

constexpr bool InEnumeratorOrder() {
    for (std::size_t i = 0; i < std::size(kEases); ++i)
        if (static_cast<std::size_t>(kEases[i].ease) != i) return false;
    return true;
}
static_assert(InEnumeratorOrder() && std::size(kEases) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

const EaseEntry& EntryOf(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < std::size(kEases) ? kEases[index] : kEases[0];
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pinning the ends keeps a tween's first and last frame exact whatever the formula rounds to.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return EntryOf(ease).shape(t);
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const EaseEntry& entry : kEases)
        if (entry.name == name) return entry.ease;
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    return EntryOf(ease).name;
}

}  // namespace engine

/*
 * Keeps keyframes in a vector sorted by time and evaluates the curve by binary search. The
 * factories and the list constructor add their keys through AddKey, the one place that inserts, so
 * Evaluate can rely on the order without checking it. AddKey and Evaluate search with the same
 * comparison, which makes a key take effect at exactly its own time.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

bool EarlierThan(float time, const Keyframe& key) {
    return time < key.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Keys at the same time form a jump, where no segment ever uses the slope, so 0 merely avoids
    // dividing by zero.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}};
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time, EarlierThan);
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(std::distance(_keys.begin(), inserted));
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0.0f, 0.0f});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time, EarlierThan);
    if (next == _keys.begin()) return _keys.front().value;
    // From the last key's time onwards no later key exists, so b below would be past the end.
    if (next == _keys.end()) return _keys.back().value;
    const Keyframe& a = *std::prev(next);
    const Keyframe& b = *next;
    // b.time > time >= a.time, so the segment has a length. Working in double keeps the
    // rounding of the cubic below what a float result can show.
    const double span = static_cast<double>(b.time) - static_cast<double>(a.time);
    const double s = (static_cast<double>(time) - static_cast<double>(a.time)) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
    const double h10 = s3 - 2.0 * s2 + s;
    const double h01 = -2.0 * s3 + 3.0 * s2;
    const double h11 = s3 - s2;
    // Tangents are per unit of time while s runs 0..1, hence the factor span. EaseInOut(0, 0, 2,
    // 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    const double value = h00 * static_cast<double>(a.value) + h10 * span * static_cast<double>(a.outTangent) +
                         h01 * static_cast<double>(b.value) + h11 * span * static_cast<double>(b.inTangent);
    return static_cast<float>(value);
}

}  // namespace engine

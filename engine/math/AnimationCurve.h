#pragma once
// AnimationCurve: a value over time given by keyframes, for authored easing such as a hop
// or a pop-in. Between two keys the curve is a cubic Hermite segment built from the left
// key's outTangent and the right key's inTangent; outside the keys it holds the first or
// last value. Needs nothing but the standard library.

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

// Tangents are slopes (value per unit of time), as an animation editor shows them.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line through (t0, v0) and (t1, v1); evaluates exactly linearly between them.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: starts and ends at rest.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Inserts the key in time order and returns its index. A key at the same time as existing
    // ones goes after them, making a jump: at that exact time the curve takes the new value.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);

    std::span<const Keyframe> Keys() const { return _keys; }
    // 0 for an empty curve; the single value for a one-key curve.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine

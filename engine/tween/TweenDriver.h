#pragma once
// TweenDriver: the value side of a tween — what it reads when it starts and what it writes
// as it plays. The timing side (delay, duration, ease, loops, callbacks) is TweenRecord's,
// so every kind of tween (position, scale, punch, colour, any getter/setter) shares it.

namespace engine {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value (relative: the end value becomes start + the given end) and
    // returns the distance the tween covers, which speed-based timing divides by the speed.
    virtual float Capture(bool relative) = 0;
    // Called once the duration of one loop is known, before the first Apply.
    virtual void Prepare(float /*duration*/) {}
    // Writes the value at eased progress p: 0 is the start, 1 the end; eases may overshoot.
    virtual void Apply(float progress) = 0;
};

}  // namespace engine

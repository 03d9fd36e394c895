#pragma once
// Tween: the handle a tween creator returns (see Tweens.h). It holds only the tween's id,
// so it is small, copyable and safe to keep after the tween has ended: an ended tween
// reads as inactive and ignores every setter, Kill and Complete.
//
// Setters chain and return a copy of the handle:
//   tween::DOMove(transform, target, 0.5f).SetEase(Ease::OutQuad).OnComplete([this] { Arrived(); });
// Delay, speed-based timing and relative values are read when the tween starts (after its
// delay); changing them later logs a warning and changes nothing. Ease, loops and callbacks
// may change at any time.

#include <cstdint>
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class Tween {
public:
    // An empty handle: inactive, like one whose tween has ended.
    Tween() = default;
    explicit Tween(std::uint64_t id) : _id(id) {}

    Tween SetEase(Ease ease) const;
    // Eases by the curve over its key range (first key time is the start, last key time the
    // end); the curve's value is the progress, so an end value other than 1 ends elsewhere.
    // A curve without keys is an error: it is reported and the ease stays as it was.
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    // The creator's duration argument becomes a speed in units per second; the duration is
    // the distance (|to − from|, or the length of the difference) divided by it at the start.
    Tween SetSpeedBased(bool speedBased = true) const;
    // count plays in all; −1 plays forever. Anything else below 1 is reported and taken as 1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The end value becomes an offset from the value the tween starts from.
    Tween SetRelative(bool relative = true) const;
    // Plays on unscaled time, so it runs while the game is paused (a menu's own animations).
    Tween SetUpdate(bool independentOfTimeScale) const;

    // When it starts playing, after any delay.
    Tween OnStart(std::function<void()> callback) const;
    // After each frame's value write.
    Tween OnUpdate(std::function<void()> callback) const;
    // After the last loop ends, or on Complete. Never when killed or when the target dies.
    Tween OnComplete(std::function<void()> callback) const;

    // Stops the tween where it is; with complete, jumps to the end value and calls OnComplete.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    // Not yet ended: waiting out its delay or playing.
    bool IsActive() const;
    // Active and past its delay.
    bool IsPlaying() const;
    // Seconds played in the current loop (the delay not counted).
    float Elapsed() const;
    // Seconds of one loop; a speed-based tween knows it only once started (0 before).
    float Duration() const;

    std::uint64_t Id() const { return _id; }
    friend bool operator==(const Tween&, const Tween&) = default;

private:
    TweenRecord* Record() const { return TweenRecord::Find(_id); }
    // Timing settings a started tween has already used.
    TweenRecord* RecordNotStarted(const char* setting) const;

    std::uint64_t _id = 0;
};

}  // namespace engine

#pragma once
// TweenRecord: one tween's timing — delay, duration or speed, ease, loops, callbacks — and
// the driver that reads and writes its value. A TweenRunner owns the records of its scene;
// a Tween handle reaches its record through an id that is never reused, so a handle kept
// after its tween has ended (or after its scene is gone) simply finds nothing.
//
// Advancing a record by a frame's time:
//   - while its target is destroyed it ends without a value write or callback;
//   - the delay runs first; when it has passed the start value is captured, a speed-based
//     duration is computed (distance / speed), OnStart runs, and the time left over from
//     the delay carries into the first loop;
//   - each frame writes the eased value and calls OnUpdate; a loop that reaches its end
//     carries its excess into the next loop; after the last loop the end value is written
//     exactly, OnUpdate runs, the record ends and OnComplete runs.
// A tween within a microsecond of its end counts as at its end, so sums of float frame
// times land on the expected frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Restart jumps back to the start value for each loop; Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };

struct TweenSettings {
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;  // wins over ease when set
    float delay = 0.0f;
    bool speedBased = false;  // the duration given at creation is then a speed in units per second
    int loops = 1;            // −1 loops forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;  // the end value is an offset from the start value
    bool unscaled = false;  // runs on real frame time, through a paused game
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

class TweenRecord {
public:
    // durationOrSpeed is a duration in seconds, or a speed once settings.speedBased is set.
    TweenRecord(std::unique_ptr<TweenDriver> driver, float durationOrSpeed, Ref<Object> target,
                std::int64_t bornFrame);
    ~TweenRecord();
    TweenRecord(const TweenRecord&) = delete;
    TweenRecord& operator=(const TweenRecord&) = delete;

    // The live record with this id, or null once it has ended.
    static TweenRecord* Find(std::uint64_t id);
    // The ids of the live tweens animating target, oldest first.
    static std::vector<std::uint64_t> IdsAnimating(ObjectId target);

    std::uint64_t Id() const { return _id; }
    std::int64_t BornFrame() const { return _bornFrame; }
    bool HasEnded() const { return _ended; }
    bool HasStarted() const { return _started; }
    float Elapsed() const { return static_cast<float>(_elapsed); }
    // One loop's duration; for a speed-based tween 0 until it has started.
    float Duration() const;

    TweenSettings settings;

    void Advance(double deltaTime);
    // Ends the tween now. With complete (and its target alive) it first starts if it had not
    // yet, writes its end value and, after ending, calls OnComplete.
    void Kill(bool complete);

private:
    bool TargetLost() const;
    // Captures the start and calls OnStart; false when the tween ended meanwhile.
    bool Begin();
    bool OnLastLoop() const;
    float Progress(int loop, double t) const;
    void Write(int loop, double t);
    void Updated();
    void End();
    void EndCompleted();

    std::uint64_t _id;
    std::unique_ptr<TweenDriver> _driver;
    float _durationOrSpeed;
    Ref<Object> _target;
    std::int64_t _bornFrame;
    bool _started = false;
    bool _ended = false;
    double _delayElapsed = 0.0;
    double _duration = 0.0;
    double _elapsed = 0.0;  // within the current loop
    int _loop = 0;          // loops finished so far
};

}  // namespace engine

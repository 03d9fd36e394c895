#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kTolerance = 1e-6;

// Time past a mark; what is only float rounding counts as none, so a loop or a delayed start
// that lands on a frame begins exactly at its start value.
double Excess(double time, double mark) {
    const double excess = time - mark;
    return excess < kTolerance ? 0.0 : excess;
}

// Ids count up and are never reused; the map holds only records that have not ended.
// Main-thread only, like the scene objects tweens animate.
struct Registry {
    std::unordered_map<std::uint64_t, TweenRecord*> live;
    std::uint64_t nextId = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

TweenRecord::TweenRecord(std::unique_ptr<TweenDriver> driver, float durationOrSpeed, Ref<Object> target,
                         std::int64_t bornFrame)
    : _id(TheRegistry().nextId++),
      _driver(std::move(driver)),
      _durationOrSpeed(durationOrSpeed),
      _target(std::move(target)),
      _bornFrame(bornFrame) {
    TheRegistry().live.emplace(_id, this);
}

TweenRecord::~TweenRecord() {
    TheRegistry().live.erase(_id);
}

TweenRecord* TweenRecord::Find(std::uint64_t id) {
    const auto& live = TheRegistry().live;
    const auto it = live.find(id);
    return it == live.end() ? nullptr : it->second;
}

std::vector<std::uint64_t> TweenRecord::IdsAnimating(ObjectId target) {
    std::vector<std::uint64_t> ids;
    if (target.IsEmpty()) return ids;
    for (const auto& [id, record] : TheRegistry().live)
        if (record->_target.Id() == target) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

float TweenRecord::Duration() const {
    if (_started) return static_cast<float>(_duration);
    return settings.speedBased ? 0.0f : _durationOrSpeed;
}

bool TweenRecord::TargetLost() const {
    return !_target.Id().IsEmpty() && _target.IsEmpty();
}

bool TweenRecord::Begin() {
    _started = true;
    const float distance = _driver->Capture(settings.relative);
    float duration = _durationOrSpeed;
    if (settings.speedBased) {
        if (_durationOrSpeed > 0.0f) {
            duration = distance / _durationOrSpeed;
        } else {
            Log::Error("speed-based tween with a speed of " + std::to_string(_durationOrSpeed) +
                       ": the speed must be above zero; the tween jumps to its end");
            duration = 0.0f;
        }
    } else if (duration < 0.0f) {
        Log::Error("tween with a negative duration (" + std::to_string(duration) + "); it jumps to its end");
        duration = 0.0f;
    }
    _duration = static_cast<double>(duration);
    _driver->Prepare(duration);
    if (settings.onStart) {
        const auto onStart = settings.onStart;  // the callback may replace itself
        onStart();
    }
    if (!_ended && TargetLost()) End();
    return !_ended;
}

bool TweenRecord::OnLastLoop() const {
    return settings.loops != -1 && _loop + 1 >= settings.loops;
}

float TweenRecord::Progress(int loop, double t) const {
    const bool backwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    const auto along = static_cast<float>(backwards ? 1.0 - t : t);
    if (!settings.curve) return Evaluate(settings.ease, along);
    // A curve eases over its own key range, whatever times its author chose.
    const auto keys = settings.curve->Keys();
    const float first = keys.front().time;
    const float last = keys.back().time;
    return settings.curve->Evaluate(first + along * (last - first));
}

void TweenRecord::Write(int loop, double t) {
    _driver->Apply(Progress(loop, t));
}

void TweenRecord::Updated() {
    if (!settings.onUpdate) return;
    const auto onUpdate = settings.onUpdate;  // the callback may replace itself
    onUpdate();
}

void TweenRecord::Advance(double deltaTime) {
    if (_ended) return;
    if (TargetLost()) {
        End();
        return;
    }
    double time = deltaTime;
    if (!_started) {
        _delayElapsed += deltaTime;
        if (_delayElapsed + kTolerance < static_cast<double>(settings.delay)) return;
        time = Excess(_delayElapsed, static_cast<double>(settings.delay));
        if (!Begin()) return;
    }
    _elapsed += time;
    while (_elapsed + kTolerance >= _duration) {
        if (OnLastLoop()) {
            _elapsed = _duration;
            Write(_loop, 1.0);
            Updated();
            if (_ended) return;
            // OnUpdate may have destroyed the target outright; a lost target never completes.
            if (TargetLost())
                End();
            else
                EndCompleted();
            return;
        }
        ++_loop;
        if (_duration <= 0.0) {
            // An endless loop of no length wraps once per frame rather than spinning here.
            _elapsed = _duration;
            break;
        }
        _elapsed = Excess(_elapsed, _duration);
    }
    Write(_loop, _duration > 0.0 ? _elapsed / _duration : 1.0);
    Updated();
}

void TweenRecord::Kill(bool complete) {
    if (_ended) return;
    if (!complete || TargetLost()) {
        End();
        return;
    }
    if (!_started && !Begin()) return;
    const int lastLoop = settings.loops == -1 ? _loop : settings.loops - 1;
    _loop = lastLoop;
    _elapsed = _duration;
    Write(lastLoop, 1.0);
    EndCompleted();
}

void TweenRecord::End() {
    _ended = true;
    TheRegistry().live.erase(_id);
}

void TweenRecord::EndCompleted() {
    // Ended before the call, so the callback sees an inactive tween and may start a new one
    // on the same target without this one interfering.
    auto onComplete = std::move(settings.onComplete);
    End();
    if (onComplete) onComplete();
}

}  // namespace engine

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
    : id_(TheRegistry().nextId++),
      driver_(std::move(driver)),
      durationOrSpeed_(durationOrSpeed),
      target_(std::move(target)),
      bornFrame_(bornFrame) {
    TheRegistry().live.emplace(id_, this);
}

TweenRecord::~TweenRecord() {
    TheRegistry().live.erase(id_);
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
        if (record->target_.Id() == target) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

float TweenRecord::Duration() const {
    if (started_) return static_cast<float>(duration_);
    return settings.speedBased ? 0.0f : durationOrSpeed_;
}

bool TweenRecord::TargetLost() const {
    return !target_.Id().IsEmpty() && target_.IsEmpty();
}

bool TweenRecord::Begin() {
    started_ = true;
    const float distance = driver_->Capture(settings.relative);
    float duration = durationOrSpeed_;
    if (settings.speedBased) {
        if (durationOrSpeed_ > 0.0f) {
            duration = distance / durationOrSpeed_;
        } else {
            Log::Error("speed-based tween with a speed of " + std::to_string(durationOrSpeed_) +
                       ": the speed must be above zero; the tween jumps to its end");
            duration = 0.0f;
        }
    } else if (duration < 0.0f) {
        Log::Error("tween with a negative duration (" + std::to_string(duration) + "); it jumps to its end");
        duration = 0.0f;
    }
    duration_ = static_cast<double>(duration);
    driver_->Prepare(duration);
    if (settings.onStart) {
        const auto onStart = settings.onStart;  // the callback may replace itself
        onStart();
    }
    if (!ended_ && TargetLost()) End();
    return !ended_;
}

bool TweenRecord::OnLastLoop() const {
    return settings.loops != -1 && loop_ + 1 >= settings.loops;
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
    driver_->Apply(Progress(loop, t));
}

void TweenRecord::Updated() {
    if (!settings.onUpdate) return;
    const auto onUpdate = settings.onUpdate;  // the callback may replace itself
    onUpdate();
}

void TweenRecord::Advance(double deltaTime) {
    if (ended_) return;
    if (TargetLost()) {
        End();
        return;
    }
    double time = deltaTime;
    if (!started_) {
        delayElapsed_ += deltaTime;
        if (delayElapsed_ + kTolerance < static_cast<double>(settings.delay)) return;
        time = Excess(delayElapsed_, static_cast<double>(settings.delay));
        if (!Begin()) return;
    }
    elapsed_ += time;
    while (elapsed_ + kTolerance >= duration_) {
        if (OnLastLoop()) {
            elapsed_ = duration_;
            Write(loop_, 1.0);
            Updated();
            if (ended_) return;
            // OnUpdate may have destroyed the target outright; a lost target never completes.
            if (TargetLost())
                End();
            else
                EndCompleted();
            return;
        }
        ++loop_;
        if (duration_ <= 0.0) {
            // An endless loop of no length wraps once per frame rather than spinning here.
            elapsed_ = duration_;
            break;
        }
        elapsed_ = Excess(elapsed_, duration_);
    }
    Write(loop_, duration_ > 0.0 ? elapsed_ / duration_ : 1.0);
    Updated();
}

void TweenRecord::Kill(bool complete) {
    if (ended_) return;
    if (!complete || TargetLost()) {
        End();
        return;
    }
    if (!started_ && !Begin()) return;
    const int lastLoop = settings.loops == -1 ? loop_ : settings.loops - 1;
    loop_ = lastLoop;
    elapsed_ = duration_;
    Write(lastLoop, 1.0);
    EndCompleted();
}

void TweenRecord::End() {
    ended_ = true;
    TheRegistry().live.erase(id_);
}

void TweenRecord::EndCompleted() {
    // Ended before the call, so the callback sees an inactive tween and may start a new one
    // on the same target without this one interfering.
    auto onComplete = std::move(settings.onComplete);
    End();
    if (onComplete) onComplete();
}

}  // namespace engine

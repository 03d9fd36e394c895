/*
 * Implements the handle as a thin layer over the tween's record, which is looked up by id again on
 * every call and not kept. A null lookup means the tween has ended, so setters then change nothing
 * and queries give false or 0. Settings used up at the start go through RecordNotStarted; the
 * others write to the record at any time.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

// Returns null both for an ended tween, silently, and for a started one, with a warning, so
// callers need a single test before writing.
TweenRecord* Tween::RecordNotStarted(const char* setting) const {
    TweenRecord* record = Record();
    if (record && record->HasStarted()) {
        Log::Warning(std::string("tween ") + setting + " set after the tween started; it has no effect");
        return nullptr;
    }
    return record;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenRecord* r = Record()) {
        r->settings.ease = ease;
        // Drops a curve set earlier, so the latest SetEase call decides what the settings hold.
        r->settings.curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    // Tested before the lookup, so an empty curve is reported even when the tween has already
    // ended.
    if (curve.Keys().empty()) {
        Log::Error("tween eased by a curve without keys; keeping its ease");
        return *this;
    }
    if (TweenRecord* r = Record()) r->settings.curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenRecord* r = RecordNotStarted("delay")) r->settings.delay = seconds;
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    if (TweenRecord* r = RecordNotStarted("speed-based timing")) r->settings.speedBased = speedBased;
    return *this;
}

Tween Tween::SetUpdate(bool independentOfTimeScale) const {
    if (TweenRecord* r = RecordNotStarted("the time it plays on"))
        r->settings.unscaled = independentOfTimeScale;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // 0 and -3 are both reported and become 1; -1 passes through unchanged.
    if (count < 1 && count != -1) {
        Log::Error("tween loops of " + std::to_string(count) +
                   ": use -1 for endless or a count of at least 1");
        count = 1;
    }
    if (TweenRecord* r = Record()) {
        r->settings.loops = count;
        r->settings.loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (TweenRecord* r = RecordNotStarted("relative end value")) r->settings.relative = relative;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    // The callback replaces any earlier one; if the tween has ended, it is simply discarded.
    if (TweenRecord* r = Record()) r->settings.onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) r->settings.onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) r->settings.onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (TweenRecord* r = Record()) r->Kill(complete);
}

bool Tween::IsActive() const {
    return Record() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenRecord* r = Record();
    return r && r->HasStarted();
}

float Tween::Elapsed() const {
    const TweenRecord* r = Record();
    // 0 also stands for an ended tween, so ask IsActive to tell that from one that has not played
    // yet.
    return r ? r->Elapsed() : 0.0f;
}

float Tween::Duration() const {
    const TweenRecord* r = Record();
    return r ? r->Duration() : 0.0f;
}

}  // namespace engine

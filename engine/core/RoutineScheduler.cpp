#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Counts the frames running inside the scheduler, also when one leaves by a coding fault.
class Ticking {
public:
    explicit Ticking(int& count) : _count(count) { ++_count; }
    ~Ticking() { --_count; }
    Ticking(const Ticking&) = delete;
    Ticking& operator=(const Ticking&) = delete;

private:
    int& _count;
};

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Frames hold 'this' of their owners; destroy them while the owners still exist.
    _entries.clear();
}

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine, double now, std::int64_t frame) {
    if (!routine.IsValid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->owner = owner;
    entry->wait = std::make_unique<detail::RoutineWait>();
    entry->routine = std::move(routine);
    entry->routine._handle.promise().wait = entry->wait.get();
    entry->wait->leaf = entry->routine._handle;
    Entry& e = *entry;
    _entries.push_back(std::move(entry));
    ++_heldBy[OwnerKey(owner)];
    const RoutineHandle handle{e.id};
    {
        const Ticking ticking(_ticking);
        Resume(e, now, frame);
    }
    Collect();
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(Entry& entry, double now, std::int64_t frame) {
    auto& w = *entry.wait;
    w.now = now;
    w.frame = frame;
    w.leaf.resume();
    if (w.failure) {
        w.done = true;
        entry.stopped = true;
        try {
            std::rethrow_exception(w.failure);
        } catch (const std::logic_error&) {
            // A coding fault stops the game wherever it is found; anything else ends only this
            // routine.
            throw;
        } catch (const std::exception& ex) {
            Log::Error(std::string("A routine stopped with an exception: ") + ex.what());
        } catch (...) {
            Log::Error("A routine stopped with an unknown exception");
        }
    }
    if (w.done) entry.stopped = true;
}

void RoutineScheduler::Tick(double now, std::int64_t frame) {
    {
        const Ticking ticking(_ticking);
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = *_entries[i];
            if (e.stopped) continue;
            const auto& w = *e.wait;
            // A small tolerance keeps a wait of n frames from slipping by float rounding.
            if (frame < w.notBeforeFrame || now + 1e-6 < w.resumeAt) continue;
            if (w.until && !w.until()) continue;
            Resume(e, now, frame);
        }
    }
    Collect();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (handle.IsEmpty()) return;
    for (auto& e : _entries)
        if (e->id == handle.id) e->stopped = true;
    Collect();
}

void RoutineScheduler::StopAll(ObjectId owner) {
    if (!_heldBy.contains(OwnerKey(owner))) return;
    for (auto& e : _entries)
        if (e->owner == owner) e->stopped = true;
    Collect();
}

void RoutineScheduler::Collect() {
    // A routine may stop itself or its siblings while running: free frames only once
    // nothing is executing inside them.
    if (_ticking > 0) return;
    std::erase_if(_entries, [this](const std::unique_ptr<Entry>& e) {
        if (!e->stopped) return false;
        const auto held = _heldBy.find(OwnerKey(e->owner));
        if (--held->second == 0) _heldBy.erase(held);
        return true;
    });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const std::unique_ptr<Entry>& e) { return e->id == handle.id && !e->stopped; });
}

// Stopped entries still waiting for Collect are left out.
std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        _entries.begin(), _entries.end(), [](const std::unique_ptr<Entry>& e) { return !e->stopped; }));
}

}  // namespace engine

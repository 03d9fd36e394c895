#pragma once
// RoutineScheduler: runs the routines of one scene, each tagged with its owning component.
// Owned by the scene; components reach it through StartRoutine/StopRoutine.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine now up to its first suspension; it is kept only if it suspended.
    RoutineHandle Start(ObjectId owner, Routine routine, double now, std::int64_t frame);
    void Stop(RoutineHandle handle);
    void StopAll(ObjectId owner);
    // Resumes every routine whose wait is over; routines started meanwhile wait their turn.
    void Tick(double now, std::int64_t frame);

    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

private:
    struct Entry {
        std::uint64_t id;
        ObjectId owner;
        Routine routine;
        std::unique_ptr<detail::RoutineWait> wait;
        bool stopped = false;
    };

    void Resume(Entry& entry, double now, std::int64_t frame);
    void Collect();

    static std::uint64_t OwnerKey(ObjectId owner) {
        return (static_cast<std::uint64_t>(owner.slot) << 32) | owner.generation;
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    // Entries held per owner: every component stops its routines as it goes, and nearly none
    // has any, so that costs nothing however many routines others keep.
    std::unordered_map<std::uint64_t, int> _heldBy;
    std::uint64_t _nextId = 1;
    int _ticking = 0;
};

}  // namespace engine

#pragma once
// RefRemapScope: while one lives, every Ref created by copying is recorded, so that once a
// tree has been copied the recorded Refs that point into the original tree can be pointed
// at the copies. Instantiate is its only user.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"

namespace engine {

struct ObjectIdHash {
    // Both halves in 64 bits first: shifting a 32-bit size_t (wasm, 32-bit ARM) by 32 is undefined.
    std::size_t operator()(const ObjectId& id) const {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(id.slot) << 32) ^ id.generation);
    }
};

class RefRemapScope {
public:
    RefRemapScope();
    ~RefRemapScope();
    RefRemapScope(const RefRemapScope&) = delete;
    RefRemapScope& operator=(const RefRemapScope&) = delete;

    void Map(ObjectId from, ObjectId to) { _map[from] = to; }
    // Points every recorded Ref whose target was mapped at the target's copy.
    void Apply();

    static void Record(RefBase* ref);
    static void Forget(RefBase* ref);

private:
    std::unordered_map<ObjectId, ObjectId, ObjectIdHash> _map;
    std::unordered_set<RefBase*> _recorded;
    RefRemapScope* _previous;
};

}  // namespace engine

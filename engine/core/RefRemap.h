#pragma once
// RefRemapScope: while one lives, every Ref created by copying is recorded, so that once a
// tree has been copied the recorded Refs that point into the original tree can be pointed
// at the copies. Instantiate is its only user.

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"

namespace engine {

struct ObjectIdHash {
    std::size_t operator()(const ObjectId& id) const {
        return (static_cast<std::size_t>(id.slot) << 32) ^ id.generation;
    }
};

class RefRemapScope {
public:
    RefRemapScope();
    ~RefRemapScope();
    RefRemapScope(const RefRemapScope&) = delete;
    RefRemapScope& operator=(const RefRemapScope&) = delete;

    void Map(ObjectId from, ObjectId to) { map_[from] = to; }
    // Points every recorded Ref whose target was mapped at the target's copy.
    void Apply();

    static void Record(RefBase* ref);
    static void Forget(RefBase* ref);

private:
    std::unordered_map<ObjectId, ObjectId, ObjectIdHash> map_;
    std::unordered_set<RefBase*> recorded_;
    RefRemapScope* previous_;
};

}  // namespace engine

/*
 * Hands out and retires the ids of live objects: both constructors take a slot, the destructor
 * gives it back, and the most recently freed slot is reused first.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

using Slot = ObjectRegistry::Slot;

struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
    auto& r = TheRegistry();
    std::uint32_t slot;
    if (!r.freeSlots.empty()) {
        slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
        // Growing the vector may move its storage, so the pointer and count that Resolve reads
        // inline are renewed here; reusing a slot moves nothing.
        _slots = r.slots.data();
        _slotCount = r.slots.size();
    }
    auto& s = r.slots[slot];
    s.object = object;
    // The generation rises on reuse: slot 3 freed at generation 1 comes back as {3, 2}, and the
    // old id {3, 1} resolves to null.
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // wrapped: 0 stays reserved for "empty"
    ++r.live;
    return {slot, s.generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& r = TheRegistry();
    if (id.IsEmpty() || id.slot >= r.slots.size()) return;
    auto& s = r.slots[id.slot];
    if (s.generation != id.generation || s.object == nullptr) return;
    s.object = nullptr;
    r.freeSlots.push_back(id.slot);
    --r.live;
}

std::size_t ObjectRegistry::LiveCount() {
    return TheRegistry().live;
}

Object::Object() : _id(ObjectRegistry::Register(this)) {}

Object::Object(const Object& other) : _id(ObjectRegistry::Register(this)), _name(other._name) {}

Object::~Object() {
    ObjectRegistry::Unregister(_id);
}

}  // namespace engine

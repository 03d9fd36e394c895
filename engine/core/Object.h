#pragma once
// Object: the base of everything in a scene that others may hold a reference to.
// Each live object owns a slot in the registry; its id is slot + generation, so an id
// kept past the object's destruction resolves to nothing instead of to a reused slot.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 is never issued: a default id is empty

    bool IsEmpty() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object;

// Resolves ids to live objects. Main-thread only, like everything in the scene.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    // Every Ref read comes here, many times a frame: a read of two fields, inline. A slot
    // that exists has been issued at least once, so its generation is never 0 and an empty
    // id never matches.
    static Object* Resolve(ObjectId id) {
        if (id.slot >= _slotCount) return nullptr;
        const Slot& s = _slots[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };

private:
    // The registry's slots as Resolve reads them; Register points these at them as they grow.
    static inline const Slot* _slots = nullptr;
    static inline std::size_t _slotCount = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object& other);  // a copy is a new object with a new id
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    ObjectId _id;
    std::string _name;
};

}  // namespace engine

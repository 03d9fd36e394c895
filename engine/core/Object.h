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
    static Object* Resolve(ObjectId id);
    static std::size_t LiveCount();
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

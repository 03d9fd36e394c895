#pragma once
// Ref<T>: how one scene object holds another. It stores only the target's id, so it reads
// empty once the target is destroyed, and two Refs compare by identity. Copying a scene
// tree (Instantiate) rewrites Refs that point inside the copied tree to the copies.

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The non-template half of a Ref: what Instantiate needs to find and rewrite it.
class RefBase {
public:
    ObjectId Id() const { return _id; }

protected:
    RefBase() = default;
    explicit RefBase(ObjectId id) : _id(id) {}
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other) = default;
    RefBase& operator=(RefBase&& other) noexcept = default;
    ~RefBase();

    ObjectId _id;

    friend class RefRemapScope;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    // clang-format 14 lays requires-expressions and -clauses out badly.
    // clang-format off
    Ref(std::nullptr_t) {}  // NOLINT: an empty Ref reads like a null pointer
    Ref(T* target) : RefBase(target ? target->Id() : ObjectId{}) {}  // NOLINT
    Ref(T& target) : RefBase(target.Id()) {}                          // NOLINT
    template <class U>
        requires std::derived_from<U, T>
    Ref(const Ref<U>& other) : RefBase(other.Id()) {}  // NOLINT
    // clang-format on

    // Null when the target is gone (or was never set). Gameplay code checks this visibly.
    T* Get() const {
        // Checked here rather than on the class so a type can hold a Ref to itself.
        static_assert(std::derived_from<T, Object>, "Ref targets are scene objects");
        return static_cast<T*>(ObjectRegistry::Resolve(_id));
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }

    // Dereferencing a dead Ref is a programming error, reported instead of crashing.
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* target = Get();
        if (!target) throw DeadReferenceError("dereferenced an empty or destroyed reference");
        return *target;
    }

    void Reset() { _id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
};

}  // namespace engine

#pragma once
// LiveList<T>: the live components of one type in a scene — those between their OnEnable
// and OnDisable — in creation order. A scene system (scene.System<LiveList<T>>()) that the
// components keep themselves, joining in OnEnable and leaving in OnDisable (destruction
// calls it too), so that a question about all of them (what a ray hits, which camera is the
// main one) looks at those few instead of at every component of the scene. T holds a
// CreationOrder named creationOrder, which is how "created first" is told.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

// A number that orders objects by when they were made. A copy is a new object and takes a
// new number. Main-thread only, like everything in the scene.
class CreationOrder {
public:
    CreationOrder() : _value(++_last) {}
    CreationOrder(const CreationOrder&) : CreationOrder() {}
    CreationOrder& operator=(const CreationOrder&) { return *this; }

    friend bool operator<(const CreationOrder& a, const CreationOrder& b) { return a._value < b._value; }

private:
    static inline std::uint64_t _last = 0;
    std::uint64_t _value;
};

template <class T>
class LiveList : public SceneSystem {
public:
    const std::vector<T*>& Items() const { return _items; }

    // Adding what is already listed, or removing what is not, changes nothing.
    void Add(T& item) {
        if (std::find(_items.begin(), _items.end(), &item) != _items.end()) return;
        const auto at = std::upper_bound(_items.begin(), _items.end(), &item, [](const T* a, const T* b) {
            return a->creationOrder < b->creationOrder;
        });
        _items.insert(at, &item);
    }
    void Remove(T& item) { std::erase(_items, &item); }

private:
    std::vector<T*> _items;
};

}  // namespace engine

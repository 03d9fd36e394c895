#pragma once
// FrameList: the components one pass of the frame visits (Start, Update or LateUpdate), in
// creation order, so a frame costs what lives and acts rather than all there is.
//
// Components are keyed by their creation number. Adding one during the pass puts it where
// creation order says: after the pass's position it is visited in this pass, before it on
// the next. Removing one during the pass leaves a hole that later passes skip; holes are
// swept out by Compact() between frames once they are a quarter of the list. A pass
// visits only components created before a limit (those that existed when the frame
// began). Main-thread only, like the scene.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class FrameList {
public:
    void Add(Component& component, std::uint64_t order);
    void Remove(std::uint64_t order);

    // Calls visit(component) for every member created before `limit`, in creation order.
    template <class Visit>
    void Pass(std::uint64_t limit, Visit&& visit);

    // Drops the holes left by removals once they are many (never during a pass).
    void Compact();
    std::size_t Size() const { return _entries.size() - _holes; }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;  // null: a hole
    };
    std::vector<Entry>::iterator Find(std::uint64_t order);

    std::vector<Entry> _entries;  // by order
    std::size_t _holes = 0;
    std::size_t _cursor = 0;
    bool _passing = false;
};

template <class Visit>
void FrameList::Pass(std::uint64_t limit, Visit&& visit) {
    _passing = true;
    for (_cursor = 0; _cursor < _entries.size() && _entries[_cursor].order < limit; ++_cursor)
        if (Component* c = _entries[_cursor].component) visit(*c);
    _passing = false;
}

}  // namespace engine

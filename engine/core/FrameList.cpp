#include "engine/core/FrameList.h"

#include <algorithm>

namespace engine {

std::vector<FrameList::Entry>::iterator FrameList::Find(std::uint64_t order) {
    return std::lower_bound(_entries.begin(), _entries.end(), order,
                            [](const Entry& e, std::uint64_t o) { return e.order < o; });
}

void FrameList::Add(Component& component, std::uint64_t order) {
    const auto at = Find(order);
    if (at != _entries.end() && at->order == order) {
        if (!at->component) --_holes;
        at->component = &component;
        return;
    }
    const auto index = static_cast<std::size_t>(at - _entries.begin());
    _entries.insert(at, Entry{order, &component});
    // Everything from the insertion on moved up one: the pass keeps its place.
    if (_passing && index <= _cursor) ++_cursor;
}

void FrameList::Remove(std::uint64_t order) {
    const auto at = Find(order);
    if (at == _entries.end() || at->order != order || !at->component) return;
    at->component = nullptr;
    ++_holes;
}

void FrameList::Compact() {
    // A sweep costs the list's length: worth it once a quarter of it is holes.
    if (_holes == 0 || _passing || _holes * 4 < _entries.size()) return;
    std::erase_if(_entries, [](const Entry& e) { return e.component == nullptr; });
    _holes = 0;
}

}  // namespace engine

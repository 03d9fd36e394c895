#include "engine/core/FrameList.h"

#include <algorithm>

namespace engine {

std::vector<FrameList::Entry>::iterator FrameList::Find(std::uint64_t order) {
    return std::lower_bound(entries_.begin(), entries_.end(), order,
                            [](const Entry& e, std::uint64_t o) { return e.order < o; });
}

void FrameList::Add(Component& component, std::uint64_t order) {
    const auto at = Find(order);
    if (at != entries_.end() && at->order == order) {
        if (!at->component) --holes_;
        at->component = &component;
        return;
    }
    const auto index = static_cast<std::size_t>(at - entries_.begin());
    entries_.insert(at, Entry{order, &component});
    // Everything from the insertion on moved up one: the pass keeps its place.
    if (passing_ && index <= cursor_) ++cursor_;
}

void FrameList::Remove(std::uint64_t order) {
    const auto at = Find(order);
    if (at == entries_.end() || at->order != order || !at->component) return;
    at->component = nullptr;
    ++holes_;
}

void FrameList::Compact() {
    // A sweep costs the list's length: worth it once a quarter of it is holes.
    if (holes_ == 0 || passing_ || holes_ * 4 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
}

}  // namespace engine

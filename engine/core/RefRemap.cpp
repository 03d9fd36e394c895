/*
 * Records copied and moved Refs in the innermost live scope until Apply redirects them.
 */
#include "engine/core/RefRemap.h"

namespace engine {
namespace {
RefRemapScope* activeScope = nullptr;
}

RefBase::RefBase(const RefBase& other) : _id(other._id) {
    RefRemapScope::Record(this);
}

RefBase::RefBase(RefBase&& other) noexcept : _id(other._id) {
    RefRemapScope::Record(this);
}

RefBase::~RefBase() {
    // Without this, Apply could write through a pointer to a dead Ref.
    RefRemapScope::Forget(this);
}

RefRemapScope::RefRemapScope() : _previous(activeScope) {
    activeScope = this;
}

RefRemapScope::~RefRemapScope() {
    // Scopes nest, so they must end in reverse order of creation.
    activeScope = _previous;
}

void RefRemapScope::Record(RefBase* ref) {
    if (activeScope) activeScope->_recorded.insert(ref);
}

void RefRemapScope::Forget(RefBase* ref) {
    if (activeScope) activeScope->_recorded.erase(ref);
}

void RefRemapScope::Apply() {
    for (RefBase* ref : _recorded) {
        auto it = _map.find(ref->_id);
        // Refs to unmapped objects keep their original target.
        if (it != _map.end()) ref->_id = it->second;
    }
    _recorded.clear();
}

}  // namespace engine

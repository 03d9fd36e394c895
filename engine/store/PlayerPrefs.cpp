/*
 * Keeps one file-wide pointer to the bound store; each binding remembers the pointer it replaced,
 * so nested bindings must end in reverse order of creation.
 */
#include "engine/store/PlayerPrefs.h"

namespace engine {
namespace {
PersistentStore* bound = nullptr;
}

PlayerPrefs::Binding::Binding(PersistentStore& store) : _previous(bound) {
    bound = &store;
}

PlayerPrefs::Binding::~Binding() {
    bound = _previous;
}

bool PlayerPrefs::IsBound() {
    return bound != nullptr;
}

PersistentStore& PlayerPrefs::Store() {
    if (!bound) throw std::logic_error("no save store is bound: the game tried to save before start-up");
    return *bound;
}

}  // namespace engine

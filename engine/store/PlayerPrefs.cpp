#include "engine/store/PlayerPrefs.h"

namespace engine {
namespace {
PersistentStore* bound = nullptr;
}

PlayerPrefs::Binding::Binding(PersistentStore& store) : previous_(bound) { bound = &store; }

PlayerPrefs::Binding::~Binding() { bound = previous_; }

bool PlayerPrefs::IsBound() { return bound != nullptr; }

PersistentStore& PlayerPrefs::Store() {
    if (!bound) throw std::logic_error("no save store is bound: the game tried to save before start-up");
    return *bound;
}

}  // namespace engine

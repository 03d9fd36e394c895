#include "engine/store/PlayerPrefs.h"
#include "engine/core/Check.h"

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
    BRIMVALE_CHECK(bound, "no save store is bound: the game tried to save before start-up");
    return *bound;
}

}  // namespace engine

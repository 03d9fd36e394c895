/*
 * Holds the current database in one pointer that bindings set and put back, and counts both
 * changes.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Check.h"

namespace engine {
namespace {
AssetDatabase* bound = nullptr;
std::uint64_t generation = 0;
}  // namespace

Resources::Binding::Binding(AssetDatabase& database) : _previous(bound) {
    bound = &database;
    ++generation;
}

Resources::Binding::~Binding() {
    // Nested bindings must end in reverse order, since each puts back the database it found.
    bound = _previous;
    ++generation;
}

bool Resources::IsBound() {
    return bound != nullptr;
}

AssetDatabase& Resources::Database() {
    BRIMVALE_CHECK(bound, "no content is loaded: the game asked for assets before start-up");
    return *bound;
}

std::uint64_t Resources::Generation() {
    return generation;
}

}  // namespace engine

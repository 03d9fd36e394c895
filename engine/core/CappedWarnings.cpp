/*
 * Counts every warning but logs only those within the limit; the destructor reports how many were
 * held back.
 */
#include "engine/core/CappedWarnings.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {

CappedWarnings::CappedWarnings(std::string about, std::size_t shown)
    : _about(std::move(about)), _shown(shown) {}

CappedWarnings::~CappedWarnings() {
    if (_count > _shown) Log::Warning(fmt::format("... and {} more about {}", _count - _shown, _about));
}

void CappedWarnings::Warn(std::string_view message) {
    // With _shown at 10, the eleventh call is the first that is only counted.
    if (++_count <= _shown) Log::Warning(message);
}

}  // namespace engine

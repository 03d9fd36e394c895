/*
 * Quotes text for a message, cut only when longer than maxBytes.
 */
#include "engine/core/TextPreview.h"

#include <fmt/core.h>

namespace engine {

std::string TextPreview(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return fmt::format("'{}'", text);
    // Reports the full size, not the cut one.
    return fmt::format("'{}...' ({} bytes)", text.substr(0, maxBytes), text.size());
}

}  // namespace engine

/*
 * Checks the length, then parses, and words either kind of parse fault as a short message.
 */
#include "engine/assets/SavedJson.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonNesting.h"
#include "engine/core/TextPreview.h"

namespace engine {

bool ParseSavedJson(std::string_view text, Json& into, std::string& error) {
    // Tested before parsing, so over-long text never costs a tree; exactly 65536 bytes still
    // passes.
    if (text.size() > kMaxSavedJsonBytes) {
        error =
            fmt::format("{} bytes, more than a saved value may hold ({})", text.size(), kMaxSavedJsonBytes);
        return false;
    }
    const JsonParseResult result = ParseJson(text, into);
    if (result.tooDeep) {
        // The way down may be as long as the value itself.
        constexpr std::size_t kShownPointer = 2 * kPreviewBytes;
        const std::string& pointer = *result.tooDeep;
        // A pointer grows with every level and key length, so a long one is cut and marked with
        // "...".
        error = TooDeepMessage(pointer.size() <= kShownPointer ? pointer
                                                               : pointer.substr(0, kShownPointer) + "...");
        return false;
    }
    if (!result.parseError.empty()) {
        error = "not JSON: " + TextPreview(text);
        return false;
    }
    return true;
}

}  // namespace engine

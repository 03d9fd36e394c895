#include "engine/assets/SavedJson.h"

#include <fmt/core.h>

#include "engine/assets/JsonNesting.h"
#include "engine/core/TextPreview.h"

namespace engine {

std::optional<Json> ParseSavedJson(std::string_view text, std::string& error) {
    if (text.size() > kMaxSavedJsonBytes) {
        error =
            fmt::format("{} bytes, more than a saved value may hold ({})", text.size(), kMaxSavedJsonBytes);
        return std::nullopt;
    }
    if (const auto tooDeep = FindTooDeepNesting(text)) {
        // The way down may be as long as the value itself.
        constexpr std::size_t kShownPointer = 2 * kPreviewBytes;
        error = TooDeepMessage(tooDeep->size() <= kShownPointer ? *tooDeep
                                                                : tooDeep->substr(0, kShownPointer) + "...");
        return std::nullopt;
    }
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        error = "not JSON: " + TextPreview(text);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace engine

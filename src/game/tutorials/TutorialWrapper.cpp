/*
 * Writes completed tutorial kinds as numbers in a JSON object and reads them back through a row of
 * checks. Text that does not parse or has the wrong shape ends the read with an empty list, while
 * a bad entry costs only itself. Both directions rest on the numeric values of TutorialType, so
 * renumbering a kind changes what existing saves mean.
 */
#include "src/game/tutorials/TutorialWrapper.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/SavedJson.h"
#include "engine/core/TextPreview.h"

namespace Brimvale {

std::string TutorialWrapper::ToJson() const {
    nlohmann::json values = nlohmann::json::array();
    for (TutorialType type : CompletedTutorials) values.push_back(static_cast<std::int32_t>(type));
    // The inner pair starts with a string, so nlohmann::json builds an object rather than an
    // array. An empty list still gives a valid value with an empty array.
    return nlohmann::json{{"CompletedTutorials", std::move(values)}}.dump();
}

TutorialWrapper TutorialWrapper::FromJson(std::string_view text, std::vector<std::string>& problems) {
    TutorialWrapper wrapper;
    std::string error;
    engine::Json parsed;
    if (!engine::ParseSavedJson(text, parsed, error)) {
        problems.push_back(error);
        return wrapper;
    }
    if (!parsed.is_object() || !parsed.contains("CompletedTutorials")) {
        problems.push_back("no /CompletedTutorials member");
        return wrapper;
    }
    const engine::Json& list = parsed["CompletedTutorials"];
    if (!list.is_array()) {
        problems.push_back("/CompletedTutorials is not an array");
        return wrapper;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Json& entry = list[i];
        // An entry may be anything up to the whole value's size: quoted short.
        const std::string where = "/CompletedTutorials/" + std::to_string(i);
        std::string shown = entry.dump();
        if (shown.size() > engine::kPreviewBytes) shown = engine::TextPreview(shown);
        // Stricter than a test for any number: 10 passes, while 10.0 and a quoted "10" are
        // reported.
        if (!entry.is_number_integer()) {
            problems.push_back(where + ": " + shown + " is not a whole number");
            continue;
        }
        // Read as 64 bits, so a number beyond the 32 bits ToJson writes is not cut down to a known
        // kind before the lookup.
        const std::optional<TutorialType> type = TutorialTypeFromValue(entry.get<std::int64_t>());
        if (!type) {
            problems.push_back(where + ": " + shown + " is no tutorial");
            continue;
        }
        // For [10,20,10] the third entry is reported at /CompletedTutorials/2 and the result is
        // 10, 20.
        if (std::ranges::find(wrapper.CompletedTutorials, *type) != wrapper.CompletedTutorials.end()) {
            problems.push_back(where + ": " + shown + " is listed twice");
            continue;
        }
        wrapper.CompletedTutorials.push_back(*type);
    }
    return wrapper;
}

}  // namespace Brimvale

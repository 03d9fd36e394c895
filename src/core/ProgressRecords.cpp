/*
 * Turns the two progress records into JSON objects and back. Both readers get their array through
 * ListOf, then check it entry by entry, add a line to problems for each entry refused, and return
 * what was readable. They differ in what a refused entry leaves: stars are found by position, so a
 * 0 takes its place, while a decoration is skipped.
 */
#include "src/core/ProgressRecords.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/assets/SavedJson.h"
#include "engine/core/TextPreview.h"

namespace Brimvale {
namespace {

// The record's list, or null with the reason in problems.
const engine::Json* ListOf(std::string_view text, const char* member, engine::Json& parsed,
                           std::vector<std::string>& problems) {
    std::string error;
    if (!engine::ParseSavedJson(text, parsed, error)) {
        problems.push_back(error);
        return nullptr;
    }
    if (!parsed.is_object() || !parsed.contains(member)) {
        problems.push_back(fmt::format("no /{} member", member));
        return nullptr;
    }
    const engine::Json& list = parsed[member];
    if (!list.is_array()) {
        problems.push_back(fmt::format("/{} is not an array", member));
        return nullptr;
    }
    // Points into parsed, so the caller must keep that object alive while it walks the list.
    return &list;
}

}  // namespace

std::string LevelStarsRecord::ToJson() const {
    return nlohmann::json{{"LevelStars", LevelStars}}.dump();
}

LevelStarsRecord LevelStarsRecord::FromJson(std::string_view text, std::vector<std::string>& problems) {
    LevelStarsRecord record;
    engine::Json parsed;
    const engine::Json* list = ListOf(text, "LevelStars", parsed, problems);
    if (!list) return record;
    record.LevelStars.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::Json& entry = (*list)[i];
        // The type test comes first: get would throw on a string and turn 2.5 into 2. The range is
        // checked at 64 bits, before the cast to int could fold a huge number into a plausible
        // one.
        const bool count = entry.is_number_integer() && entry.get<std::int64_t>() >= 0 &&
                           entry.get<std::int64_t>() <= kMostStarsPerLevel;
        if (!count)
            problems.push_back(
                fmt::format("/LevelStars/{}: {} is no count of stars (0 to {}); counted as none", i,
                            engine::TextPreview(entry.dump()), kMostStarsPerLevel));
        // [3,9,2] reads as [3,0,2]; leaving the 9 out would give level 2's stars to level 1.
        record.LevelStars.push_back(count ? static_cast<int>(entry.get<std::int64_t>()) : 0);
    }
    return record;
}

std::string DecorationsRecord::ToJson() const {
    return nlohmann::json{{"Decorations", Decorations}}.dump();
}

DecorationsRecord DecorationsRecord::FromJson(std::string_view text, std::vector<std::string>& problems) {
    DecorationsRecord record;
    engine::Json parsed;
    const engine::Json* list = ListOf(text, "Decorations", parsed, problems);
    if (!list) return record;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::Json& entry = (*list)[i];
        const std::string where = fmt::format("/Decorations/{}", i);
        // is_string must stand first, since get_ref throws on a value of another type.
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty() ||
            entry.get_ref<const std::string&>().size() > kMaxIdBytes) {
            problems.push_back(where + ": " + engine::TextPreview(entry.dump()) + " is no decoration id");
            continue;
        }
        const std::string& id = entry.get_ref<const std::string&>();
        // The first occurrence stays, which keeps the order: a, b, a reads as a, b.
        if (std::ranges::find(record.Decorations, id) != record.Decorations.end()) {
            problems.push_back(where + ": " + engine::TextPreview(id) + " is listed twice");
            continue;
        }
        record.Decorations.push_back(id);
    }
    return record;
}

}  // namespace Brimvale

#include "src/core/ProgressRecords.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Brimvale {
namespace {

// What a saved value may be: far beyond what the game writes, and nested no deeper than its
// records go, so a hostile value is refused before a tree is built.
constexpr std::size_t kMaxValueBytes = 64 * 1024;
constexpr int kMaxNesting = 256;
constexpr std::size_t kQuotedBytes = 40;

std::string Quoted(std::string_view text) {
    if (text.size() <= kQuotedBytes) return fmt::format("'{}'", text);
    return fmt::format("'{}...' ({} bytes)", text.substr(0, kQuotedBytes), text.size());
}

bool NestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The record's list, or null with the reason in problems.
const nlohmann::json* ListOf(std::string_view text, const char* member, nlohmann::json& parsed,
                             std::vector<std::string>& problems) {
    if (text.size() > kMaxValueBytes) {
        problems.push_back(fmt::format("{} bytes, more than a saved value may hold", text.size()));
        return nullptr;
    }
    if (NestedTooDeep(text)) {
        problems.push_back(fmt::format("nested deeper than {} levels", kMaxNesting));
        return nullptr;
    }
    parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        problems.push_back("not JSON: " + Quoted(text));
        return nullptr;
    }
    if (!parsed.is_object() || !parsed.contains(member)) {
        problems.push_back(fmt::format("no /{} member", member));
        return nullptr;
    }
    const nlohmann::json& list = parsed[member];
    if (!list.is_array()) {
        problems.push_back(fmt::format("/{} is not an array", member));
        return nullptr;
    }
    return &list;
}

}  // namespace

std::string LevelStarsRecord::ToJson() const {
    return nlohmann::json{{"LevelStars", LevelStars}}.dump();
}

LevelStarsRecord LevelStarsRecord::FromJson(std::string_view text, std::vector<std::string>& problems) {
    LevelStarsRecord record;
    nlohmann::json parsed;
    const nlohmann::json* list = ListOf(text, "LevelStars", parsed, problems);
    if (!list) return record;
    record.LevelStars.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const bool count = entry.is_number_integer() && entry.get<std::int64_t>() >= 0 &&
                           entry.get<std::int64_t>() <= kMostStarsPerLevel;
        if (!count)
            problems.push_back(
                fmt::format("/LevelStars/{}: {} is no count of stars (0 to {}); counted as none", i,
                            Quoted(entry.dump()), kMostStarsPerLevel));
        record.LevelStars.push_back(count ? static_cast<int>(entry.get<std::int64_t>()) : 0);
    }
    return record;
}

std::string DecorationsRecord::ToJson() const {
    return nlohmann::json{{"Decorations", Decorations}}.dump();
}

DecorationsRecord DecorationsRecord::FromJson(std::string_view text, std::vector<std::string>& problems) {
    DecorationsRecord record;
    nlohmann::json parsed;
    const nlohmann::json* list = ListOf(text, "Decorations", parsed, problems);
    if (!list) return record;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = fmt::format("/Decorations/{}", i);
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty() ||
            entry.get_ref<const std::string&>().size() > kMaxIdBytes) {
            problems.push_back(where + ": " + Quoted(entry.dump()) + " is no decoration id");
            continue;
        }
        const std::string& id = entry.get_ref<const std::string&>();
        if (std::ranges::find(record.Decorations, id) != record.Decorations.end()) {
            problems.push_back(where + ": " + Quoted(id) + " is listed twice");
            continue;
        }
        record.Decorations.push_back(id);
    }
    return record;
}

}  // namespace Brimvale

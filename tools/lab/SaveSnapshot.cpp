/*
 * Holds a save as a sorted map of keys to integers, reals and text, and moves it between a live
 * store, JSON text and a fresh store. Capture and FromJson reject any other kind of value, so the
 * writers need no branch for one. The typed getters share one lookup and leave conversion to the
 * engine's readers.
 */
#include "tools/lab/SaveSnapshot.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/store/PersistentStore.h"

namespace Brimvale {
namespace {

// The map's transparent comparison allows a lookup by string_view without building a string. The
// pointer refers into the map and is valid while that entry exists.
const engine::StoredValue* Find(const std::map<std::string, engine::StoredValue, std::less<>>& values,
                                std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace

// Fails loudly on an unexpected type, since silently dropping a key would make the copied save
// differ from the real one.
SaveSnapshot SaveSnapshot::Capture(const engine::PersistentStore& store) {
    SaveSnapshot snapshot;
    for (const auto& [key, value] : store.Values()) {
        if (!std::holds_alternative<std::int64_t>(value) && !std::holds_alternative<double>(value) &&
            !std::holds_alternative<std::string>(value))
            throw std::runtime_error("save key \"" + key + "\" holds " + engine::DescribeStoredValue(value) +
                                     ", which the game never writes");
        snapshot._values.emplace(key, value);
    }
    return snapshot;
}

SaveSnapshot SaveSnapshot::FromJson(std::string_view text) {
    // With exceptions turned off, bad syntax comes back as a discarded value, which the next check
    // turns into this class's own error.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("a save snapshot is not JSON");
    if (!json.is_object()) throw std::runtime_error("a save snapshot is a JSON object of keys and values");
    SaveSnapshot snapshot;
    for (const auto& [key, value] : json.items()) {
        // Integers must fit an int because WriteInto narrows them to one. 3000000000 fails here,
        // is not a float either, and ends in the throw below.
        if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max())
            snapshot._values.emplace(key, value.get<std::int64_t>());
        else if (value.is_number_float())
            snapshot._values.emplace(key, value.get<double>());
        else if (value.is_string())
            snapshot._values.emplace(key, value.get<std::string>());
        else
            throw std::runtime_error("a save snapshot's \"" + key + "\" is not an int, a float or text");
    }
    return snapshot;
}

// Sets only the keys it holds and removes none, so the store should be empty if it is to match the
// snapshot exactly.
void SaveSnapshot::WriteInto(engine::PersistentStore& store) const {
    for (const auto& [key, value] : _values) {
        if (const auto* whole = std::get_if<std::int64_t>(&value))
            store.SetInt(key, static_cast<int>(*whole));
        else if (const auto* real = std::get_if<double>(&value))
            store.SetFloat(key, static_cast<float>(*real));
        else if (const auto* text = std::get_if<std::string>(&value))
            store.SetString(key, *text);
    }
}

// Integers and reals stay distinct in the text: a real 100 is written as 100.0, which FromJson
// reads back as a real.
std::string SaveSnapshot::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        if (const auto* whole = std::get_if<std::int64_t>(&value))
            json[key] = *whole;
        else if (const auto* real = std::get_if<double>(&value))
            json[key] = *real;
        else if (const auto* text = std::get_if<std::string>(&value))
            json[key] = *text;
    }
    return json.dump();
}

// An empty result can mean a missing key or a value the engine's reader gives no float for; the
// two getters below work the same way.
std::optional<float> SaveSnapshot::Float(std::string_view key) const {
    const engine::StoredValue* value = Find(_values, key);
    return value ? engine::ReadFloat(*value) : std::nullopt;
}

std::optional<int> SaveSnapshot::Int(std::string_view key) const {
    const engine::StoredValue* value = Find(_values, key);
    return value ? engine::ReadInt(*value) : std::nullopt;
}

std::optional<std::string> SaveSnapshot::String(std::string_view key) const {
    const engine::StoredValue* value = Find(_values, key);
    return value ? engine::ReadString(*value) : std::nullopt;
}

}  // namespace Brimvale

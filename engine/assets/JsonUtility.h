#pragma once
// JsonUtility: described records to and from JSON text, for saved records such as
//   {"placedPowerUps":[{"type":2,"level":1,"cell":4}]}
// (a wrapper record whose single member is a list of records). Output is compact (no spaces),
// fields come in declaration order, enums as integers, floats in their shortest round-trip
// form. Reading overwrites only the fields the JSON names and ignores fields the type does
// not have, so older and newer saves still read. Asset references read by id only when an
// asset database (or any ContentLookup) is given. Types describe their fields with a static
// Describe (engine/assets/Fields.h). The text is read as every saved value is (SavedJson): too
// long or too deeply nested, it is refused whole.

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/assets/SavedJson.h"

namespace engine {

template <Describable T>
std::string ToJson(const T& value, bool pretty = false) {
    return pretty ? WriteRecord(value).dump(4) : WriteRecord(value).dump();
}

// False, with the reason in `error` ("<pointer>: <what>" or the parse fault), when the text is
// not JSON or a value has the wrong kind; fields read before the fault keep their new values.
template <Describable T>
bool FromJsonOverwrite(std::string_view json, T& into, std::string* error = nullptr,
                       const ContentLookup* lookup = nullptr) {
    std::string why;
    Json parsed;
    if (!ParseSavedJson(json, parsed, why)) {
        if (error) *error = why;
        return false;
    }
    ReadContext context({}, lookup);
    context.SetUnknownFieldsAreErrors(false);
    ReadRecord(parsed, into, context);
    if (context.Errors().empty()) return true;
    if (error) *error = context.Errors().front().pointer + ": " + context.Errors().front().message;
    return false;
}

// A fresh T read from the text; empty when FromJsonOverwrite would fail.
template <Describable T>
std::optional<T> FromJson(std::string_view json, std::string* error = nullptr,
                          const ContentLookup* lookup = nullptr) {
    T value{};
    if (!FromJsonOverwrite(json, value, error, lookup)) return std::nullopt;
    return value;
}

}  // namespace engine

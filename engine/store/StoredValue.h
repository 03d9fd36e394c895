#pragma once
// StoredValue: one value as the save file holds it, whatever wrote it (this game, an older
// version, another program, a hand edit), and the rules for reading it as the type the game
// asks for. A value of a compatible type converts (an int read as a float, a whole real read
// as an int); anything that cannot be a value of the asked type reads as nothing, so no bad
// value ever reaches a conversion whose result is undefined. Needs nothing beyond the
// standard library.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct StoredBlob {
    std::vector<unsigned char> bytes;
    friend bool operator==(const StoredBlob&, const StoredBlob&) = default;
};

// A row whose kind no version of the game writes: whatever it holds, it is no value of any type.
struct StoredUnknownKind {
    std::int64_t kind = 0;
    friend bool operator==(const StoredUnknownKind&, const StoredUnknownKind&) = default;
};

// monostate is SQL NULL. A float this game saved is a double here; a NaN it saved is a NaN.
using StoredValue =
    std::variant<std::monostate, std::int64_t, double, std::string, StoredBlob, StoredUnknownKind>;

// The value as an int, or nothing when it is not a whole number within int's range.
std::optional<int> ReadInt(const StoredValue& value);
// The value as a float, or nothing when it is not a number or lies beyond float's range.
// NaN and the infinities are floats and read as themselves; callers with a narrower idea of
// a valid value check it themselves.
std::optional<float> ReadFloat(const StoredValue& value);
// The value as text, or nothing when it is not text.
std::optional<std::string> ReadString(const StoredValue& value);

// For messages: "the whole number 12", "the number 2.5", "text 'abc'", "a blob of 3 bytes",
// "NULL", "a value of unknown kind 99". Long text is cut short.
std::string DescribeStoredValue(const StoredValue& value);

}  // namespace engine

#pragma once
// SavedJson: the one way a JSON value kept in the save (the board, the finished tutorials, any
// later record) is parsed. The save can come from anywhere — a hand edit, another program, a
// damaged disk — so before a tree is built the text is held to the bounds of what the game
// writes: at most kMaxSavedJsonBytes, nested at most kMaxJsonNesting levels. Anything else is
// refused whole, with a reason that quotes no more than a short prefix of it. Needs nlohmann_json.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace engine {

// A thousand times what the game ever writes under one key.
inline constexpr std::size_t kMaxSavedJsonBytes = 64 * 1024;

// The value, or nothing with the reason in error: "1048576 bytes, more than a saved value may
// hold (65536)", "nested deeper than 256 levels at /0/0", "not JSON: '{\"a\":...' (70 bytes)".
std::optional<Json> ParseSavedJson(std::string_view text, std::string& error);

}  // namespace engine

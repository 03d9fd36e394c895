#pragma once
// SavedJson: the one way a JSON value kept in the save (the board, the finished tutorials, any
// later record) is parsed. The save can come from anywhere — a hand edit, another program, a
// damaged disk — so before a tree is built the text is held to the bounds of what the game
// writes: at most kMaxSavedJsonBytes, nested at most kMaxJsonNesting levels. Anything else is
// refused whole, with a reason that quotes no more than a short prefix of it. Needs nlohmann_json
// (its forward header here; code that walks the tree includes <nlohmann/json.hpp>).

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/assets/ReadContext.h"

namespace engine {

// A thousand times what the game ever writes under one key.
inline constexpr std::size_t kMaxSavedJsonBytes = 64 * 1024;

// Parses the text into `into`; false, with the reason in error and `into` left null, for "1048576
// bytes, more than a saved value may hold (65536)", "nested deeper than 256 levels at /0/0",
// "not JSON: '{\"a\":...' (70 bytes)".
bool ParseSavedJson(std::string_view text, Json& into, std::string& error);

}  // namespace engine

#pragma once
// JsonNesting: a bound on how deeply JSON text may nest before anything builds a tree of it.
// Content, replays and saved records come from files anyone can edit; a document nested
// thousands of levels deep would exhaust the stack of the code that walks the tree. The check
// streams the text without building anything, so any depth is safe to check. Needs nlohmann_json.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Far beyond anything the game writes or reads (its deepest content nests about twenty levels).
inline constexpr int kMaxJsonNesting = 256;

// The JSON pointer of the first array or object that opens deeper than maxNesting levels
// ("/objects/0/children/0/..."), or nothing when the text nests no deeper. Text that is not
// JSON is no concern here: the parse that follows reports it.
std::optional<std::string> FindTooDeepNesting(std::string_view text, int maxNesting = kMaxJsonNesting);

// The JSON pointer of the value at which text stops being JSON ("/fields/price" for a number
// beyond a double's range there), "" when that is the top level; for messages that have no
// place of their own.
std::string PointerAtFault(std::string_view text);

// "nested deeper than 256 levels at /a/0/b"; for the messages of every reader.
std::string TooDeepMessage(const std::string& pointer, int maxNesting = kMaxJsonNesting);

}  // namespace engine

#pragma once
// JsonNesting: JSON text parsed into a tree with a bound on how deeply it may nest. Content,
// replays and saved records come from files anyone can edit; a document nested thousands of
// levels deep would exhaust the stack of the code that walks the tree. The parse checks the
// depth as it builds, in the same single pass, and stops at the first array or object that
// opens too deep, so any depth is safe to parse. Needs nlohmann_json.

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/ReadContext.h"

namespace engine {

// Far beyond anything the game writes or reads (its deepest content nests about twenty levels).
inline constexpr int kMaxJsonNesting = 256;

struct JsonParseResult {
    // The JSON pointer of the first array or object that opened deeper than the bound
    // ("/objects/0/children/0/..."); empty when the text nests no deeper.
    std::optional<std::string> tooDeep;
    // nlohmann's message for text that is not JSON ("[json.exception.parse_error.101] parse
    // error at line 1, column 2: ..."); empty when it is.
    std::string parseError;
    // The JSON pointer of the value the parse stopped at, for a fault whose message names no
    // line and column: a number beyond a double ("[json.exception.out_of_range.406] number
    // overflow parsing '1e400'"); "" at the top level.
    std::string parseErrorAt;

    bool Ok() const { return !tooDeep && parseError.empty(); }
};

// Parses the whole text into `into`, which holds the tree when the result is Ok and is left
// null otherwise. Whichever fault comes first in the text is the one reported.
JsonParseResult ParseJson(std::string_view text, Json& into, int maxNesting = kMaxJsonNesting);

// "nested deeper than 256 levels at /a/0/b"; for the messages of every reader.
std::string TooDeepMessage(const std::string& pointer, int maxNesting = kMaxJsonNesting);

}  // namespace engine

#pragma once
// TextPreview: a piece of outside text (a saved value, a line of a file) as a message may quote
// it — whole when short, else its first bytes and its size — so that one hostile value never
// turns a warning into megabytes of log. Needs only the standard library and fmt.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kPreviewBytes = 40;

// "'abc'", or "'abcdefgh...' (100000 bytes)" past maxBytes.
std::string TextPreview(std::string_view text, std::size_t maxBytes = kPreviewBytes);

}  // namespace engine

#pragma once
// Utf8: counting and cutting UTF-8 text by code point, so that a typed-out label reveals
// "☕" as one character rather than three bytes. A byte that does not start a well-formed
// sequence counts as one character of its own, so broken text still counts and cuts
// without reading past its end.

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// The number of code points in text.
int CountCodePoints(std::string_view text);
// The number of bytes that the first count code points of text take (all of it when it
// has fewer).
std::size_t PrefixBytes(std::string_view text, int count);

}  // namespace engine::utf8

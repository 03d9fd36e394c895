/*
 * Steps through UTF-8 text one sequence at a time; counting and cutting share SequenceLength, so
 * they agree on where characters end, even in malformed text.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// Bytes of the sequence starting at text[at]; 1 for a byte that starts no valid sequence.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if ((lead & 0xE0u) == 0xC0u)
        length = 2;
    else if ((lead & 0xF0u) == 0xE0u)
        length = 3;
    else if ((lead & 0xF8u) == 0xF0u)
        length = 4;
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // counts byte by byte.
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    return length;
}

}  // namespace

int CountCodePoints(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += SequenceLength(text, at)) ++count;
    return count;
}

std::size_t PrefixBytes(std::string_view text, int count) {
    std::size_t at = 0;
    // A count of zero or less gives 0.
    for (int i = 0; i < count && at < text.size(); ++i) at += SequenceLength(text, at);
    return at;
}

}  // namespace engine::utf8

#pragma once
// RichText: splits a label's source into spans of one style, reading the tags the game's
// labels use:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=#RGBA> <color=red> … </color>
//   <b> … </b>   <i> … </i>   <size=N> or <size=N%> … </size>   <br>   <sprite=N>
// Tag names are case-insensitive and values may be quoted. Tags nest; a closing tag ends
// the innermost open one of its kind and a stray closing tag is dropped. Anything between
// '<' and '>' that is not one of these tags, or has a value that does not parse, is shown
// as it is written, so a typo shows up on screen instead of silently eating text.
// Each span knows how many characters (code points) it shows; a sprite is one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct RichTextSize {
    float value = 0.0f;
    bool percent = false;  // of the label's font size, rather than in canvas units

    friend bool operator==(const RichTextSize&, const RichTextSize&) = default;
};

struct RichTextSpan {
    std::string text;  // empty for a sprite
    bool isSprite = false;
    int spriteIndex = -1;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
    bool italic = false;
    std::optional<RichTextSize> size;  // none: the label's font size
    int characterCount = 0;
};

class RichText {
public:
    // Adjacent text of the same style comes back as one span.
    static std::vector<RichTextSpan> Parse(std::string_view source);
    // The whole source as one plain span, for labels with rich text turned off.
    static std::vector<RichTextSpan> Plain(std::string_view source);
};

}  // namespace engine

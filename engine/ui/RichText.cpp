/*
 * Turns marked-up text into a flat list of styled spans. At each '<' the parser tries to read a
 * tag and apply it; a tag that changes style affects the spans that follow, while a sprite becomes
 * a span of its own. Whatever cannot be read or applied stays in the output as ordinary text, so
 * malformed markup is shown instead of lost. Neighbouring text of equal style is merged, and
 * characters are counted once the spans are complete.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

struct Tag {
    std::string name;  // lower case, with a leading '/' for a closing tag
    // A view into the source text, valid only as long as that is. Empty both when there is no '='
    // and when nothing follows it.
    std::string_view value;
    std::size_t length = 0;  // bytes from '<' to '>' inclusive
};

// The casts matter because std::isspace is undefined for negative char values, which bytes of
// UTF-8 text can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    // The length check stops a lone quote from serving as both its own opener and closer.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// The tag starting at source[at] ('<'), if the '>' closing it comes before any other '<'.
std::optional<Tag> ReadTag(std::string_view source, std::size_t at) {
    // Stopping at another '<' keeps a stray one harmless: in "a < b <i>" the first is text and <i>
    // is still read.
    const std::size_t close = source.find_first_of("<>", at + 1);
    if (close == std::string_view::npos || source[close] != '>') return std::nullopt;
    const std::string_view body = source.substr(at + 1, close - at - 1);
    const std::size_t equals = body.find('=');
    Tag tag;
    // Without an '=', equals is npos and substr takes the whole body as the name.
    for (char c : Trim(body.substr(0, equals)))
        tag.name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (equals != std::string_view::npos) tag.value = Unquote(Trim(body.substr(equals + 1)));
    tag.length = close - at + 1;
    // "<>" and "<=5>" have no name and remain text.
    if (tag.name.empty()) return std::nullopt;
    return tag;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
    // Short forms repeat each digit: #F80 is #FF8800.
    const bool shortForm = hex.size() == 3 || hex.size() == 4;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so the 3 and 6 digit forms are opaque.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    const std::size_t count = shortForm ? hex.size() : hex.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        int value = 0;
        if (shortForm) {
            const auto d = HexDigit(hex[i]);
            if (!d) return std::nullopt;
            // Times 17 repeats the digit: 8 gives 136, which is 0x88, and F gives 255.
            value = *d * 17;
        } else {
            const auto hi = HexDigit(hex[2 * i]);
            const auto lo = HexDigit(hex[2 * i + 1]);
            if (!hi || !lo) return std::nullopt;
            value = *hi * 16 + *lo;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Rgba(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') return ParseHexColor(value.substr(1));
    struct Named {
        std::string_view name;
        std::uint32_t rrggbbaa;
    };
    static constexpr std::array<Named, 8> kNames{{{"black", 0x000000FFu},
                                                  {"blue", 0x0000FFFFu},
                                                  {"green", 0x00FF00FFu},
                                                  {"orange", 0xFF8000FFu},
                                                  {"purple", 0xA020F0FFu},
                                                  {"red", 0xFF0000FFu},
                                                  {"white", 0xFFFFFFFFu},
                                                  {"yellow", 0xFFFF00FFu}}};
    // Only tag names are lower-cased, not values, so "red" matches and "Red" does not.
    for (const Named& n : kNames)
        if (n.name == value) return FromHex(n.rrggbbaa);
    return std::nullopt;
}

std::optional<RichTextSize> ParseSize(std::string_view value) {
    RichTextSize size;
    if (!value.empty() && value.back() == '%') {
        size.percent = true;
        value.remove_suffix(1);
    }
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size.value);
    // from_chars stops quietly at the first character it cannot use, so the end check is what
    // rejects "12px". "50%" has already lost its sign here and parses as 50 with percent set.
    if (error != std::errc{} || end != value.data() + value.size() || value.empty() || size.value <= 0.0f)
        return std::nullopt;
    return size;
}

std::optional<int> ParseSpriteIndex(std::string_view value) {
    int index = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    // "-1" is a well-formed int, so the sign needs its own test; 0 is a valid index.
    if (error != std::errc{} || end != value.data() + value.size() || value.empty() || index < 0)
        return std::nullopt;
    return index;
}

// Holds the open styles while walking the source once. Run moves the spans out and leaves the
// style state as it was, so each parse needs a new Parser.
class Parser {
public:
    std::vector<RichTextSpan> Run(std::string_view source) {
        std::size_t at = 0;
        while (at < source.size()) {
            if (source[at] == '<') {
                if (const auto tag = ReadTag(source, at); tag && Apply(*tag)) {
                    at += tag->length;
                    continue;
                }
            }
            // Going byte by byte cannot split a UTF-8 character between spans, because '<' never
            // occurs inside a multi-byte sequence and style changes only at tags.
            AppendText(source.substr(at, 1));
            ++at;
        }
        // Counting waits until here because a span under construction may end partway through a
        // character.
        for (RichTextSpan& span : _spans)
            if (!span.isSprite) span.characterCount = utf8::CountCodePoints(span.text);
        return std::move(_spans);
    }

private:
    // Whether the tag was one of ours and has been applied.
    bool Apply(const Tag& tag) {
        const bool noValue = tag.value.empty();
        if (tag.name == "color") {
            const auto color = ParseColor(tag.value);
            // Failing before any state changes lets Run emit the '<' as text and carry on with the
            // next byte.
            if (!color) return false;
            _colors.push_back(*color);
        } else if (tag.name == "size") {
            const auto size = ParseSize(tag.value);
            if (!size) return false;
            _sizes.push_back(*size);
        } else if (tag.name == "sprite") {
            const auto index = ParseSpriteIndex(tag.value);
            if (!index) return false;
            // A sprite takes the style open around it and counts as one character.
            RichTextSpan sprite = Styled();
            sprite.isSprite = true;
            sprite.spriteIndex = *index;
            sprite.characterCount = 1;
            _spans.push_back(std::move(sprite));
        } else if (tag.name == "b" && noValue) {
            ++_bold;
        } else if (tag.name == "i" && noValue) {
            ++_italic;
        } else if (tag.name == "br" && noValue) {
            // The line break is ordinary text, so it joins the current span.
            AppendText("\n");
        } else if (tag.name == "/color" && noValue) {
            // A closing tag with nothing open is still consumed, so it neither shows nor disturbs
            // the style.
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag.name == "/size" && noValue) {
            if (!_sizes.empty()) _sizes.pop_back();
        } else if (tag.name == "/b" && noValue) {
            if (_bold > 0) --_bold;
        } else if (tag.name == "/i" && noValue) {
            if (_italic > 0) --_italic;
        } else {
            return false;
        }
        return true;
    }

    // The innermost colour and size win, and closing one brings back the one around it. Bold and
    // italic are depths: in "<b><b>x</b>y</b>" the y is still bold.
    RichTextSpan Styled() const {
        RichTextSpan span;
        if (!_colors.empty()) span.color = _colors.back();
        if (!_sizes.empty()) span.size = _sizes.back();
        span.bold = _bold > 0;
        span.italic = _italic > 0;
        return span;
    }

    void AppendText(std::string_view text) {
        RichTextSpan style = Styled();
        if (!_spans.empty()) {
            RichTextSpan& last = _spans.back();
            // Comparing styles, not tags, means "a<b></b>c" gives one span. Text after a sprite
            // always starts a new one.
            if (!last.isSprite && last.color == style.color && last.size == style.size &&
                last.bold == style.bold && last.italic == style.italic) {
                last.text += text;
                return;
            }
        }
        style.text = text;
        _spans.push_back(std::move(style));
    }

    std::vector<RichTextSpan> _spans;
    std::vector<Color> _colors;
    std::vector<RichTextSize> _sizes;
    int _bold = 0;
    int _italic = 0;
};

}  // namespace

std::vector<RichTextSpan> RichText::Parse(std::string_view source) {
    return Parser().Run(source);
}

std::vector<RichTextSpan> RichText::Plain(std::string_view source) {
    // Empty input gives no spans, just as Parse does.
    if (source.empty()) return {};
    RichTextSpan span;
    span.text = source;
    span.characterCount = utf8::CountCodePoints(source);
    return {std::move(span)};
}

}  // namespace engine

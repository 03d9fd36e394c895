#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

enum class Horizontal { Left, Centre, Right };
enum class Vertical { Top, Middle, Bottom };

Horizontal HorizontalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return Horizontal::Left;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return Horizontal::Right;
        default:
            return Horizontal::Centre;
    }
}

Vertical VerticalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return Vertical::Top;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return Vertical::Bottom;
        default:
            return Vertical::Middle;
    }
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

bool Shows(const TextPiece& p) {
    return p.isSprite || p.text.find_first_not_of(" \t") != std::string::npos;
}

void Grow(FontMetrics& line, const FontMetrics& m) {
    line.ascent = std::max(line.ascent, m.ascent);
    line.descent = std::max(line.descent, m.descent);
    line.lineSkip = std::max(line.lineSkip, m.lineSkip);
}

struct Line {
    std::vector<TextPiece> pieces;  // x from the line's start
    FontMetrics metrics;            // the largest of its styles
    bool wrapped = false;           // begun by wrapping rather than by a break
};

// Lays words, spaces, sprites and breaks into lines. Text is measured as whole strings,
// never as a sum of words: bearings, kerning and rounding make the parts add up to a
// little less than the whole, and pieces placed at summed positions would crowd each
// other. Neighbouring pieces of one font (a colour run inside a sentence) are measured
// together as the "chain" they form, so the next one starts where the font itself would
// put it.
class LineBuilder {
public:
    LineBuilder(float rectWidth, TextMeasure& measure) : _rectWidth(rectWidth), _measure(measure) {}

    std::vector<Line> lines{1};

    void Word(std::size_t run, const TextStyle& style, const std::string& word) {
        const bool continues = InChain(style);
        const float start = continues ? _chainStart : _end;
        const std::string chain = continues ? _chainText + word : word;
        if (HasContent() && _rectWidth > 0.0f && start + _measure.Width(chain, style) > _rectWidth) {
            Wrap();
            Append(run, style, word);
        } else {
            Append(run, style, word);
        }
    }

    void Space(std::size_t run, const TextStyle& style, const std::string& space) {
        // A wrapped line does not start with the space it was wrapped at.
        if (lines.back().pieces.empty() && lines.back().wrapped) return;
        Append(run, style, space);
    }

    void Sprite(std::size_t run, int index, const TextStyle& style) {
        const float advance = style.pixelSize * TextLayout::kSpriteAdvance;
        if (HasContent() && _rectWidth > 0.0f && _end + advance > _rectWidth) Wrap();
        TextPiece piece;
        piece.run = run;
        piece.isSprite = true;
        piece.spriteIndex = index;
        piece.style = style;
        piece.x = _end;
        piece.width = advance;
        Add(std::move(piece));
        _end += advance;
        _chainOpen = false;
    }

    void Break(const TextStyle& style) {
        Grow(lines.back().metrics, _measure.Metrics(style));
        TrimTrailingSpaces();
        NewLine(false);
    }

private:
    bool InChain(const TextStyle& style) const { return _chainOpen && _chainStyle == style; }

    // Adds text after everything on the line: to the last piece when it is of the same
    // run, else as a piece of its own.
    void Append(std::size_t run, const TextStyle& style, const std::string& text) {
        if (!InChain(style)) {
            _chainOpen = true;
            _chainStyle = style;
            _chainStart = _end;
            _chainText.clear();
        }
        _chainText += text;
        const float newEnd = _chainStart + _measure.Width(_chainText, style);
        auto& pieces = lines.back().pieces;
        if (!pieces.empty() && !pieces.back().isSprite && pieces.back().run == run) {
            pieces.back().text += text;
        } else {
            TextPiece piece;
            piece.run = run;
            piece.text = text;
            piece.style = style;
            piece.x = _end;
            Add(std::move(piece));
        }
        pieces.back().width = newEnd - pieces.back().x;
        _end = newEnd;
    }
    bool HasContent() const {
        return std::any_of(lines.back().pieces.begin(), lines.back().pieces.end(), Shows);
    }
    void Add(TextPiece piece) {
        Grow(lines.back().metrics, _measure.Metrics(piece.style));
        lines.back().pieces.push_back(std::move(piece));
    }
    // Only the line's alignment depends on what is trimmed here: the line ends after it.
    void TrimTrailingSpaces() {
        auto& pieces = lines.back().pieces;
        while (!pieces.empty() && !pieces.back().isSprite) {
            TextPiece& last = pieces.back();
            std::size_t keep = last.text.size();
            while (keep > 0 && IsSpace(last.text[keep - 1])) --keep;
            if (keep == last.text.size()) return;
            if (keep == 0) {
                pieces.pop_back();
                continue;
            }
            last.text.resize(keep);
            last.width = _measure.Width(last.text, last.style);
            return;
        }
    }
    void NewLine(bool wrapped) {
        lines.emplace_back();
        lines.back().wrapped = wrapped;
        _end = 0.0f;
        _chainOpen = false;
    }
    void Wrap() {
        TrimTrailingSpaces();
        NewLine(true);
    }

    float _rectWidth;
    TextMeasure& _measure;
    float _end = 0.0f;  // where the next piece of the line starts
    bool _chainOpen = false;
    TextStyle _chainStyle;
    float _chainStart = 0.0f;
    std::string _chainText;
};

}  // namespace

TextBlock TextLayout::Layout(const std::vector<TextRun>& runs, float pixelsPerUnit, float rectWidth,
                             TextAlignment alignment, TextMeasure& measure) {
    auto styleOf = [&](const TextRun& run) {
        return TextStyle{std::max(run.fontSize * pixelsPerUnit, 1.0f), run.bold, run.italic};
    };
    LineBuilder builder(rectWidth, measure);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextStyle style = styleOf(runs[r]);
        if (runs[r].isSprite) {
            builder.Sprite(r, runs[r].spriteIndex, style);
            continue;
        }
        const std::string& text = runs[r].text;
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == '\n') {
                builder.Break(style);
                ++i;
                continue;
            }
            const bool space = IsSpace(text[i]);
            std::size_t j = i;
            while (j < text.size() && text[j] != '\n' && IsSpace(text[j]) == space) ++j;
            if (space)
                builder.Space(r, style, text.substr(i, j - i));
            else
                builder.Word(r, style, text.substr(i, j - i));
            i = j;
        }
    }

    TextBlock block;
    const Horizontal horizontal = HorizontalOf(alignment);
    float top = 0.0f;
    for (Line& line : builder.lines) {
        if (line.metrics.lineSkip <= 0.0f && !runs.empty())
            Grow(line.metrics, measure.Metrics(styleOf(runs.front())));
        // Spaces at the end of a line do not count towards its alignment.
        float content = 0.0f;
        for (const TextPiece& p : line.pieces)
            if (Shows(p)) content = p.x + p.width;
        const float shift = horizontal == Horizontal::Left    ? 0.0f
                            : horizontal == Horizontal::Right ? rectWidth - content
                                                              : (rectWidth - content) * 0.5f;
        const float baseline = top - line.metrics.ascent;
        for (TextPiece& piece : line.pieces) {
            if (!Shows(piece)) continue;
            piece.x += shift;
            piece.baseline = baseline;
            if (piece.isSprite) {
                const float side = piece.style.pixelSize * kSpriteSize;
                const Vector2 centre(piece.x + piece.width * 0.5f,
                                     baseline + piece.style.pixelSize * kSpriteCentreAboveBaseline);
                piece.spriteRect = {centre.x - side * 0.5f, centre.y - side * 0.5f, side, side};
            }
            block.pieces.push_back(std::move(piece));
        }
        top -= line.metrics.lineSkip;
    }
    // The last line ends at its descent, not at the gap below it.
    const FontMetrics& last = builder.lines.back().metrics;
    block.height = -top - last.lineSkip + last.ascent + last.descent;
    return block;
}

float TextLayout::BlockOffset(const TextBlock& block, float rectHeight, TextAlignment alignment) {
    switch (VerticalOf(alignment)) {
        case Vertical::Top:
            return 0.0f;
        case Vertical::Bottom:
            return rectHeight - block.height;
        case Vertical::Middle:
            break;
    }
    return (rectHeight - block.height) * 0.5f;
}

}  // namespace engine

/*
 * Splits runs into words, spaces, breaks and sprites, fills lines with them greedily by measured
 * width, then places each line's pieces. The block's top-left is the origin and y runs up, so
 * baselines go negative from line to line. The horizontal half of the alignment is settled while
 * pieces are placed; the vertical half is left to BlockOffset, which the caller applies once the
 * block's height is known. Nothing is kept between calls.
 */
#include "engine/platform/sdl/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

enum class Horizontal { Left, Centre, Right };
enum class Vertical { Top, Middle, Bottom };

Horizontal HorizontalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft: return Horizontal::Left;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight: return Horizontal::Right;
        default: return Horizontal::Centre;
    }
}

Vertical VerticalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight: return Vertical::Top;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight: return Vertical::Bottom;
        default: return Vertical::Middle;
    }
}

struct Token {
    enum Kind { Word, Space, Break, Sprite } kind;
    std::size_t run;
    std::string text;
    float width = 0.0f;
};

struct Line {
    std::vector<Token> tokens;
    FontMetrics metrics;  // the largest of its styles
};

// Cuts at newlines and wherever blanks start or end, so "ab  c\n" becomes Word "ab", Space of two,
// Word "c", Break. A run's end also ends its token. In UTF-8 text no byte of a longer character
// equals a blank or newline, so characters are not split.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].isSprite) {
            tokens.push_back({Token::Sprite, r, {}});
            continue;
        }
        const std::string& text = runs[r].text;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                tokens.push_back({Token::Break, r, {}});
                ++i;
                continue;
            }
            const bool space = text[i] == ' ' || text[i] == '\t';
            std::size_t j = i;
            while (j < text.size() && text[j] != '\n' && ((text[j] == ' ' || text[j] == '\t') == space)) ++j;
            tokens.push_back({space ? Token::Space : Token::Word, r, text.substr(i, j - i)});
            i = j;
        }
    }
    return tokens;
}

void Grow(FontMetrics& line, const FontMetrics& m) {
    line.ascent = std::max(line.ascent, m.ascent);
    line.descent = std::max(line.descent, m.descent);
    line.lineSkip = std::max(line.lineSkip, m.lineSkip);
}

// Keeps right and centre alignment true to the visible text: tokens of 30, space 5, 20, space 5
// give 55, not 60. Leading spaces do count.
float ContentWidth(const Line& line) {
    float width = 0.0f;
    float pending = 0.0f;  // trailing spaces count only when something follows them
    for (const Token& t : line.tokens) {
        if (t.kind == Token::Space) {
            pending += t.width;
        } else {
            width += pending + t.width;
            pending = 0.0f;
        }
    }
    return width;
}

}  // namespace

TextBlock TextLayout::Layout(const std::vector<TextRun>& runs, float pixelsPerUnit, float rectWidth,
                             TextAlignment alignment, TextMeasure& measure) {
    auto styleOf = [&](std::size_t run) {
        // The floor of one pixel keeps a tiny or zero font size from asking for an empty font.
        return TextStyle{std::max(runs[run].fontSize * pixelsPerUnit, 1.0f), runs[run].bold, runs[run].italic};
    };

    std::vector<Line> lines(1);
    bool lineHasContent = false;
    float x = 0.0f;
    for (Token& token : Tokenize(runs)) {
        const TextStyle style = styleOf(token.run);
        const FontMetrics metrics = measure.Metrics(style);
        if (token.kind == Token::Break) {
            // The break lends its style's metrics to the line it ends, so a blank line between two
            // newlines still has a height.
            Grow(lines.back().metrics, metrics);
            lines.emplace_back();
            lineHasContent = false;
            x = 0.0f;
            continue;
        }
        token.width = token.kind == Token::Sprite ? style.pixelSize * kSpriteAdvance : measure.Width(token.text, style);
        // Spaces never cause a wrap, and neither does the first word or sprite of a line: one
        // wider than the rect stays there and sticks out, where wrapping it would only leave an
        // empty line behind. Since tokens end with their run, a style change inside a word is also
        // a place to wrap.
        if (token.kind != Token::Space && lineHasContent && rectWidth > 0.0f && x + token.width > rectWidth) {
            while (!lines.back().tokens.empty() && lines.back().tokens.back().kind == Token::Space)
                lines.back().tokens.pop_back();
            lines.emplace_back();
            lineHasContent = false;
            x = 0.0f;
        }
        // A wrapped line does not start with the space it was wrapped at.
        if (token.kind == Token::Space && !lineHasContent && lines.size() > 1 && lines.back().tokens.empty()) continue;
        Grow(lines.back().metrics, metrics);
        x += token.width;
        lineHasContent = lineHasContent || token.kind != Token::Space;
        lines.back().tokens.push_back(std::move(token));
    }

    TextBlock block;
    const Horizontal horizontal = HorizontalOf(alignment);
    float top = 0.0f;
    for (Line& line : lines) {
        // A line that got no tokens and no break, such as the one after a final newline, has no
        // metrics yet and borrows those of the first run.
        if (line.metrics.lineSkip <= 0.0f && !runs.empty()) Grow(line.metrics, measure.Metrics(styleOf(0)));
        const float baseline = top - line.metrics.ascent;
        const float content = ContentWidth(line);
        // With a rectWidth of 0 the lines are placed about x = 0 instead: content 80 wide starts
        // at 0, -80 or -40 for left, right or centre. Labels drawn in the world depend on this.
        float penX = horizontal == Horizontal::Left    ? 0.0f
                     : horizontal == Horizontal::Right ? rectWidth - content
                                                       : (rectWidth - content) * 0.5f;
        const std::size_t firstPieceOfLine = block.pieces.size();
        for (const Token& t : line.tokens) {
            const TextStyle style = styleOf(t.run);
            if (t.kind == Token::Sprite) {
                TextPiece piece{t.run, {}, true, runs[t.run].spriteIndex, style, penX, baseline, t.width, {}};
                const float side = style.pixelSize * kSpriteSize;
                const Vector2 centre(penX + t.width * 0.5f, baseline + style.pixelSize * kSpriteCentreAboveBaseline);
                piece.spriteRect = {centre.x - side * 0.5f, centre.y - side * 0.5f, side, side};
                block.pieces.push_back(piece);
            } else if (block.pieces.size() > firstPieceOfLine && !block.pieces.back().isSprite &&
                       block.pieces.back().run == t.run) {
                // Words and spaces of one run on one line join into a single piece, so they are
                // rendered as one string. The check against firstPieceOfLine stops a wrapped run
                // from joining its piece on the line above.
                block.pieces.back().text += t.text;
                block.pieces.back().width += t.width;
            } else {
                block.pieces.push_back({t.run, t.text, false, -1, style, penX, baseline, t.width, {}});
            }
            penX += t.width;
        }
        top -= line.metrics.lineSkip;
    }
    if (!lines.empty()) {
        // The last line ends at its descent, not at the gap below it.
        const FontMetrics& last = lines.back().metrics;
        // Two lines with ascent 10, descent 3 and lineSkip 15 leave top at -30, so the height is
        // 30 - 15 + 10 + 3 = 28.
        block.height = -top - last.lineSkip + last.ascent + last.descent;
    }
    // Spaces at the ends of pieces have nothing to show; drop pieces of only spaces.
    std::erase_if(block.pieces, [](const TextPiece& p) {
        // Dropping these moves nothing, as the pen has already passed over their width.
        return !p.isSprite && p.text.find_first_not_of(" \t") == std::string::npos;
    });
    return block;
}

float TextLayout::BlockOffset(const TextBlock& block, float rectHeight, TextAlignment alignment) {
    switch (VerticalOf(alignment)) {
        case Vertical::Top: return 0.0f;
        case Vertical::Bottom: return rectHeight - block.height;
        case Vertical::Middle: break;
    }
    // This goes negative when the block is taller than the rect, so the text sticks out equally
    // above and below.
    return (rectHeight - block.height) * 0.5f;
}

}  // namespace engine

#pragma once
// TextLayout: places a label's runs (Text::VisibleRuns) in its rect — words wrapped at the
// rect's width, hard breaks at '\n', lines aligned left, centre or right, the block at the
// top, middle or bottom — as pieces the renderer draws one texture each. Inline sprites
// take a square about the size of a capital letter. A word wider than the rect stays on
// its own line rather than being cut. Positions are screen pixels relative to the rect's
// top-left corner (x right, y up, so lines go down to negative y); the font is behind
// TextMeasure, so layout runs without SDL_ttf in tests.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextStyle {
    float pixelSize = 16.0f;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct FontMetrics {
    float ascent = 0.0f;    // baseline to the top of the tallest glyph
    float descent = 0.0f;   // baseline down to the bottom of the lowest glyph (positive)
    float lineSkip = 0.0f;  // baseline to baseline
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Width(std::string_view text, const TextStyle& style) = 0;
    virtual FontMetrics Metrics(const TextStyle& style) = 0;
};

struct TextPiece {
    std::size_t run = 0;  // index into the runs laid out
    std::string text;     // empty for a sprite
    bool isSprite = false;
    int spriteIndex = -1;
    TextStyle style;
    float x = 0.0f;         // left edge
    float baseline = 0.0f;  // below the rect's top: negative
    float width = 0.0f;
    Rect spriteRect;  // for a sprite: the square it is drawn in
};

struct TextBlock {
    std::vector<TextPiece> pieces;
    float height = 0.0f;  // from the first line's top to the last line's bottom
};

class TextLayout {
public:
    // Sprites, in ems of their run's size.
    static constexpr float kSpriteSize = 1.1f;
    static constexpr float kSpriteAdvance = 1.2f;
    static constexpr float kSpriteCentreAboveBaseline = 0.36f;

    // pixelsPerUnit turns the runs' canvas-unit font sizes into pixels. A rect width of 0
    // or less never wraps. Vertical alignment is applied by Place.
    static TextBlock Layout(const std::vector<TextRun>& runs, float pixelsPerUnit, float rectWidth,
                            TextAlignment alignment, TextMeasure& measure);
    // How far below the rect's top the block starts for the alignment (0 for the upper ones).
    static float BlockOffset(const TextBlock& block, float rectHeight, TextAlignment alignment);
};

}  // namespace engine

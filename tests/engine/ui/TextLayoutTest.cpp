#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Every character is 10 px wide at 10 px (scaling with size); ascent 8, descent 2, lines 12 apart.
class FixedMeasure : public TextMeasure {
public:
    float Width(std::string_view text, const TextStyle& style) override {
        return static_cast<float>(utf8::CountCodePoints(text)) * style.pixelSize;
    }
    FontMetrics Metrics(const TextStyle& style) override {
        return {0.8f * style.pixelSize, 0.2f * style.pixelSize, 1.2f * style.pixelSize};
    }
};

TextRun Plain(std::string text, float size = 10.0f) {
    TextRun run;
    run.text = std::move(text);
    run.fontSize = size;
    return run;
}

TextRun Sprite(int index, float size = 10.0f) {
    TextRun run;
    run.isSprite = true;
    run.spriteIndex = index;
    run.fontSize = size;
    return run;
}

std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    float baseline = 1.0f;
    for (const TextPiece& p : block.pieces) {
        if (p.baseline != baseline) lines.emplace_back();
        baseline = p.baseline;
        lines.back() += p.isSprite ? "[" + std::to_string(p.spriteIndex) + "]" : p.text;
    }
    return lines;
}

TEST(TextLayout, WrapsWordsAtTheRectWidthAndBreaksAtNewlines) {
    FixedMeasure measure;
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"tap the coffee machine", 1000, {"tap the coffee machine"}},
        {"tap the coffee machine", 130, {"tap the", "coffee", "machine"}},
        {"tap the coffee machine", 140, {"tap the coffee", "machine"}},  // a word that just fits stays
        {"tap the coffee machine", 0, {"tap the coffee machine"}},       // no width: never wraps
        {"first\nsecond", 1000, {"first", "second"}},
        {"extraordinarily", 50, {"extraordinarily"}},  // too long for any line: kept whole
        {"a  b", 30, {"a", "b"}},                      // the space at a wrap is not carried over
    };
    for (const auto& c : cases) {
        const TextBlock block =
            TextLayout::Layout({Plain(c.text)}, 1.0f, c.width, TextAlignment::UpperLeft, measure);
        std::vector<std::string> lines = Lines(block);
        for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
        EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
    }
}

TEST(TextLayout, AlignsEachLineAndTheBlock) {
    FixedMeasure measure;
    const struct {
        TextAlignment alignment;
        float firstX, secondX, offset;
    } cases[] = {
        // "ab cd" wrapped at 30 px into "ab" and "cd" (20 px each) in a 100 × 100 rect;
        // the block is 12 + 8 + 2 = 22 px tall.
        {TextAlignment::UpperLeft, 0, 0, 0},
        {TextAlignment::MiddleCenter, 5, 5, 39},
        {TextAlignment::LowerRight, 10, 10, 78},
    };
    for (const auto& c : cases) {
        const TextBlock block = TextLayout::Layout({Plain("ab cd")}, 1.0f, 30.0f, c.alignment, measure);
        ASSERT_EQ(block.pieces.size(), 2u);
        EXPECT_FLOAT_EQ(block.height, 22.0f);
        EXPECT_FLOAT_EQ(block.pieces[0].x, c.firstX);
        EXPECT_FLOAT_EQ(block.pieces[1].x, c.secondX);
        EXPECT_FLOAT_EQ(TextLayout::BlockOffset(block, 100.0f, c.alignment), c.offset);
    }
}

TEST(TextLayout, RunsKeepTheirOwnStylesOnOneBaseline) {
    FixedMeasure measure;
    TextRun big = Plain("Big", 20.0f);
    big.bold = true;
    const TextBlock block =
        TextLayout::Layout({Plain("small "), big, Sprite(0)}, 2.0f, 0.0f, TextAlignment::UpperLeft, measure);
    ASSERT_EQ(block.pieces.size(), 3u);
    const TextPiece& small = block.pieces[0];
    const TextPiece& large = block.pieces[1];
    const TextPiece& coin = block.pieces[2];
    // Canvas sizes times two pixels per unit.
    EXPECT_FLOAT_EQ(small.style.pixelSize, 20.0f);
    EXPECT_FLOAT_EQ(large.style.pixelSize, 40.0f);
    EXPECT_TRUE(large.style.bold);
    // The tallest run sets the line: baseline 0.8 × 40 below the top, shared by all.
    EXPECT_FLOAT_EQ(small.baseline, -32.0f);
    EXPECT_FLOAT_EQ(large.baseline, -32.0f);
    EXPECT_FLOAT_EQ(coin.baseline, -32.0f);
    EXPECT_FLOAT_EQ(large.x, 6 * 20.0f);
    EXPECT_FLOAT_EQ(coin.x, 6 * 20.0f + 3 * 40.0f);
    // The sprite is a square about a capital's height, standing on the line.
    EXPECT_TRUE(coin.isSprite);
    EXPECT_EQ(coin.spriteIndex, 0);
    EXPECT_FLOAT_EQ(coin.spriteRect.width, 10.0f * 2.0f * TextLayout::kSpriteSize);
    EXPECT_FLOAT_EQ(coin.spriteRect.height, coin.spriteRect.width);
    EXPECT_LT(coin.spriteRect.y, coin.baseline);
    EXPECT_GT(coin.spriteRect.y + coin.spriteRect.height, coin.baseline + 0.5f * 20.0f);
}

TEST(TextLayout, WordsOfOneRunOnALineDrawAsOnePiece) {
    FixedMeasure measure;
    const TextBlock block =
        TextLayout::Layout({Plain("earned 212 gold")}, 1.0f, 0.0f, TextAlignment::UpperLeft, measure);
    ASSERT_EQ(block.pieces.size(), 1u);
    EXPECT_EQ(block.pieces[0].text, "earned 212 gold");
    EXPECT_FLOAT_EQ(block.pieces[0].width, 150.0f);
}

// Like a real font: a measured string is a little wider than the sum of its words (the
// bearings at its ends), so positions must come from measuring whole strings.
class BearingMeasure : public FixedMeasure {
public:
    float Width(std::string_view text, const TextStyle& style) override {
        return FixedMeasure::Width(text, style) + 3.0f;
    }
};

TEST(TextLayout, PiecesArePlacedWhereTheFontWouldPutThem) {
    BearingMeasure measure;
    const struct {
        bool boldNumber;
        float numberX, restX;
    } cases[] = {
        // One font throughout: " gold" goes where it would in "earned 212 gold".
        {false, 73.0f, 103.0f},
        // A bold number is another font: each part is measured on its own.
        {true, 73.0f, 73.0f + 33.0f},
    };
    for (const auto& c : cases) {
        TextRun number = Plain("212");
        number.color = Rgba(1.0f, 0.8f, 0.2f);
        number.bold = c.boldNumber;
        const TextBlock block = TextLayout::Layout({Plain("earned "), number, Plain(" gold")}, 1.0f, 0.0f,
                                                   TextAlignment::UpperLeft, measure);
        ASSERT_EQ(block.pieces.size(), 3u);
        EXPECT_FLOAT_EQ(block.pieces[0].width, 73.0f);  // "earned " measured once, not "earned" + " "
        EXPECT_FLOAT_EQ(block.pieces[1].x, c.numberX) << c.boldNumber;
        EXPECT_FLOAT_EQ(block.pieces[2].x, c.restX) << c.boldNumber;
    }
}

TEST(TextLayout, NothingToShowLaysOutNoPieces) {
    FixedMeasure measure;
    EXPECT_TRUE(TextLayout::Layout({}, 1.0f, 100.0f, TextAlignment::MiddleCenter, measure).pieces.empty());
    EXPECT_TRUE(TextLayout::Layout({Plain("   ")}, 1.0f, 100.0f, TextAlignment::MiddleCenter, measure)
                    .pieces.empty());
}

}  // namespace
}  // namespace engine

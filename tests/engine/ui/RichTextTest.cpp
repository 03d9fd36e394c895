/*
 * Feeds literal strings to RichText::Parse and checks the flat list of spans it returns. Nesting
 * in the source becomes attributes on each span, so a span can be read without its neighbours.
 * Covered are bold, italic, colour, sprite and line-break tags, and two kinds of bad input: tags
 * that don't parse stay as text, while closing tags with nothing open vanish.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

TEST(RichText, SplitsIntoStyledSpans) {
    const auto spans = RichText::Parse("Hi <b>big <i>bold</i></b><color=#00FF00>green</color>!");
    // The back-to-back </i></b> produces no empty span, so seven tags still leave only five spans.
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "Hi ");
    EXPECT_FALSE(spans[0].bold);
    EXPECT_EQ(spans[1].text, "big ");
    EXPECT_TRUE(spans[1].bold);
    EXPECT_FALSE(spans[1].italic);
    EXPECT_EQ(spans[2].text, "bold");
    EXPECT_TRUE(spans[2].bold && spans[2].italic);
    EXPECT_EQ(spans[3].text, "green");
    EXPECT_EQ(spans[3].color, Rgba(0, 1, 0, 1));
    EXPECT_EQ(spans[4].text, "!");
    EXPECT_FALSE(spans[4].color.has_value());
}

TEST(RichText, ColourForms) {
    struct Case {
        const char* source;
        Color expected;
    };
    // Short forms double each digit: the 8 in #f80 becomes 0x88 = 136, not the 0x80 = 128 of
    // #FF8000. The last two rows allow quotes round the value and an upper-case tag name.
    const Case cases[] = {
        {"<color=#FF8000>x", Rgba(1, 128 / 255.0f, 0, 1)},
        {"<color=#FF800040>x", Rgba(1, 128 / 255.0f, 0, 64 / 255.0f)},
        {"<color=#f80>x", Rgba(1, 136 / 255.0f, 0, 1)},
        {"<color=#F808>x", Rgba(1, 136 / 255.0f, 0, 136 / 255.0f)},
        {"<color=\"#0000FF\">x", Rgba(0, 0, 1, 1)},
        {"<COLOR=red>x", Rgba(1, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        const auto spans = RichText::Parse(c.source);
        ASSERT_EQ(spans.size(), 1u) << c.source;
        ASSERT_TRUE(spans[0].color.has_value()) << c.source;
        const Color got = *spans[0].color;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-6f) << c.source << " channel " << i;
    }
}

TEST(RichText, NestedColoursCloseInnermostFirst) {
    const auto spans = RichText::Parse("<color=red>a<color=blue>b</color>c</color>d");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].color, Rgba(1, 0, 0, 1));
    EXPECT_EQ(spans[1].color, Rgba(0, 0, 1, 1));
    // Closing blue brings red back, so a closing tag restores the enclosing colour and doesn't
    // clear it.
    EXPECT_EQ(spans[2].color, Rgba(1, 0, 0, 1));
    EXPECT_FALSE(spans[3].color.has_value());
}

TEST(RichText, WhatIsNotOneOfOurTagsStaysText) {
    for (const char* source : {"<color=#GG0000>x", "<color=#12345>x", "<sprite=-1>", "<sprite=a>",
                               "<size=0>x", "<b=1>x", "<blink>x", "<>x", "a<b", "a<<b>b"}) {
        const auto spans = RichText::Parse(source);
        std::string shown;
        for (const auto& s : spans) {
            EXPECT_FALSE(s.isSprite) << source;
            shown += s.text;
        }
        // In "a<<b>b" the first '<' is text but the <b> after it still counts as a tag, so only
        // that tag disappears.
        const std::string expected = std::string(source) == "a<<b>b" ? "a<b" : source;
        EXPECT_EQ(shown, expected) << source;
    }
}

TEST(RichText, StrayClosingTagsAreDropped) {
    const auto spans = RichText::Parse("</color>a</b></size>");
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "a");
}

TEST(RichText, SpritesAreSpansOfOneCharacterInTheSurroundingStyle) {
    const auto spans = RichText::Parse("<b><sprite=12></b><sprite=\"3\">");
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_TRUE(spans[0].isSprite);
    EXPECT_EQ(spans[0].spriteIndex, 12);
    EXPECT_EQ(spans[0].characterCount, 1);
    EXPECT_TRUE(spans[0].bold);
    EXPECT_EQ(spans[1].spriteIndex, 3);
}

TEST(RichText, LineBreakTagIsANewline) {
    const auto spans = RichText::Parse("one<br>two");
    ASSERT_EQ(spans.size(), 1u);
    // The break joins the text around it without starting a span, and counts as a character: 3 + 1
    // + 3 = 7.
    EXPECT_EQ(spans[0].text, "one\ntwo");
    EXPECT_EQ(spans[0].characterCount, 7);
}

}  // namespace
}  // namespace engine

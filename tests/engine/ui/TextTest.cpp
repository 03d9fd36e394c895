/*
 * Checks how a Text component turns its source string into a character count and a list of runs to
 * draw. SetText supplies the source, and VisibleRuns combines the tags with the label's own
 * colour, font size and maxVisibleCharacters. Characters are counted as shown: markup is free,
 * while a sprite or a line break costs one. The same unit decides where a partly revealed label is
 * cut.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A label on an object of its own; the tests only read what it would draw.
struct Label {
    Scene scene;
    // Declared after scene because its initializer uses it. The component belongs to the scene, so
    // the reference is good only as long as the Label lives.
    Text& text = scene.CreateObject("label").AddComponent<Text>();
};

// What the runs show, sprites written back as "[N]", so a cut reads at a glance.
std::string Shown(const std::vector<TextRun>& runs) {
    std::string shown;
    for (const TextRun& run : runs)
        shown += run.isSprite ? "[" + std::to_string(run.spriteIndex) + "]" : run.text;
    return shown;
}

TEST(Text, CharacterCountCountsWhatIsShown) {
    struct Case {
        const char* source;
        int characters;
    };
    // Code points are counted, not bytes, and an unrecognised tag counts letter by letter.
    // "<size=48>big</size><br>small" gives 3 + 1 + 5 = 9, and "<unknown>x" gives 9 + 1 = 10.
    const Case cases[] = {
        {"", 0},
        {"Level 3", 7},
        {"<sprite=0>12", 3},
        {"+tip<sprite=0>4", 6},
        {"<color=#FF0000>Combo</color> x2", 8},
        {"<color=#FFCC00AA><b>Hot</b></color>", 3},
        {"☕", 1},
        {"☕ ★♥", 4},
        {"<size=48>big</size><br>small", 9},
        {"a < b", 5},
        {"<unknown>x", 10},
    };
    for (const Case& c : cases) {
        Label label;
        label.text.SetText(c.source);
        EXPECT_EQ(label.text.CharacterCount(), c.characters) << c.source;
    }
}

TEST(Text, SetTextKeepsTheCountCurrent) {
    Label label;
    label.text.SetText("<sprite=0>12");
    label.text.ForceMeshUpdate();
    EXPECT_EQ(label.text.CharacterCount(), 3);
    label.text.SetText("☕☕");
    EXPECT_EQ(label.text.CharacterCount(), 2);
}

TEST(Text, MaxVisibleCharactersCutsRunsBetweenCharacters) {
    struct Case {
        int visible;
        const char* shown;
    };
    // The full text is seven characters: four letters, the sprite, "4" and the cup. -1 means no
    // limit, and a limit beyond the end shows everything.
    const Case cases[] = {
        {-1, "+tip[0]4☕"}, {0, ""},         {2, "+t"},        {4, "+tip"},
        {5, "+tip[0]"},    {6, "+tip[0]4"}, {7, "+tip[0]4☕"}, {100, "+tip[0]4☕"},
    };
    for (const Case& c : cases) {
        Label label;
        label.text.SetText("+tip<sprite=0><color=#00FF00>4☕</color>");
        label.text.maxVisibleCharacters = c.visible;
        EXPECT_EQ(Shown(label.text.VisibleRuns()), c.shown) << "visible " << c.visible;
    }
}

TEST(Text, CutInsideAMultiByteRunKeepsWholeCodePoints) {
    Label label;
    // Each symbol takes three bytes in UTF-8, so a limit of 2 must keep six bytes; cutting by
    // bytes would split the first symbol.
    label.text.SetText("☕★♥");
    label.text.maxVisibleCharacters = 2;
    const auto runs = label.text.VisibleRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "☕★");
}

TEST(Text, RunsTakeTagColoursAndTheLabelsAlpha) {
    Label label;
    label.text.SetColor(Rgba(0.2f, 0.4f, 0.6f, 0.5f));
    label.text.SetText("a<color=#FF000080>b</color><sprite=2>");
    const auto runs = label.text.VisibleRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, Rgba(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_FLOAT_EQ(runs[1].color.r, 1.0f);
    EXPECT_FLOAT_EQ(runs[1].color.g, 0.0f);
    // Alpha 80 is 128 / 255, so the run ends at about 0.251.
    EXPECT_NEAR(runs[1].color.a, 0.5f * 128.0f / 255.0f, 1e-6f) << "tag alpha times label alpha";
    EXPECT_TRUE(runs[2].isSprite);
    EXPECT_EQ(runs[2].spriteIndex, 2);
    EXPECT_EQ(runs[2].color, Rgba(1, 1, 1, 0.5f)) << "sprites are untinted but fade with the label";

    // SetText isn't called again: a colour change alone must show in the next VisibleRuns.
    label.text.SetColor(Rgba(0.2f, 0.4f, 0.6f, 0.0f));
    for (const TextRun& run : label.text.VisibleRuns())
        EXPECT_EQ(run.color.a, 0.0f) << "a fade reaches every run";
}

TEST(Text, SizeTagsResolveAgainstTheFontSize) {
    Label label;
    label.text.fontSize = 40.0f;
    label.text.SetText("a<size=60>b</size><size=50%>c</size>");
    const auto runs = label.text.VisibleRuns();
    ASSERT_EQ(runs.size(), 3u);
    // A plain number replaces the label's size, while a percentage scales it: 50% of 40 is 20.
    EXPECT_FLOAT_EQ(runs[0].fontSize, 40.0f);
    EXPECT_FLOAT_EQ(runs[1].fontSize, 60.0f);
    EXPECT_FLOAT_EQ(runs[2].fontSize, 20.0f);
}

TEST(Text, WithoutRichTextTagsAreShownAsWritten) {
    Label label;
    label.text.SetText("<sprite=0>12");
    // Switching after SetText must recount the stored source: the tag's 10 characters plus "12"
    // make 12, where rich text gives 3.
    label.text.SetRichText(false);
    EXPECT_EQ(label.text.CharacterCount(), 12);
    EXPECT_EQ(Shown(label.text.VisibleRuns()), "<sprite=0>12");
}

TEST(Text, InstantiatedCopyKeepsTextAndCount) {
    Label label;
    label.text.SetText("<sprite=0>37");
    Text& copy = label.scene.Instantiate(label.text);
    EXPECT_EQ(copy.GetText(), "<sprite=0>37");
    EXPECT_EQ(copy.CharacterCount(), 3);
}

}  // namespace
}  // namespace engine

#pragma once
// Text: a label on a canvas. Its source may carry rich-text tags (see RichText), among them
// inline sprites such as "<sprite=0>" for the gold icon. Text is laid out when it is
// needed: reading the character count, the runs, or calling ForceMeshUpdate after a change.
//
// Characters are code points of the shown text: tags are not characters, a sprite is
// one, "☕" is one. maxVisibleCharacters (-1 shows all) reveals a prefix of them, which is
// how text is typed out letter by letter. VisibleRuns is what the renderer draws.
//
// Colours: a run's colour is its <color> tag's, or the label's own colour; either way its
// alpha is multiplied by the label's alpha, so fading the label fades every run. Sprites
// are drawn untinted, with the label's alpha. Needs nothing beyond the UI's Graphic.

#include <array>
#include <string>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

constexpr std::array<EnumName<TextAlignment>, 9> EnumNames(TextAlignment) {
    return {{{TextAlignment::UpperLeft, "UpperLeft"},
             {TextAlignment::UpperCenter, "UpperCenter"},
             {TextAlignment::UpperRight, "UpperRight"},
             {TextAlignment::MiddleLeft, "MiddleLeft"},
             {TextAlignment::MiddleCenter, "MiddleCenter"},
             {TextAlignment::MiddleRight, "MiddleRight"},
             {TextAlignment::LowerLeft, "LowerLeft"},
             {TextAlignment::LowerCenter, "LowerCenter"},
             {TextAlignment::LowerRight, "LowerRight"}}};
}

// One piece of a label in one style, ready to draw: either text or a single sprite.
struct TextRun {
    std::string text;  // empty for a sprite
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool isSprite = false;
    int spriteIndex = -1;
    bool bold = false;
    bool italic = false;
    float fontSize = 0.0f;  // canvas units
};

class Text : public Graphic {
public:
    float fontSize = 36.0f;  // canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    int maxVisibleCharacters = -1;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // Off: tags are shown as written.
    bool IsRichText() const { return _richText; }
    void SetRichText(bool richText);

    // Lays the text out now rather than when it is next read.
    void ForceMeshUpdate() const;
    int CharacterCount() const;
    // The runs with the maxVisibleCharacters limit applied; a cut falls between code points.
    std::vector<TextRun> VisibleRuns() const;

    // Text and rich text go through their setters, so a loaded label is laid out afresh.
    static void Describe(Fields<Text>& f);

private:
    std::string _text;
    bool _richText = true;
    // The layout of _text: _spans and _characterCount are valid while _laidOut holds.
    mutable bool _laidOut = true;
    mutable std::vector<RichTextSpan> _spans;
    mutable int _characterCount = 0;
};

}  // namespace engine

/*
 * Turns a label's source into styled spans and builds the runs to draw from them. The setters only
 * mark the layout stale; ForceMeshUpdate rebuilds it, and both readers call it before touching the
 * cached spans or count. Font size, colour and the visible limit are applied on each read, so
 * changing them needs no new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/ui/Utf8.h"

namespace engine {

void Text::Describe(Fields<Text>& f) {
    Graphic::Describe(f);
    f("text", &Text::GetText, &Text::SetText);
    f("richText", &Text::IsRichText, &Text::SetRichText);
    f("fontSize", &Text::fontSize);
    f("alignment", &Text::alignment);
    f("maxVisibleCharacters", &Text::maxVisibleCharacters);
}

void Text::SetText(std::string text) {
    // The same words keep their layout.
    if (text == _text) return;
    _text = std::move(text);
    _laidOut = false;
}

void Text::SetRichText(bool richText) {
    _richText = richText;
    _laidOut = false;
}

void Text::ForceMeshUpdate() const {
    if (_laidOut) return;
    _spans = _richText ? RichText::Parse(_text) : RichText::Plain(_text);
    _characterCount = 0;
    for (const RichTextSpan& span : _spans) _characterCount += span.characterCount;
    _laidOut = true;
}

int Text::CharacterCount() const {
    ForceMeshUpdate();
    return _characterCount;
}

std::vector<TextRun> Text::VisibleRuns() const {
    ForceMeshUpdate();
    const Color label = GetColor();
    int remaining = maxVisibleCharacters < 0 ? std::numeric_limits<int>::max() : maxVisibleCharacters;
    std::vector<TextRun> runs;
    for (const RichTextSpan& span : _spans) {
        if (remaining <= 0) break;
        TextRun run;
        run.isSprite = span.isSprite;
        run.spriteIndex = span.spriteIndex;
        run.bold = span.bold;
        run.italic = span.italic;
        // With a fontSize of 36, a size of 50 percent gives 18, while a plain 50 gives 50.
        run.fontSize = !span.size           ? fontSize
                       : span.size->percent ? fontSize * span.size->value / 100.0f
                                            : span.size->value;
        if (span.isSprite) {
            run.color = Rgba(1.0f, 1.0f, 1.0f, label.a);
        } else {
            const Color own = span.color.value_or(label);
            // Without a colour tag, own is already the label's colour, alpha included; multiplying
            // again would turn 0.5 into 0.25.
            run.color = Rgba(own.r, own.g, own.b, span.color ? own.a * label.a : own.a);
            run.text = span.characterCount <= remaining
                           ? span.text
                           : span.text.substr(0, utf8::PrefixBytes(span.text, remaining));
        }
        // A limit of 5 over spans of 3 and 4 characters leaves 2, then 0, which ends the loop.
        remaining -= std::min(span.characterCount, remaining);
        runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace engine

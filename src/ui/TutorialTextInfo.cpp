/*
 * Shows the tutorial text box with a scale-in, then reveals its text character by character.
 * StartText places the box and starts the tween, whose completion calls StartTyping, which runs
 * the TypeText routine. Hiding the box cancels whichever stage is under way and empties the label.
 * _typing says whether routine is still running, and so whether there is one to stop.
 */
#include "src/ui/TutorialTextInfo.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void TutorialTextInfo::EnableDisable(bool flag) {
    if (!flag) {
        if (_typing) {
            StopRoutine(routine);
            _typing = false;
            fullText.clear();
        }
        // A scale-in still running would start typing into the hidden box.
        engine::tween::KillTweensOf(rectTransform->transform());
        textRef->maxVisibleCharacters = 0;
        textRef->SetText("");
    }
    gameObject().SetActive(flag);
}

void TutorialTextInfo::Awake() {
    if (engine::RectTransform* box = rectTransform.Get()) _authoredPosition = box->AnchoredPosition();
}

void TutorialTextInfo::StartText(std::string text, std::optional<engine::Rect> beside) {
    EnableDisable(true);
    fullText = std::move(text);
    // PlaceBeside may have moved the box for an earlier text, so each text starts again from the
    // authored place.
    rectTransform->SetAnchoredPosition(_authoredPosition);
    if (beside) PlaceBeside(*beside);
    engine::Transform& box = rectTransform->transform();
    engine::tween::KillTweensOf(box);
    box.SetLocalScale(engine::Vector3(0.0f));
    engine::tween::DOScale(box, 1.0f, kScaleInTime).SetEase(easeType).OnComplete([this] { StartTyping(); });
}

void TutorialTextInfo::PlaceBeside(const engine::Rect& spot) {
    engine::RectTransform& box = *rectTransform;
    const engine::Canvas* canvas = box.GetCanvas();
    // Without a canvas there is no area to fit into, and the box stays at its authored position.
    if (!canvas) return;
    // Measured at full size (the scale-in starts right after).
    box.transform().SetLocalScale(engine::Vector3(1.0f));
    const engine::Rect area = engine::RectTransform::ScreenRectOf(canvas->transform());
    const engine::Rect shown = box.GetScreenRect();
    const float gap = kSpotlightGap * box.ScreenScale().y;
    const bool spotLow = spot.Center().y < area.Center().y;
    // A spot in the lower half gets the box above it, any other spot below it. With an area from 0
    // to 1000, a box 200 high and a gap of 20, a spot from 100 to 200 gives bottom 220 and one
    // from 700 to 800 gives 480. The clamp keeps the box on the canvas and needs a box no taller
    // than it.
    const float bottom = std::clamp(spotLow ? spot.Max().y + gap : spot.Min().y - gap - shown.height,
                                    area.Min().y, area.Max().y - shown.height);
    const engine::Vector2 pivot = box.ScreenPosition();
    // The position set is the pivot's, so its height above the bottom edge is added back: pivot
    // 500 over edge 400 with bottom 220 gives 320.
    box.SetScreenPosition({pivot.x, bottom + (pivot.y - shown.Min().y)});
}

void TutorialTextInfo::StartTyping() {
    // Two routines would both write maxVisibleCharacters, so the earlier one is stopped first.
    if (_typing) StopRoutine(routine);
    // Set first: a text typed in one frame ends its routine before StartRoutine returns.
    _typing = true;
    routine = StartRoutine(TypeText());
}

engine::Routine TutorialTextInfo::TypeText() {
    engine::Text& label = *textRef;
    label.SetText(fullText);
    // Brings the label's layout up to date before its characters are counted.
    label.ForceMeshUpdate();
    const int count = label.CharacterCount();
    label.maxVisibleCharacters = 0;
    for (int shown = 1; shown <= count; ++shown) {
        label.maxVisibleCharacters = shown;
        // With no interval the loop never waits, and the whole text appears within one frame.
        if (charInterval <= 0.0f) continue;
        // Each frame's time counts, the frame of the reveal included; the next character
        // comes on the first frame that finds the countdown spent.
        for (float countdown = charInterval; countdown > 0.0f;) {
            // Time left over is not carried on: an interval of 0.05 s at 0.02 s a frame takes
            // three frames per character.
            countdown -= time().DeltaTime();
            co_await engine::NextFrame();
        }
    }
    _typing = false;
}

void TutorialTextInfo::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the tutorial text box",
                    {{"/rectTransform", !rectTransform.IsEmpty()}, {"/textRef", !textRef.IsEmpty()}});
}

void TutorialTextInfo::Describe(engine::Fields<TutorialTextInfo>& f) {
    f("rectTransform", &TutorialTextInfo::rectTransform);
    f("textRef", &TutorialTextInfo::textRef);
    f("charInterval", &TutorialTextInfo::charInterval);
}

}  // namespace Brimvale

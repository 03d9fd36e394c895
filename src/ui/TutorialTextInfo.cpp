#include "src/ui/TutorialTextInfo.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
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

void TutorialTextInfo::StartText(std::string text) {
    EnableDisable(true);
    fullText = std::move(text);
    engine::Transform& box = rectTransform->transform();
    engine::tween::KillTweensOf(box);
    box.SetLocalScale(engine::Vector3(0.0f));
    engine::tween::DOScale(box, 1.0f, kScaleInTime).SetEase(easeType).OnComplete([this] { StartTyping(); });
}

void TutorialTextInfo::StartTyping() {
    if (_typing) StopRoutine(routine);
    // Set first: a text typed in one frame ends its routine before StartRoutine returns.
    _typing = true;
    routine = StartRoutine(TypeText());
}

engine::Routine TutorialTextInfo::TypeText() {
    engine::Text& label = *textRef;
    label.SetText(fullText);
    label.ForceMeshUpdate();
    const int count = label.CharacterCount();
    label.maxVisibleCharacters = 0;
    for (int shown = 1; shown <= count; ++shown) {
        label.maxVisibleCharacters = shown;
        if (charInterval <= 0.0f) continue;
        // Each frame's time counts, the frame of the reveal included; the next character
        // comes on the first frame that finds the countdown spent.
        for (float countdown = charInterval; countdown > 0.0f;) {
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

#pragma once
// TutorialTextInfo: the tutorials' text box. Shown, it scales in from nothing over 0.3 s
// and then types its text out one character every charInterval seconds (an inline sprite
// such as "<sprite=0>" counts as one character; tags count as none). Hidden, it stops
// typing and empties its label. It stands where it is authored, or beside a lesson's
// spotlight: above it when the spotlight is in the lower part of the screen, below it
// otherwise, kept on screen. Lives on the level canvas's screen-space text panel and never
// catches taps.

#include <optional>
#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class TutorialTextInfo : public engine::Component {
public:
    static constexpr float kScaleInTime = 0.3f;
    // Screen pixels, at the reference canvas, between the spotlight and the box.
    static constexpr float kSpotlightGap = 24.0f;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Text> textRef;
    std::string fullText;
    float charInterval = 0.03f;
    // Not authored: content has no reader for eases.
    engine::Ease easeType = engine::Ease::OutBack;

    void EnableDisable(bool flag);
    // Shows the box, scales it in, then types text; beside that screen rect when given,
    // else where the box is authored.
    void StartText(std::string text, std::optional<engine::Rect> beside = std::nullopt);

    bool Typing() const { return _typing; }

    static void Describe(engine::Fields<TutorialTextInfo>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;

private:
    void PlaceBeside(const engine::Rect& spot);
    void StartTyping();
    engine::Routine TypeText();

    engine::RoutineHandle routine;
    bool _typing = false;
    engine::Vector2 _authoredPosition{0.0f};
};

}  // namespace Brimvale

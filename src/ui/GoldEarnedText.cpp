#include "src/ui/GoldEarnedText.h"

#include "engine/core/Scene.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void GoldEarnedText::SetTextAndPos(std::string goldText, engine::Vector3 pos, float time) {
    text->SetText(std::move(goldText));
    rect->SetScreenPosition({pos.x, pos.y});
    duration = time;
}

void GoldEarnedText::Update() {
    const float delta = time().DeltaTime();
    engine::RectTransform& r = *rect;
    r.SetAnchoredPosition(r.AnchoredPosition() + engine::Vector2(0.0f, delta * speed));
    if (duration > 0.0f)
        duration -= delta;
    else
        scene().Destroy(gameObject());
}

void GoldEarnedText::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "a floating text", {{"/text", !text.IsEmpty()}, {"/rect", !rect.IsEmpty()}});
}

}  // namespace Brimvale

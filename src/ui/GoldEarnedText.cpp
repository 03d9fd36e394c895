/*
 * Places a floating text, then raises it each frame until its time runs out. Placement and every
 * rise end in KeepBelowHud, which pushes the text back down by as much as it passed the limit.
 */
#include "src/ui/GoldEarnedText.h"

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void GoldEarnedText::SetTextAndPos(std::string goldText, engine::Vector3 pos, float time) {
    text->SetText(std::move(goldText));
    rect->SetScreenPosition({pos.x, pos.y});
    duration = time;
    KeepBelowHud();
}

void GoldEarnedText::KeepBelowHud() {
    engine::RectTransform& r = *rect;
    const engine::Transform* parent = r.transform().Parent();
    const auto* panel = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!panel) return;
    const engine::RectTransform::ScreenPlacement placement = r.GetScreenPlacement();
    const float scale = placement.scale.y;
    if (scale <= 0.0f) return;
    const float ceiling = placement.parentRect.Max().y - topClearance * scale;
    const float over = placement.rect.Max().y - ceiling;
    // Division by scale turns pixels into canvas units. At scale 2, with the panel's top at 1000
    // and a clearance of 50, the ceiling is 900; a text top at 920 is 20 pixels over and moves
    // down 10 units.
    if (over > 0.0f) r.SetAnchoredPosition(r.AnchoredPosition() - engine::Vector2(0.0f, over / scale));
}

void GoldEarnedText::Update() {
    const float delta = time().DeltaTime();
    engine::RectTransform& r = *rect;
    r.SetAnchoredPosition(r.AnchoredPosition() + engine::Vector2(0.0f, delta * speed));
    KeepBelowHud();
    // Tested before it is reduced, so a duration of 0, the default, removes the object on the
    // first Update.
    if (duration > 0.0f)
        duration -= delta;
    else
        scene().Destroy(gameObject());
}

void GoldEarnedText::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "a floating text", {{"/text", !text.IsEmpty()}, {"/rect", !rect.IsEmpty()}});
}

void GoldEarnedText::Describe(engine::Fields<GoldEarnedText>& f) {
    f("speed", &GoldEarnedText::speed);
    f("topClearance", &GoldEarnedText::topClearance);
    f("text", &GoldEarnedText::text);
    f("rect", &GoldEarnedText::rect);
}

}  // namespace Brimvale

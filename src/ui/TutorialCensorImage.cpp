/*
 * Aims the tutorial mask at a projected world point and remembers the transform it was aimed at,
 * if there was one. The position is worked out once per Move, so the mask does not follow a target
 * that moves later.
 */
#include "src/ui/TutorialCensorImage.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void TutorialCensorImage::EnableDisable(bool flag) {
    gameObject().SetActive(flag);
    transform().SetLocalScale(engine::Vector3(1.0f));
    if (!flag) _target = nullptr;
}

void TutorialCensorImage::Move(engine::Vector3 pos, engine::Vector3 offset, float scaleOffset) {
    _target = nullptr;
    EnableDisable(true);
    // EnableDisable has just put the scale back to 1, so factors do not pile up: two calls with
    // 1.5 both give 1.5, not 2.25.
    transform().SetLocalScale(transform().LocalScale() * scaleOffset);
    const engine::Vector3 screen = LevelManager::Require().MainCamera->WorldToScreenPoint(pos + offset);
    RectTransform->SetScreenPosition({screen.x, screen.y});
}

void TutorialCensorImage::Move(engine::Transform& target, engine::Vector3 offset, float scaleOffset) {
    Move(target.Position(), offset, scaleOffset);
    // Set last, because the point overload called above clears it.
    _target = target;
}

void TutorialCensorImage::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the tutorial mask", {{"/RectTransform", !RectTransform.IsEmpty()}});
}

void TutorialCensorImage::Describe(engine::Fields<TutorialCensorImage>& f) {
    f("RectTransform", &TutorialCensorImage::RectTransform);
}

}  // namespace Brimvale

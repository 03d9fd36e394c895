/*
 * Turns each request into a new floating text: the world position is projected through the level
 * camera, shifted by the optional offset, and passed with the words and the time to a fresh copy
 * of the template. The Transform overload only reads a position and forwards it to the other, so
 * the projection lives in one place.
 */
#include "src/ui/ScreenSpaceTextPanel.h"

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

GoldEarnedText& ScreenSpaceTextPanel::CreateText(std::string text, const engine::Transform& pos,
                                                 std::optional<engine::Vector3> offset, float time) {
    // The position is read once here, so a transform that moves afterwards does not carry the text
    // along.
    return CreateText(std::move(text), pos.Position(), offset, time);
}

GoldEarnedText& ScreenSpaceTextPanel::CreateText(std::string text, engine::Vector3 pos,
                                                 std::optional<engine::Vector3> offset, float time) {
    GoldEarnedText& floating = scene().Instantiate(*goldEarnedText, &transform());
    engine::Vector3 point = LevelManager::Require().MainCamera->WorldToScreenPoint(pos);
    // Added after the projection, so the shift is the same at any camera distance: a point at
    // (400, 300) with offset (0, 50) gives (400, 350).
    if (offset) point += *offset;
    floating.SetTextAndPos(std::move(text), point, time);
    return floating;
}

void ScreenSpaceTextPanel::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the screen-space text panel",
                    {{"/goldEarnedText", !goldEarnedText.IsEmpty()},
                     {"/TutorialCensorImageImage", !TutorialCensorImageImage.IsEmpty()},
                     {"/TutorialImageMoving", !TutorialImageMoving.IsEmpty()},
                     {"/TutorialTextInfo", !TutorialTextInfo.IsEmpty()}});
}

void ScreenSpaceTextPanel::Describe(engine::Fields<ScreenSpaceTextPanel>& f) {
    f("goldEarnedText", &ScreenSpaceTextPanel::goldEarnedText);
    f("TutorialCensorImageImage", &ScreenSpaceTextPanel::TutorialCensorImageImage);
    f("TutorialImageMoving", &ScreenSpaceTextPanel::TutorialImageMoving);
    f("TutorialTextInfo", &ScreenSpaceTextPanel::TutorialTextInfo);
}

}  // namespace Brimvale

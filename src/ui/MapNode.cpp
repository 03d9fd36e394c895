/*
 * Turns a level's state into a node's colours and visible parts; Show sets all of them on each
 * call, so nothing of an earlier look remains.
 */
#include "src/ui/MapNode.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void MapNode::Show(const std::string& label, int earned, int maxStars, Look look, bool chosen) {
    _look = look;
    _chosen = chosen;
    numberText->SetText(label);
    const engine::Color colour = look == Look::Done      ? doneColor
                                 : look == Look::Current ? currentColor
                                                         : lockedColor;
    // The colour goes to the Image on the disc's own object; a disc without one keeps its
    // appearance.
    if (auto* image = disc->GetComponent<engine::Image>()) image->SetColor(colour);
    // The lock and the number trade places, so exactly one of them shows.
    lockImage->gameObject().SetActive(look == Look::Locked);
    numberText->gameObject().SetActive(look != Look::Locked);
    ring->gameObject().SetActive(chosen);
    // With three images, maxStars 2 and earned 1, the first is lit, the second dimmed and the
    // third hidden. A maxStars above the number of images adds none.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Image& star = *stars[i];
        star.gameObject().SetActive(static_cast<int>(i) < maxStars && look != Look::Locked);
        star.SetColor(static_cast<int>(i) < earned ? starEarnedColor : starMissingColor);
    }
}

void MapNode::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "a map node",
                    {{"/disc", !disc.IsEmpty()},
                     {"/numberText", !numberText.IsEmpty()},
                     {"/lockImage", !lockImage.IsEmpty()},
                     {"/ring", !ring.IsEmpty()}});
    // Each empty slot is reported by its index, while a node with no star slots passes.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i].IsEmpty()) context.Error("/stars/" + std::to_string(i), "a star of the node is missing");
}

void MapNode::Describe(engine::Fields<MapNode>& f) {
    f("disc", &MapNode::disc);
    f("numberText", &MapNode::numberText);
    f("lockImage", &MapNode::lockImage);
    f("ring", &MapNode::ring);
    f("stars", &MapNode::stars);
    f("doneColor", &MapNode::doneColor);
    f("currentColor", &MapNode::currentColor);
    f("lockedColor", &MapNode::lockedColor);
    f("starEarnedColor", &MapNode::starEarnedColor);
    f("starMissingColor", &MapNode::starMissingColor);
}

}  // namespace Brimvale

#pragma once
// ScreenSpaceTextPanel: the level canvas's layer for floating texts (a payment over a
// customer, "+tip" over a coin, "Not enough gold" over a board piece). It turns a world
// position into a screen point through the LevelManager's MainCamera and places a fresh copy
// of the floating-text template there, as its own child. The tutorials' mask, pointer and
// text box live on this panel too, over the floating texts. Needs the LevelManager and its
// camera.

#include <optional>
#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "src/ui/GoldEarnedText.h"
#include "src/ui/TutorialCensorImage.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/TutorialTextInfo.h"

namespace Brimvale {

class ScreenSpaceTextPanel : public engine::Component {
public:
    engine::Ref<GoldEarnedText> goldEarnedText;
    engine::Ref<Brimvale::TutorialCensorImage> TutorialCensorImageImage;
    engine::Ref<Brimvale::TutorialImageMoving> TutorialImageMoving;
    engine::Ref<Brimvale::TutorialTextInfo> TutorialTextInfo;

    // The text at the world position of pos (or at pos itself), moved by offset in screen
    // units when one is given, for time seconds. Returns the new text.
    GoldEarnedText& CreateText(std::string text, const engine::Transform& pos,
                               std::optional<engine::Vector3> offset, float time);
    GoldEarnedText& CreateText(std::string text, engine::Vector3 pos, std::optional<engine::Vector3> offset,
                               float time);

    static void Describe(engine::Fields<ScreenSpaceTextPanel>& f);
    void Validate(engine::ValidationContext& context) const;
};

}  // namespace Brimvale

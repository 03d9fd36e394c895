/*
 * Writes the coming level's number, gold target, time limit and star times into three labels each
 * time the card is enabled, splitting whole seconds into minutes and seconds for the formats.
 */
#include "src/ui/LevelGoalText.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/math/NumberFormat.h"
#include "src/game/flow/LevelStars.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void LevelGoalText::OnEnable() {
    LevelManager& manager = LevelManager::Require();
    const Level* level = manager.currentLevel.Get();
    if (!level) return;  // shown before any level was loaded: nothing to tell yet
    const LevelOptions& options = level->levelOptions;
    // Rounded to whole seconds before the split, so 119.6 becomes 120 and shows as 02:00.
    const int seconds = static_cast<int>(std::lround(options.levelTime));
    levelText->SetText(engine::Format(kLevelFormat, manager.CurrentLevelIndex() + 1));
    goalText->SetText(engine::Format(kGoalFormat, options.goldTarget, seconds / 60, seconds % 60));
    // Whole seconds, rounded up: the label's time is enough.
    const int three = static_cast<int>(std::ceil(LevelStars::TimeLeftFor(options, 3)));
    // A limit of 35.2 s becomes 36 and shows as 00:36; rounding down would promise the stars at
    // 00:35, which is too little.
    const int two = static_cast<int>(std::ceil(LevelStars::TimeLeftFor(options, 2)));
    starsText->SetText(engine::Format(kStarsFormat, three / 60, three % 60, two / 60, two % 60));
}

void LevelGoalText::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the level goal card",
                    {{"/levelText", !levelText.IsEmpty()},
                     {"/goalText", !goalText.IsEmpty()},
                     {"/starsText", !starsText.IsEmpty()}});
}

void LevelGoalText::Describe(engine::Fields<LevelGoalText>& f) {
    f("levelText", &LevelGoalText::levelText);
    f("goalText", &LevelGoalText::goalText);
    f("starsText", &LevelGoalText::starsText);
}

}  // namespace Brimvale

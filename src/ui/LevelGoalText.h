#pragma once
// LevelGoalText: the card on the upgrade board that tells the player what the coming level
// asks — "Level 2" and "Earn 600<coin> in 02:00" — and what its stars take, as the time that
// must be left at the win ("3<star> 00:36 left   2<star> 00:12 left"), so the board is not a
// silent pause between levels. Filled each time it is shown, from the level manager's
// current level.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class LevelGoalText : public engine::Component {
public:
    static constexpr const char* kLevelFormat = "Level {0}";
    static constexpr const char* kGoalFormat = "Earn {0:f0}<sprite=0> in {1:00}:{2:00}";
    static constexpr const char* kStarsFormat =
        "3<sprite=2> {0:00}:{1:00} left     2<sprite=2> {2:00}:{3:00} left";

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> goalText;
    engine::Ref<engine::Text> starsText;

    static void Describe(engine::Fields<LevelGoalText>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
};

}  // namespace Brimvale

#pragma once
// BonusGoalBar: the running level's bonus goal in the HUD — a pill under the top bar that
// says the goal and how far the attempt has come ("Serve 12 guests: 5/12"), green once met,
// and, when play starts, a banner across the café for a few seconds ("Bonus goal: Serve
// 12 guests") so the player meets the goal before the first guest. A level without a goal
// shows neither. The combo bar, which would sit where the pill is, moves aside (by
// comboOffset) while the pill shows. Lives in the in-game panel, shown with it; needs the LevelManager
// with a current level.

#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/game/level/BonusGoal.h"

namespace Brimvale {

class BonusGoalBar : public engine::Component {
public:
    static constexpr const char* kBannerFormat = "Bonus goal: {0}";
    static constexpr const char* kLineFormat = "{0}: {1}";

    engine::Ref<engine::GameObject> pill;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::Text> bannerText;
    engine::Ref<engine::RectTransform> comboBar;
    engine::Vector2 comboOffset{0.0f, 0.0f};  // where the combo bar moves while the pill shows
    float bannerTime = 3.0f;
    engine::Color openColor{0.35f, 0.2f, 0.13f, 1.0f};
    engine::Color metColor{0.25f, 0.55f, 0.2f, 1.0f};

    static void Describe(engine::Fields<BonusGoalBar>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh(const BonusGoal& goal, const LevelTally& tally);

    bool _shown = false;
    bool _shifted = false;
    float _bannerLeft = 0.0f;
    std::string _line;  // what the pill says, so it is written only when it changes
};

}  // namespace Brimvale

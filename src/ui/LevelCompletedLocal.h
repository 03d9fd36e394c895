#pragma once
// LevelCompletedLocal: the panel shown 3 s after a win — the stars the win is worth
// (LevelStars: earned ones lit, the rest dimmed) with a line under them for what changed
// them (the bonus goal met or missed, a critic kept waiting), the reward as "+50", the next
// button, and the gift cycle: a
// bar of how far the wins have come towards the next gift (winCountToGiftPanel wins per gift) and, at the
// cycle's last win, the button that opens the gift popup. A gift is never skipped: while it waits, Next opens
// it (its collect button then starts the next level) instead of leaving it behind. It reads the saved level
// number, which the win has already advanced. Beside Next, Map opens the level map over the panel (a waiting
// gift first, as Next does). A replay's win is outside the gift cycle: it opens no gift. Listeners live while
// the panel is shown. Needs the LevelManager with a current level.

#include <string>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/LevelCompletedFillBar.h"
#include "src/ui/ShownPanel.h"

namespace Brimvale {

class LevelCompletedLocal : public ShownPanel {
public:
    int winCountToGiftPanel = 10;
    engine::Ref<engine::Text> levelCompletedGoldText;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> getPresidentButton;
    engine::Ref<engine::Button> mapButton;
    engine::Ref<LevelCompletedFillBar> levelCompletedFillBar;
    // Left to right; the first LevelStars::Of(level) are lit.
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Color starEarnedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color starMissingColor{0.45f, 0.4f, 0.38f, 0.35f};
    // Optional: the line under the stars; empty for a level without a goal or critics.
    engine::Ref<engine::Text> starsNoteText;

    // "Bonus goal met: +1 star", "Bonus goal missed", "A critic waited too long: -1 star",
    // joined when both apply; empty when neither does.
    static std::string StarsNote(bool hasGoal, bool goalMet, bool criticKeptWaiting);

    void OpenPresidentPanel();
    // Next: the waiting gift first, else the next level.
    void NextPressed();
    // Map: the waiting gift first, else the level map.
    void MapPressed();

    static void Describe(engine::Fields<LevelCompletedLocal>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Brimvale

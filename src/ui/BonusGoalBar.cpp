/*
 * Drives the pill and the banner from the current level's goal and tally. OnEnable decides in
 * _shown whether there is anything to display, and Update relies on that flag until the next
 * enable. Refresh is the one place that writes the pill's text, and _line lets it skip the frames
 * where nothing changed. _shifted outlives a disable, so the combo bar's offset is added and taken
 * back in turn.
 */
#include "src/ui/BonusGoalBar.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/NumberFormat.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void BonusGoalBar::OnEnable() {
    const Level* level = LevelManager::Require().currentLevel.Get();
    const BonusGoal* goal = level ? &level->levelOptions.bonusGoal : nullptr;
    // True only with a level and a goal, so the code below dereferences both behind this flag.
    _shown = goal && goal->Any();
    pill->SetActive(_shown);
    // Extra time plays the same attempt on: the goal was announced when it started.
    _bannerLeft = _shown && !level->hadExtraTime ? bannerTime : 0.0f;
    banner->SetActive(_bannerLeft > 0.0f);
    if (_shown) {
        bannerText->SetText(engine::Format(kBannerFormat, goal->Text()));
        // Emptying the cached line makes Refresh write text and colour again, even when the new
        // line equals the last one.
        _line.clear();
        Refresh(*goal, level->Tally());
    }
    // Acts only on a change: two enables in a row with a goal move the bar once, where adding
    // comboOffset again would push it further each time.
    if (_shown != _shifted) {
        engine::RectTransform& combo = *comboBar;
        combo.SetAnchoredPosition(combo.AnchoredPosition() + (_shown ? comboOffset : -comboOffset));
        _shifted = _shown;
    }
}

void BonusGoalBar::OnDisable() {
    // Hides the banner even mid-countdown; OnEnable sets _bannerLeft anew, so nothing is left to
    // resume.
    if (banner) banner->SetActive(false);
}

void BonusGoalBar::Update() {
    if (!_shown) return;
    if (_bannerLeft > 0.0f) {
        _bannerLeft -= time().DeltaTime();
        if (_bannerLeft <= 0.0f) banner->SetActive(false);
    }
    if (const Level* level = LevelManager::Require().currentLevel.Get())
        Refresh(level->levelOptions.bonusGoal, level->Tally());
}

void BonusGoalBar::Refresh(const BonusGoal& goal, const LevelTally& tally) {
    const bool met = goal.IsMet(tally);
    // Losing no guest is only met at the end; until then it says how it stands.
    const bool done = met && goal.type != BonusGoalType::LoseNoGuest;
    std::string line =
        engine::Format(kLineFormat, goal.Text(), done ? std::string("done!") : goal.Progress(tally));
    if (line == _line) return;
    _line = std::move(line);
    text->SetText(_line);
    text->SetColor(met ? metColor : openColor);
}

void BonusGoalBar::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the bonus goal bar",
                    {{"/pill", !pill.IsEmpty()},
                     {"/text", !text.IsEmpty()},
                     {"/banner", !banner.IsEmpty()},
                     {"/bannerText", !bannerText.IsEmpty()},
                     {"/comboBar", !comboBar.IsEmpty()}});
}

void BonusGoalBar::Describe(engine::Fields<BonusGoalBar>& f) {
    using B = BonusGoalBar;
    f("pill", &B::pill);
    f("text", &B::text);
    f("banner", &B::banner);
    f("bannerText", &B::bannerText);
    f("comboBar", &B::comboBar);
    f("comboOffset", &B::comboOffset);
    f("bannerTime", &B::bannerTime);
    f("openColor", &B::openColor);
    f("metColor", &B::metColor);
}

}  // namespace Brimvale

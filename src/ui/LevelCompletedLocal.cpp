/*
 * Fills the win panel when it is enabled and routes its three buttons. OnEnable reads the saved
 * level number, derives the gift bar and the gift button from it, then colours the stars and
 * writes their note from the level just won. Whether a gift is still waiting is kept nowhere but
 * in the gift button's own active flag: OnEnable sets it, NextPressed and MapPressed test it, and
 * OpenPresidentPanel and OnDisable clear it.
 */
#include "src/ui/LevelCompletedLocal.h"

#include "engine/assets/Fields.h"
#include "engine/core/Check.h"
#include "engine/math/NumberFormat.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelStars.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void LevelCompletedLocal::OnEnable() {
    LevelManager& manager = LevelManager::Require();
    Listen(nextLevelButton->onClick.Add(this, &LevelCompletedLocal::NextPressed));
    Listen(mapButton->onClick.Add(this, &LevelCompletedLocal::MapPressed));

    const int level = SaveLoadManager::GetLevel();
    const int wins = winCountToGiftPanel;
    // The cycle length is the divisor of the remainders and the division below, so zero has to be
    // ruled out first.
    BRIMVALE_CHECK(wins >= 1, "the level-completed panel needs a gift cycle of at least one win");
    // The gift cycle counts the campaign's wins; a replay did not move it.
    const int shownLevel = manager.IsReplay() ? level - 1 : level;
    // With a cycle of 10, saved level 23 gives 3 / 10, a bar that starts at 0.3. Adding wins
    // before the second remainder keeps the result in range for a negative number: a replay with
    // saved level 0 gives -1, whose C++ remainder is -1, and (-1 + 10) % 10 is 9, so 0.9 instead
    // of -0.1.
    levelCompletedFillBar->SetFillBar(static_cast<float>(((shownLevel % wins) + wins) % wins) /
                                      static_cast<float>(wins));
    engine::Button& gift = *getPresidentButton;
    // With a cycle of 10 this holds at saved levels 9, 19, 29, where the bar starts at 0.9 and its
    // growth of one tenth fills it.
    const bool cycleEnds = !manager.IsReplay() && (level + 1) % wins == 0;
    gift.gameObject().SetActive(cycleEnds);
    if (cycleEnds) Listen(gift.onClick.Add(this, &LevelCompletedLocal::OpenPresidentPanel));

    const Level& won = *manager.currentLevel;
    levelCompletedGoldText->SetText(engine::Format("+{0}", won.levelOptions.levelCompletedGold));
    const LevelStars::Win win = LevelStars::WinOf(won);
    const int lit = LevelStars::For(win);
    for (std::size_t i = 0; i < stars.size(); ++i)
        (*stars[i]).SetColor(static_cast<int>(i) < lit ? starEarnedColor : starMissingColor);
    // The note is optional, so an unwired one is skipped. A win after extra time writes an empty
    // string, which also clears the text of an earlier win.
    if (engine::Text* note = starsNoteText.Get())
        note->SetText(win.hadExtraTime ? std::string()
                                       : StarsNote(win.hasGoal, win.goalMet, win.criticKeptWaiting));
}

// goalMet counts only with hasGoal. When both parts apply they are joined by "; ", as in "Bonus
// goal missed; A critic waited too long: -1 star".
std::string LevelCompletedLocal::StarsNote(bool hasGoal, bool goalMet, bool criticKeptWaiting) {
    std::string note;
    if (hasGoal) note = goalMet ? "Bonus goal met: +1 star" : "Bonus goal missed";
    if (criticKeptWaiting)
        note += (note.empty() ? "" : "; ") + std::string("A critic waited too long: -1 star");
    return note;
}

void LevelCompletedLocal::OnDisable() {
    ShownPanel::OnDisable();
    // Get() is tested so that disabling the panel also works when the button is gone.
    if (engine::Button* gift = getPresidentButton.Get()) gift->gameObject().SetActive(false);
}

// Hiding the button marks the gift as dealt with: the next press of Next or Map then goes on to
// the level or the map instead of opening the gift again.
void LevelCompletedLocal::OpenPresidentPanel() {
    LevelManager::Require().GetLevelManagerLocalCanvas().EnableDisableGiftPanel(true);
    getPresidentButton->gameObject().SetActive(false);
}

void LevelCompletedLocal::MapPressed() {
    if (getPresidentButton->gameObject().ActiveSelf())
        OpenPresidentPanel();
    else
        LevelManager::Require().GetLevelManagerLocalCanvas().EnableDisableMapPanel(true);
}

void LevelCompletedLocal::NextPressed() {
    if (getPresidentButton->gameObject().ActiveSelf())
        OpenPresidentPanel();
    else
        LevelManager::Require().NextLevel();
}

void LevelCompletedLocal::Validate(engine::ValidationContext& context) const {
    // The same limit OnEnable checks, reported here against the content's field.
    if (winCountToGiftPanel < 1) context.Error("/winCountToGiftPanel", "a gift cycle needs at least one win");
    RequireElements(context, "the level-completed panel",
                    {{"/levelCompletedGoldText", !levelCompletedGoldText.IsEmpty()},
                     {"/nextLevelButton", !nextLevelButton.IsEmpty()},
                     {"/getPresidentButton", !getPresidentButton.IsEmpty()},
                     {"/mapButton", !mapButton.IsEmpty()},
                     {"/levelCompletedFillBar", !levelCompletedFillBar.IsEmpty()}});
    // OnEnable colours however many stars the list holds, so a wrong count would not show up
    // there.
    if (stars.size() != static_cast<std::size_t>(LevelStars::kMax))
        context.Error("/stars", "the level-completed panel shows three stars");
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i].IsEmpty())
            context.Error("/stars/" + std::to_string(i), "a star of the panel is missing");
}

// starsNoteText is described like the rest but has no check in Validate, because OnEnable can do
// without it.
void LevelCompletedLocal::Describe(engine::Fields<LevelCompletedLocal>& f) {
    using P = LevelCompletedLocal;
    f("winCountToGiftPanel", &P::winCountToGiftPanel);
    f("levelCompletedGoldText", &P::levelCompletedGoldText);
    f("nextLevelButton", &P::nextLevelButton);
    f("getPresidentButton", &P::getPresidentButton);
    f("mapButton", &P::mapButton);
    f("levelCompletedFillBar", &P::levelCompletedFillBar);
    f("stars", &P::stars);
    f("starEarnedColor", &P::starEarnedColor);
    f("starMissingColor", &P::starMissingColor);
    f("starsNoteText", &P::starsNoteText);
}

}  // namespace Brimvale

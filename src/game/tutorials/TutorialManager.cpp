/*
 * Keeps the game's scripted tutorials and passes level events on to them. The registry is built
 * with the object; InitManager then loads the completed kinds from PlayerPrefs, connects to the
 * level manager and arms the tutorials that can activate. A level event is raised again as one of
 * the hub's own events, which first hides whatever the last phase left on the screen and then
 * reaches the armed tutorials. Completions come back through TutorialCompleted, which extends the
 * completed list and saves it.
 */
#include "src/game/tutorials/TutorialManager.h"

#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/CappedWarnings.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "src/game/level/LevelManager.h"
#include "src/game/tutorials/TT_DippingTutorial.h"
#include "src/game/tutorials/TT_FirstCoffeeClick.h"
#include "src/game/tutorials/TT_FirstMergeTutorial.h"
#include "src/game/tutorials/TT_FirstPancakeClickTutorial.h"
#include "src/game/tutorials/TT_FirstPancakeProductClick.h"
#include "src/game/tutorials/TT_FirstUpgradeTutorial.h"
#include "src/game/tutorials/TT_HoneyTutorial.h"
#include "src/game/tutorials/TT_ToppingTutorial.h"
#include "src/game/tutorials/TutorialWrapper.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/TutorialCensorImage.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/TutorialTextInfo.h"

namespace Brimvale {

TutorialManager::TutorialManager() {
    // machineHints is still empty here, so this registry holds the eight lessons only. Hints
    // authored on the object afterwards enter a registry when the copy constructor builds one.
    BuildRegistry();
}

// Each tutorial holds a reference to its own manager, so the registry is built anew for the copy.
// machineHints must be copied first, as BuildRegistry reads it. The completed list and the
// subscriptions start empty until InitManager runs.
TutorialManager::TutorialManager(const TutorialManager& other)
    : TutorialEvents(other), disableTutorial(other.disableTutorial), machineHints(other.machineHints) {
    BuildRegistry();
}

TutorialManager::~TutorialManager() = default;

void TutorialManager::BuildRegistry() {
    // T appears in no parameter and cannot be deduced, hence the explicit operator() calls below.
    // Their order is the order of arming.
    auto add = [this]<class T>() { _tutorialDict.emplace_back(T::kType, std::make_unique<T>(*this)); };
    add.operator()<TT_FirstCoffeeClick>();
    add.operator()<TT_FirstPancakeClickTutorial>();
    add.operator()<TT_FirstPancakeProductClick>();
    add.operator()<TT_DippingTutorial>();
    add.operator()<TT_ToppingTutorial>();
    add.operator()<TT_FirstUpgradeTutorial>();
    add.operator()<TT_FirstMergeTutorial>();
    add.operator()<TT_HoneyTutorial>();
    // Taken before the hints are appended: LessonsCompleted and Validate treat every index below
    // this count as a lesson, so counting later would make hints lessons too.
    _lessonCount = _tutorialDict.size();
    for (const MachineHint& hint : machineHints)
        _tutorialDict.emplace_back(hint.tutorial, std::make_unique<TT_MachineHint>(*this, hint));
}

void TutorialManager::InitManager() {
    // The completed list has to be filled before the loop at the end asks which tutorials can
    // activate.
    Load();
    // Heard from the level's own events, so the level flow needs no tutorials. The canvas
    // listens from its Awake, before this, so the panels are switched when a tutorial looks.
    if (LevelManager* levels = LevelManager::Instance()) {
        _boardPhase = levels->OnLevelMoment([this](LevelManager::LevelMoment moment) {
            if (moment == LevelManager::LevelMoment::BoardOpened) OnUpgradeSceneStarted.Raise();
        });
        _playPhase = levels->OnGameStarted.Add([this] { OnGameSceneStarted.Raise(); });
    }
    // The two relays above stay connected even when tutorials are disabled, so other listeners of
    // the hub still hear the phases; only the cleanup and the arming are left out.
    if (disableTutorial) return;
    // Added before any tutorial's own listeners, so a phase's first tutorial shows on a clean screen.
    _phaseListeners.clear();
    _phaseListeners.emplace_back(OnGameSceneStarted.Add(this, &TutorialManager::ClearPresentation));
    _phaseListeners.emplace_back(OnUpgradeSceneStarted.Add(this, &TutorialManager::ClearPresentation));
    if (LevelManager* levels = LevelManager::Instance())
        _phaseListeners.emplace_back(levels->OnLevelWon.Add([this](bool) { ClearPresentation(); }));
    for (const auto& [type, tutorial] : _tutorialDict)
        if (CanTutorialActivate(type)) tutorial->SetListener();
}

// The level manager, the panel and each of its three parts may be absent; whatever is missing is
// passed over and the rest is still hidden.
void TutorialManager::ClearPresentation() {
    LevelManager* levels = LevelManager::Instance();
    if (!levels) return;
    const ScreenSpaceTextPanel* panel = levels->GetLevelManagerLocalCanvas().screenSpaceTextPanel.Get();
    if (!panel) return;
    if (TutorialCensorImage* mask = panel->TutorialCensorImageImage.Get()) mask->EnableDisable(false);
    if (TutorialImageMoving* pointer = panel->TutorialImageMoving.Get()) pointer->EnableDisable(false);
    if (TutorialTextInfo* text = panel->TutorialTextInfo.Get()) text->EnableDisable(false);
}

void TutorialManager::Load() {
    // Without a saved value the list simply stays as it is, which for a new player means empty.
    if (!engine::PlayerPrefs::HasKey(SaveKey)) return;
    std::vector<std::string> problems;
    const TutorialWrapper saved =
        TutorialWrapper::FromJson(engine::PlayerPrefs::GetString(SaveKey), problems);
    const std::string key = "save key \"" + std::string(SaveKey) + "\"";
    engine::CappedWarnings warnings(key);
    for (const std::string& problem : problems) warnings.Warn(key + ": " + problem + "; skipped");
    // Kinds already in memory are left out, so a second load adds nothing: with 10 in memory and
    // 10 and 20 saved, only 20 is appended.
    for (TutorialType type : saved.CompletedTutorials)
        if (!IsTutorialCompleted(type)) _completedTutorials.push_back(type);
}

// Writes the whole list from memory in place of the old value, so entries that Load skipped are
// gone from the save after the next completion.
void TutorialManager::Save() {
    engine::PlayerPrefs::SetString(SaveKey, TutorialWrapper{_completedTutorials}.ToJson());
    engine::PlayerPrefs::Save();
}

void TutorialManager::TutorialCompleted(TutorialType type) {
    // A repeated completion returns before anything is written, which keeps each kind in the list
    // once and in the order of first completion.
    if (IsTutorialCompleted(type)) return;
    _completedTutorials.push_back(type);
    Save();
}

bool TutorialManager::IsTutorialCompleted(TutorialType type) const {
    return std::ranges::find(_completedTutorials, type) != _completedTutorials.end();
}

bool TutorialManager::CanTutorialActivate(TutorialType type) const {
    return GetTutorialByType(type).CanActivate();
}

bool TutorialManager::LessonsCompleted() const {
    for (std::size_t i = 0; i < _lessonCount; ++i)
        if (!IsTutorialCompleted(_tutorialDict[i].first)) return false;
    return true;
}

bool TutorialManager::PresentationShowing() const {
    const LevelManager* levels = LevelManager::Instance();
    const ScreenSpaceTextPanel* panel =
        levels ? levels->GetComponent<LevelManagerLocalCanvas>()->screenSpaceTextPanel.Get() : nullptr;
    if (!panel) return false;
    // Tests the part's own active flag, so a part that is switched on counts as showing even under
    // an inactive parent. A generic lambda, because the three parts have different types.
    const auto shown = [](const auto& part) { return part && part->gameObject().ActiveSelf(); };
    return shown(panel->TutorialCensorImageImage) || shown(panel->TutorialImageMoving) ||
           shown(panel->TutorialTextInfo);
}

// Returns the first entry of that kind, so a later one with the same kind could not be reached;
// Validate reports such duplicates among the hints.
TreskTutorialBase& TutorialManager::GetTutorialByType(TutorialType type) const {
    for (const auto& [key, tutorial] : _tutorialDict)
        if (key == type) return *tutorial;
    BRIMVALE_CHECK(false, "no scripted tutorial of kind " + std::string(TutorialTypeName(type)));
}

void TutorialManager::Validate(engine::ValidationContext& context) const {
    // The two reminder kinds are taken as well, though no registry entry has them.
    std::vector<TutorialType> kinds{TutorialType::DynamicPancakeReminderSingle,
                                    TutorialType::DynamicPancakeReminderMulti};
    // Only the lessons are read from the registry. Its hints were made from machineHints, so
    // including them would report every hint as a duplicate of itself.
    for (std::size_t i = 0; i < _lessonCount; ++i) kinds.push_back(_tutorialDict[i].first);
    for (std::size_t i = 0; i < machineHints.size(); ++i) {
        const MachineHint& hint = machineHints[i];
        const std::string at = "/machineHints/" + std::to_string(i);
        if (hint.tutorial == TutorialType::None || std::ranges::find(kinds, hint.tutorial) != kinds.end())
            context.Error(at + "/tutorial",
                          "a hint needs a kind of its own, used by no other lesson or hint");
        // Added even after an error, so the later of two equal hints is the one reported: if
        // entries 0 and 1 share a kind, the error is at /machineHints/1/tutorial.
        kinds.push_back(hint.tutorial);
        if (hint.machine == ProductMachineType::None)
            context.Error(at + "/machine", "a hint needs its machine");
        if (hint.text.empty()) context.Error(at + "/text", "a hint needs its line");
    }
}

void TutorialManager::Describe(engine::Fields<TutorialManager>& f) {
    f("disableTutorial", &TutorialManager::disableTutorial);
    f("machineHints", &TutorialManager::machineHints);
}

}  // namespace Brimvale

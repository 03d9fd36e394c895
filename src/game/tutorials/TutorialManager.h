#pragma once
// TutorialManager: the first-time tutorials of the game, and the hub through which gameplay
// announces the moments they wait for (TutorialEvents: gameplay raises, tutorials and
// reminders listen). It owns the registry of scripted tutorials and the list of completed
// tutorial kinds, kept in the save under "CompletedTutorials" and written at once whenever
// one completes. One manager per game: a second one destroys its own object when it is
// created.
//
// At scene start (InitManager, before the level lifecycle) it loads the list and arms every
// registered tutorial that can activate, in registry order, unless disableTutorial is set;
// the list is loaded either way, so the pancake reminders still see it. From then on it hears
// the level manager's phases and raises them as OnUpgradeSceneStarted (the board opened, after
// the canvas has switched its panels) and OnGameSceneStarted (play started).
//
// The registry holds the seven lessons of a new player's first levels in their order, then
// the honey lesson, then one hint per entry of machineHints (authored with the scene).

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Event.h"
#include "src/core/TutorialEvents.h"
#include "src/core/TutorialType.h"
#include "src/game/tutorials/TT_MachineHint.h"
#include "src/game/tutorials/TreskTutorialBase.h"

namespace Brimvale {

class TutorialManager : public TutorialEvents {
public:
    static constexpr std::string_view SaveKey = "CompletedTutorials";

    TutorialManager();
    // A copy (the scene built from its template) has its own fresh registry.
    TutorialManager(const TutorialManager& other);
    TutorialManager& operator=(const TutorialManager&) = delete;
    ~TutorialManager() override;

    // The hub's one instance, as the manager it is in the game.
    static TutorialManager* Instance() { return dynamic_cast<TutorialManager*>(TutorialEvents::Instance()); }

    bool disableTutorial = false;
    // A line for each machine that comes after the first lessons.
    std::vector<MachineHint> machineHints;

    void InitManager();
    // Appends the saved list; a damaged value is reported and what it holds that is
    // known is kept (see TutorialWrapper). The save itself is left as it is.
    void Load();
    void Save();
    void TutorialCompleted(TutorialType type);
    bool IsTutorialCompleted(TutorialType type) const;
    // Only for registered kinds; anything else is a programming error and throws.
    bool CanTutorialActivate(TutorialType type) const override;
    // Every lesson of the registry is stored as completed (hints aside).
    bool LessonsCompleted() const;
    // The mask, the pointer or the text box is on the screen.
    bool PresentationShowing() const;
    TreskTutorialBase& GetTutorialByType(TutorialType type) const;

    const std::vector<TutorialType>& CompletedTutorials() const { return _completedTutorials; }
    using Registry = std::vector<std::pair<TutorialType, std::unique_ptr<TreskTutorialBase>>>;
    const Registry& TutorialDict() const { return _tutorialDict; }

    static void Describe(engine::Fields<TutorialManager>& f);
    void Validate(engine::ValidationContext& context) const;

private:
    void BuildRegistry();
    // A new phase or a win: what a tutorial showed in the level before goes away (the
    // tutorial itself stays armed).
    void ClearPresentation();

    std::vector<TutorialType> _completedTutorials;
    Registry _tutorialDict;
    // The registry's lessons come first, its hints after them.
    std::size_t _lessonCount = 0;
    std::vector<engine::ScopedConnection> _phaseListeners;
    engine::ScopedConnection _boardPhase;
    engine::ScopedConnection _playPhase;
};

}  // namespace Brimvale

#pragma once
// TreskTutorialBase: one scripted first-time tutorial. The TutorialManager owns one of each
// in its registry and arms those that can activate when the scene starts:
//   armed (SetListener: subscribed to its start and end events on the manager)
//     → shown (SetTutorial, on a start event; again on a further one)
//     → completed (Completed, on an end event: listeners gone, presentation hidden, its
//       type stored at once).
// A tutorial still armed when its level ends stays armed for the next one. The mask,
// pointer and text box are shared by every tutorial and live on the level canvas. Every
// lesson says in one short line what to do, beside its spotlight, and where a thing must be
// tapped the hand taps it.
//
// Play tutorials stop the running level's timer while they wait; they start it again on
// completion only in the level whose timer they stopped, only while that level is still
// being played and only when no other tutorial still holds it, so a late completion never
// revives a level that has ended and one tutorial's end does not cut another's short.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "src/core/TutorialType.h"

namespace Brimvale {

class Level;
class TutorialCensorImage;
class TutorialImageMoving;
class TutorialManager;
class TutorialTextInfo;

class TreskTutorialBase {
public:
    explicit TreskTutorialBase(TutorialManager& manager) : _manager(manager) {}
    virtual ~TreskTutorialBase() = default;
    TreskTutorialBase(const TreskTutorialBase&) = delete;
    TreskTutorialBase& operator=(const TreskTutorialBase&) = delete;

    virtual void SetListener() = 0;
    virtual void SetTutorial() = 0;
    virtual void Completed() = 0;
    virtual TutorialType GetTutorialType() const = 0;
    // Not yet listed as completed.
    virtual bool CanActivate() const;

    // Takes the shared mask, pointer and text box from the level canvas.
    void GetTutorialImage();

    // Listening to any event: armed and not completed.
    bool Armed() const { return !_listeners.empty(); }
    // Whether this tutorial stopped that level's timer and has not given it back.
    bool HoldsTimerOf(const Level* level) const;

protected:
    TutorialManager& manager() const { return _manager; }
    // The level being played, or null between levels and once its end has shown (a won or
    // failed level runs on behind its panel, but teaches nothing more).
    static Level* RunningLevel();

    void Listen(engine::Connection connection) { _listeners.emplace_back(std::move(connection)); }
    void StopListening() { _listeners.clear(); }

    void StopTimer();
    void RestartTimer();
    // Hides the mask, pointer and text box that are there.
    void HidePresentation();
    // The lesson's line beside the spotlight when one shows, else beside this world point
    // when given, else where the box is authored.
    void ShowLine(std::string_view text, std::optional<engine::Vector3> near = std::nullopt);
    // The hand tapping this world point.
    void ShowTap(engine::Vector3 worldPoint);
    // Completion's common part: stop listening, hide, store the type.
    void Finish();

    engine::Ref<TutorialCensorImage> _tutorialCensorImage;
    engine::Ref<TutorialImageMoving> _tutorialImageMoving;
    engine::Ref<TutorialTextInfo> _tutorialTextInfo;

private:
    TutorialManager& _manager;
    std::vector<engine::ScopedConnection> _listeners;
    engine::Ref<Level> _stoppedLevel;
};

}  // namespace Brimvale

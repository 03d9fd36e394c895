#pragma once
// TT_GuestKindHint: the first guest of a kind (a hurried guest, a critic) is introduced with
// the kind's own line, over the guest, as it sits down. Shown once, stored as done as it
// shows; it goes when the player's next product lands on a plate (play goes on) or the level
// ends. It waits while a lesson is still to be learnt or something else is shown, and never
// stops the clock. Its kind of tutorial and of guest are content (TutorialManager::
// guestHints); the line is the guest kind's introText.

#include "engine/assets/FieldsFwd.h"
#include "src/game/tutorials/TreskTutorialBase.h"

namespace Brimvale {

class GuestKindSO;

struct GuestHint {
    TutorialType tutorial = TutorialType::None;
    const GuestKindSO* kind = nullptr;

    static void Describe(engine::Fields<GuestHint>& f);
};

class TT_GuestKindHint final : public TreskTutorialBase {
public:
    // The line stands this far above the guest's feet, over its bubble.
    static constexpr float kLineHeight = 3.1f;

    TT_GuestKindHint(TutorialManager& manager, GuestHint hint) : TreskTutorialBase(manager), _hint(hint) {}

    void SetListener() override;
    void SetTutorial() override;
    void Completed() override;
    TutorialType GetTutorialType() const override { return _hint.tutorial; }

private:
    GuestHint _hint;
};

}  // namespace Brimvale

#pragma once
// TutorialImageMoving: the tutorials' pointer (a hand), showing a drag or a tap. It waits at
// the start point, glides to the end point, waits there, jumps back and repeats until hidden
// (a tap is a short glide onto the thing to tap):
//   WaitLittle (waitTime) → Moving (1/moveSpeed s) → Waiting (waitTime) → WaitLittle ...
// The two points are screen points worked out once when it starts, so a later camera move
// does not re-aim it. Lives on the level canvas's screen-space text panel and never catches
// taps.

#include <array>

#include "engine/assets/EnumName.h"
#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace Brimvale {

class TutorialImageMoving : public engine::Component {
public:
    enum class State : int { Idle = 0, WaitLittle = 1, Moving = 2, Waiting = 3 };

    // Where a tapping hand starts, in reference-canvas pixels from the point it taps.
    static constexpr engine::Vector2 kTapApproach{60.0f, -110.0f};

    engine::Ref<engine::RectTransform> rectTransform;
    float moveSpeed = 1.0f;
    float waitTime = 0.5f;

    // Shows or hides the pointer; hidden, it stands still (Idle).
    void EnableDisable(bool flag);
    // Shows it at the screen point of firstPos, about to glide to that of secondPos.
    void StartMoving(engine::Vector3 firstPos, engine::Vector3 secondPos);
    // The hand tapping the screen point of pos, coming in from below and to the right.
    void StartTapping(engine::Vector3 pos);

    State CurrentState() const { return _state; }
    engine::Vector3 FirstPoint() const { return firsPostSelected; }
    engine::Vector3 SecondPoint() const { return secondPostSelected; }

    static void Describe(engine::Fields<TutorialImageMoving>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Update() override;

private:
    void PlaceAt(engine::Vector3 screenPoint);

    float _currentWaitTime = 0.0f;
    engine::Vector3 firsPostSelected{0.0f};
    engine::Vector3 secondPostSelected{0.0f};
    State _state = State::Idle;
};

constexpr std::array<engine::EnumName<TutorialImageMoving::State>, 4> EnumNames(TutorialImageMoving::State) {
    using S = TutorialImageMoving::State;
    return {
        {{S::Idle, "Idle"}, {S::WaitLittle, "WaitLittle"}, {S::Moving, "Moving"}, {S::Waiting, "Waiting"}}};
}

}  // namespace Brimvale

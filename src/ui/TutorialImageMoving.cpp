/*
 * Runs the tutorial pointer as a small state machine stepped by Update. The two start methods
 * project their world points, put the pointer on the first one and enter WaitLittle; Update then
 * loops through the waits and the glide until the pointer is hidden. One counter,
 * _currentWaitTime, serves the waits and the glide alike, so each change of state sets it back to
 * 0.
 */
#include "src/ui/TutorialImageMoving.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void TutorialImageMoving::EnableDisable(bool flag) {
    gameObject().SetActive(flag);
    // Showing alone leaves the state as it was; the start methods set WaitLittle themselves.
    if (!flag) _state = State::Idle;
}

void TutorialImageMoving::StartMoving(engine::Vector3 firstPos, engine::Vector3 secondPos) {
    EnableDisable(true);
    _currentWaitTime = 0.0f;
    const engine::Camera& camera = *LevelManager::Require().MainCamera;
    firsPostSelected = camera.WorldToScreenPoint(firstPos);
    secondPostSelected = camera.WorldToScreenPoint(secondPos);
    PlaceAt(firsPostSelected);
    _state = State::WaitLittle;
}

void TutorialImageMoving::StartTapping(engine::Vector3 pos) {
    EnableDisable(true);
    _currentWaitTime = 0.0f;
    secondPostSelected = LevelManager::Require().MainCamera->WorldToScreenPoint(pos);
    // The screen scale turns reference-canvas pixels into screen pixels. At a scale of 2 on both
    // axes the approach (60, -110) becomes (120, -220), so a tap at (500, 600) starts from (620,
    // 380).
    firsPostSelected =
        secondPostSelected + engine::Vector3(kTapApproach * rectTransform->ScreenScale(), 0.0f);
    PlaceAt(firsPostSelected);
    _state = State::WaitLittle;
}

void TutorialImageMoving::PlaceAt(engine::Vector3 screenPoint) {
    rectTransform->SetScreenPosition({screenPoint.x, screenPoint.y});
}

void TutorialImageMoving::Update() {
    const float delta = time().DeltaTime();
    switch (_state) {
        case State::Idle:
            break;
        case State::WaitLittle:
            // The frame that finds the wait spent only changes state; the glide's first step comes
            // on the next one.
            if (_currentWaitTime < waitTime) {
                _currentWaitTime += delta;
                break;
            }
            PlaceAt(firsPostSelected);
            _currentWaitTime = 0.0f;
            _state = State::Moving;
            break;
        case State::Moving:
            // Here the counter is the share of the path covered, not seconds: with moveSpeed 2 the
            // glide takes about half a second. It ends only if moveSpeed is above zero.
            if (_currentWaitTime < 1.0f) {
                _currentWaitTime += delta * moveSpeed;
                // The last step can overshoot, say 0.95 + 0.1 = 1.05; the clamp makes it 1, so the
                // pointer lands exactly on the second point.
                PlaceAt(
                    engine::Lerp(firsPostSelected, secondPostSelected, engine::Clamp01(_currentWaitTime)));
                break;
            }
            _currentWaitTime = 0.0f;
            _state = State::Waiting;
            break;
        case State::Waiting:
            if (_currentWaitTime < waitTime) {
                _currentWaitTime += delta;
                break;
            }
            PlaceAt(firsPostSelected);
            _currentWaitTime = 0.0f;
            _state = State::WaitLittle;
            break;
    }
}

void TutorialImageMoving::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the tutorial pointer", {{"/rectTransform", !rectTransform.IsEmpty()}});
}

void TutorialImageMoving::Describe(engine::Fields<TutorialImageMoving>& f) {
    f("rectTransform", &TutorialImageMoving::rectTransform);
    f("moveSpeed", &TutorialImageMoving::moveSpeed);
    f("waitTime", &TutorialImageMoving::waitTime);
}

}  // namespace Brimvale

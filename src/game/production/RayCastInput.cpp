/*
 * Turns pointer presses and releases into calls on the café objects under them. Each frame a
 * release is settled first, then a new press is checked against the interface and cast into the
 * scene once per layer mask. A pressed plate is remembered between the two, so that a later
 * release over the bin can empty it.
 */
#include "src/game/production/RayCastInput.h"

#include <optional>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "src/game/counter/PlateBin.h"
#include "src/game/customers/CoinTip.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"

namespace Brimvale {

namespace {

// Where the primary pointer went down this frame: the first touch when it began now, else
// the left mouse button. Nothing when neither went down.
std::optional<engine::Vector2> PrimaryPointerDown(const engine::Input& input) {
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began)
        return input.GetTouch(0).position;
    if (input.GetMouseButtonDown(0)) return input.MousePosition();
    return std::nullopt;
}

// Whether the primary pointer went up this frame.
bool PrimaryPointerUp(const engine::Input& input) {
    // While a touch exists the mouse button is not asked, so one gesture is not read from both
    // devices.
    if (input.TouchCount() > 0) return input.GetTouch(0).phase == engine::TouchPhase::Ended;
    return input.GetMouseButtonUp(0);
}

// The current pointer position: the first touch while one is down, else the mouse.
engine::Vector2 PointerPosition(const engine::Input& input) {
    return input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
}

}  // namespace

// Asks by finger id, and only for a touch that began this frame; with the mouse it answers false
// and leaves the matter to IsPointerOverUIObject.
bool RayCastInput::IsPointerOverUI() const {
    const engine::Input& input = scene().System<engine::Input>();
    if (input.TouchCount() == 0) return false;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return false;
    const engine::EventSystem* events = scene().FindSystem<engine::EventSystem>();
    return events && events->IsPointerOverGameObject(touch.fingerId);
}

bool RayCastInput::IsPointerOverUIObject() {
    // Cleared first, so that a scene without an EventSystem gives false rather than the hits of an
    // earlier call.
    _raycastResults.clear();
    if (const engine::EventSystem* events = scene().FindSystem<engine::EventSystem>())
        _raycastResults = events->RaycastAll(PointerPosition(scene().System<engine::Input>()));
    return !_raycastResults.empty();
}

void RayCastInput::ReleasePlate() {
    PlateTapTarget* plate = _pressedPlate.Get();
    // Forgotten before the early return below, so one press is settled by one release even when no
    // camera exists.
    _pressedPlate = nullptr;
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!plate || !camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(PointerPosition(scene().System<engine::Input>()));
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(scene(), ray, kMaxDistance, productLayerMask, hit) &&
        hit.collider->GetComponent<PlateBin>())
        plate->DroppedInBin();
}

void RayCastInput::Update() {
    // The release comes before the press: if both fall in one frame, the old plate is settled and
    // the newly pressed one is not cleared with it.
    if (PrimaryPointerUp(scene().System<engine::Input>())) ReleasePlate();
    const std::optional<engine::Vector2> point = PrimaryPointerDown(scene().System<engine::Input>());
    if (!point) return;
    if (IsPointerOverUI() || IsPointerOverUIObject()) return;
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera) return;  // nothing shows the café, so nothing in it can be tapped
    const engine::Ray ray = camera->ScreenPointToRay(*point);

    engine::RaycastHit hit;
    // The three casts do not depend on each other: a miss or a hit without the wanted component
    // still lets the next mask be tried.
    if (engine::Physics::Raycast(scene(), ray, kMaxDistance, machineLayerMask, hit))
        if (auto* machine = hit.collider->GetComponent<ProductMachine>()) machine->OnClicked();
    if (engine::Physics::Raycast(scene(), ray, kMaxDistance, productLayerMask, hit)) {
        if (auto* clicker = hit.collider->GetComponent<ProductClicker>()) clicker->ClickDetected();
        if (auto* plate = hit.collider->GetComponent<PlateTapTarget>()) {
            plate->Tapped();
            // Kept for ReleasePlate, which casts again from wherever the pointer is let go.
            _pressedPlate = plate;
        }
        if (auto* bin = hit.collider->GetComponent<PlateBin>()) bin->Tapped();
    }
    if (engine::Physics::Raycast(scene(), ray, kMaxDistance, tipLayerMask, hit))
        if (auto* coin = hit.collider->GetComponent<CoinTip>()) coin->Clicked();
}

}  // namespace Brimvale

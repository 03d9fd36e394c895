/*
 * Turns world points and buttons into screen points that a simulated touch can use, and answers
 * nullopt when there is none, so callers must test the result.
 */
#include "tools/autoplay/ScreenPoint.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Brimvale {

std::optional<engine::Vector2> ScreenPointOf(engine::Scene& scene, engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const engine::Vector2 point{screen.x, screen.y};
    // The range is half-open: on a screen 1920 pixels wide, x 1919.5 passes and 1920 does not.
    if (screen.z <= 0.0f || point.x < 0.0f || point.y < 0.0f ||
        point.x >= static_cast<float>(camera->PixelWidth()) ||
        point.y >= static_cast<float>(camera->PixelHeight()))
        return std::nullopt;
    if (!scene.System<engine::EventSystem>().RaycastAll(point).empty()) return std::nullopt;
    return point;
}

std::optional<engine::Vector2> ButtonCentre(const engine::Button* button) {
    // The null test comes first because the other two dereference the button.
    if (!button || !button->interactable || !button->gameObject().ActiveInHierarchy()) return std::nullopt;
    const auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->GetScreenRect().Center();
}

}  // namespace Brimvale

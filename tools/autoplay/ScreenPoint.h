#pragma once
// ScreenPoint: where the built-in player's finger can go, as a player's could — the screen
// point of a world point that shows (in front of the camera, inside the screen, not under the
// interface such as the HUD bar), and the centre of a button that shows and can be pressed.

#include <optional>

#include "engine/math/Math.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace Brimvale {

std::optional<engine::Vector2> ScreenPointOf(engine::Scene& scene, engine::Vector3 world);
std::optional<engine::Vector2> ButtonCentre(const engine::Button* button);

}  // namespace Brimvale

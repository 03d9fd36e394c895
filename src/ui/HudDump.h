#pragma once
// HudDump: the "hud" section of the game-state dump (--dump-state) — what the player reads
// on the level canvas: which of its panels are shown, and the text of every label shown
// (active in the hierarchy, its component enabled), keyed by the label's object path, e.g.
//   {"panels": {"inGame": true, "map": false, ...},
//    "texts": {"Managers/Canvas/InGamePanel/TopBar/TimerBadge/TimerText": "01:35", ...}}
// Two shown labels with the same path (floating texts are copies of one template) are told
// apart by " [2]", " [3]", … in the order they are drawn. A panel not wired reads null; the section is null
// without a level manager and its canvas.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Brimvale {

nlohmann::json HudSection(engine::Scene& scene);
// The path below the scene's root object, as content names objects ("Managers/Canvas/…").
std::string PathOf(const engine::GameObject& object);

}  // namespace Brimvale

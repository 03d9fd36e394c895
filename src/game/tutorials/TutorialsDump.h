#pragma once
// TutorialsDump: the "tutorials" section of the game-state dump (--dump-state):
//   {"completed": ["FirstCoffeeClick", ...], "armed": ["FirstPancakeClick", ...],
//    "mask": {"target": "Level/Machines/CoffeeMachine/Slot0", "screenRect": [x, y, w, h]} | null,
//    "pointer": {"state": "Moving", "from": [x, y], "to": [x, y], "at": [x, y]} | null,
//    "text": {"text": "...", "visibleCharacters": 12, "characters": 40, "typing": true} | null,
//    "reminders": [{"type": "DynamicPancakeReminderSingle", "active": true, "state": "Working",
//                   "step": "WaitingClick", "waitTime": 0, "showedAmount": 1, "arrowLane": 2}]}
// Screen rectangles and points are in pixels from the bottom-left. Null without a manager.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

namespace Brimvale {

nlohmann::json TutorialsSection(engine::Scene& scene);

}  // namespace Brimvale

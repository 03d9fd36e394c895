#pragma once
// BetweenLevels: what the built-in player does on the won panel before it presses Next, read
// off the screen as a player sees it. A player who plays the café opens a waiting gift and
// collects it: the gift's Next then starts the next level. Whatever else a player does
// between levels (a visit to a map, a purchase for the café) belongs here too, so the lab's
// runs see the save such a player takes into the next level. The idle player does nothing.

#include <optional>

#include "tools/autoplay/BoardPlan.h"
#include "tools/autoplay/PlayerModel.h"

namespace engine {
class Scene;
}

namespace Brimvale {

class LevelCompletedLocal;

class BetweenLevels {
public:
    struct Step {
        // Busy: an errand is under way, so the panel's Next waits; a busy step without a
        // gesture is a wait (the gift's coins are still flying).
        bool busy = false;
        std::optional<BoardGesture> gesture;
    };

    static Step Next(engine::Scene& scene, const LevelCompletedLocal& won, const PlayerModel& model);
};

}  // namespace Brimvale

#pragma once
// BetweenLevels: what the built-in player does on the won panel before it presses Next, read
// off the screen as a player sees it. A player who plays the café opens a waiting gift and
// collects it; when the stars have opened a reward, or the gold left over buys a decoration for
// the café (PlayerModel::buysDecorations), it goes to the map: the reward first, then the
// shop of the stage shown, buying the cheapest decorations it can afford, then back to the
// won panel and Next. One visit to the map per won level, so a shop with nothing to buy is
// never visited twice. The idle player does nothing.

#include <optional>

#include "engine/core/Object.h"
#include "tools/autoplay/BoardPlan.h"
#include "tools/autoplay/PlayerModel.h"

namespace engine {
class Scene;
}

namespace Brimvale {

class LevelCompletedLocal;
class DecorationShopPanel;
class LevelMapPanel;

class BetweenLevels {
public:
    struct Step {
        // Busy: an errand is under way, so the panel's Next waits; a busy step without a
        // gesture is a wait (the gift's coins are still flying).
        bool busy = false;
        std::optional<BoardGesture> gesture;
    };

    Step Next(engine::Scene& scene, const LevelCompletedLocal& won, const PlayerModel& model);

private:
    // The next decoration of the shop it would buy now, if any.
    static std::optional<BoardGesture> Purchase(const DecorationShopPanel& shop, const PlayerModel& model);
    static bool WantsTheMap(const PlayerModel& model);
    Step OnTheMap(engine::Scene& scene, LevelMapPanel& map, const PlayerModel& model);

    // The won level whose map visit is done, so that Next follows.
    engine::ObjectId _visited{};
    bool _shopSeen = false;
};

}  // namespace Brimvale

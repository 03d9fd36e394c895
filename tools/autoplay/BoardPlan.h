#pragma once
// BoardPlan: what the built-in player does next on the upgrade board, read off the board
// as a player sees it — the offered pieces with their prices, the pieces on the cells, the
// gold, the Reroll price. Most useful first:
//   0. while a tutorial's hand shows a drag, make that drag (the hand's start and end are
//      matched to the piece and the cell nearest them on screen);
//   1. merge two equal pieces already on the board (free);
//   2. buy an offered piece that merges with one on the board;
//   3. buy an offered piece that helps this level (one of its machines, or the waiters)
//      onto the first empty cell;
//   4. reroll, at most twice per board, when nothing offered is worth buying and the gold
//      left after the reroll still buys a piece;
//   5. press Start.
// Purchases keep kReserve gold back, for extra time should the level go badly. Every move
// is a screen-space gesture: a drag from where a piece shows to where its anchor must be
// released, or a tap on a button's centre.

#include <optional>

#include "engine/math/Math.h"

namespace engine {
class Scene;
}

namespace Brimvale {

class Level;
class UpgradePanelLocal;

struct BoardGesture {
    engine::Vector2 from{0.0f};
    engine::Vector2 to{0.0f};
    bool drag = false;  // false: a tap at `from`
};

class BoardPlan {
public:
    static constexpr float kReserve = 40.0f;
    static constexpr int kMaxRerolls = 2;

    // The next gesture; nothing while the board shows nothing to act on.
    static std::optional<BoardGesture> Next(engine::Scene& scene, Level& level,
                                            const UpgradePanelLocal& panel, int rerollsSoFar, bool& isReroll);
    // A casual player's board: the cheapest piece on offer onto the first empty cell, when
    // nothing was bought on this board yet and the gold allows it; then Start. A tutorial's
    // hand is followed first, as Next does.
    static std::optional<BoardGesture> CheapestThenStart(engine::Scene& scene, Level& level,
                                                         const UpgradePanelLocal& panel);
};

}  // namespace Brimvale

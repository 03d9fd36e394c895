#pragma once
// PlayerModel: how the built-in player plays — how quickly it reacts and taps, how often it
// slips, and whether it plays the café at all. Three models stand for the players a level
// is tuned for: `skilled` (a good player, the --autoplay default), `casual` (slow, a stray
// tap now and then, a tip coin left lying) and `idle` (presses only the buttons that start a
// level, never the café). PlayerHabits carries one model through a run with its own seeded
// generator, apart from the reaction times' stream, so the skilled player plays exactly as
// it always has.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace Brimvale {

struct PlayerModel {
    std::string_view name;
    // Seconds to react to something new, and between two taps.
    float minReaction = 0.2f, maxReaction = 0.4f;
    float minTapGap = 0.3f, maxTapGap = 0.55f;
    // Chance, each time it looks for a tap, that it taps a finished product no plate can take.
    float strayTapChance = 0.0f;
    // Share of tip coins it never taps (they still pay when they dissolve).
    float forgottenTipShare = 0.0f;
    // False: it presses only the buttons that start a level (Start, Next, Restart).
    bool playsCafe = true;
    // On the upgrade board it buys nothing but the cheapest piece on offer.
    bool cheapestPieceOnly = false;
    // A failed level's extra minute, bought once per attempt while the gold allows.
    bool buysExtraTime = true;
    // Between levels it buys the café's decorations, cheapest first, keeping back
    // keepsForBoard plus 20 gold a level number for the board's next pieces (their prices
    // rise with the level).
    bool buysDecorations = true;
    float keepsForBoard = 300.0f;

    static PlayerModel Skilled();
    static PlayerModel Casual();
    static PlayerModel Idle();
    // The model of a name ("skilled", "casual", "idle"), or nothing.
    static std::optional<PlayerModel> Named(std::string_view name);
    static constexpr std::string_view kNames = "skilled, casual, idle";
};

class PlayerHabits {
public:
    void Start(const PlayerModel& model, std::uint32_t seed);
    const PlayerModel& Model() const { return _model; }

    // Whether this look for a tap ends on a stray product.
    bool StraysNow();
    // Whether the coin is one it leaves lying; decided once, when it first sees the coin.
    bool Forgets(engine::ObjectId coin);

private:
    PlayerModel _model = PlayerModel::Skilled();
    engine::Random _random;
    std::vector<std::pair<engine::ObjectId, bool>> _coinsSeen;
};

}  // namespace Brimvale

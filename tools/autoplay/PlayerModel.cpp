/*
 * Builds the three models from the struct's defaults, naming only the values that differ, and
 * makes the random choices their chances call for. Start seeds the one generator that StraysNow
 * and Forgets share, so the order of their calls affects the answers.
 */
#include "tools/autoplay/PlayerModel.h"

#include <algorithm>

namespace Brimvale {

PlayerModel PlayerModel::Skilled() {
    return PlayerModel{.name = "skilled"};
}

PlayerModel PlayerModel::Casual() {
    // Designated initializers must keep the order in which the struct declares its fields.
    return PlayerModel{.name = "casual",
                       .minReaction = 0.6f,
                       .maxReaction = 1.4f,
                       .minTapGap = 0.4f,
                       .maxTapGap = 0.8f,
                       .strayTapChance = 0.1f,
                       .forgottenTipShare = 1.0f / 3.0f,
                       .cheapestPieceOnly = true,
                       .keepsForBoard = 500.0f};
}

PlayerModel PlayerModel::Idle() {
    return PlayerModel{.name = "idle", .playsCafe = false, .buysExtraTime = false, .buysDecorations = false};
}

std::optional<PlayerModel> PlayerModel::Named(std::string_view name) {
    for (PlayerModel model : {Skilled(), Casual(), Idle()})
        if (model.name == name) return model;
    return std::nullopt;
}

void PlayerHabits::Start(const PlayerModel& model, std::uint32_t seed) {
    _model = model;
    _random.Seed(seed ^ 0x51a9b17eu);
    _coinsSeen.clear();
}

bool PlayerHabits::StraysNow() {
    // The chance is tested first, so a model that never strays draws no random number.
    return _model.strayTapChance > 0.0f && _random.Value() < _model.strayTapChance;
}

bool PlayerHabits::Forgets(engine::ObjectId coin) {
    if (_model.forgottenTipShare <= 0.0f) return false;
    const auto seen = std::find_if(_coinsSeen.begin(), _coinsSeen.end(),
                                   [&](const auto& entry) { return entry.first == coin; });
    if (seen != _coinsSeen.end()) return seen->second;
    const bool forgets = _random.Value() < _model.forgottenTipShare;
    // Remembered because the same coin is asked about again on later looks; a fresh draw each time
    // would sooner or later pick up nearly every coin.
    _coinsSeen.emplace_back(coin, forgets);
    return forgets;
}

}  // namespace Brimvale

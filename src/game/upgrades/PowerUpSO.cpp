/*
 * Turns a piece's level into a price, a line of text, a look and a flying effect by reading the
 * definition's tables. Effects and labels go through RowOf, which clamps the level, while prices
 * go through CostOf, which refuses a level past the table. DressPiece builds on the base
 * SetPowerUpUI and writes only to the piece it is given. FlyEffect hands its callback to a Mover,
 * so what the callback changes normally takes hold on arrival, not at the call.
 */
#include "src/game/upgrades/PowerUpSO.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Scene.h"
#include "engine/math/NumberFormat.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/movement/Mover.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUps.h"

namespace Brimvale {

void PowerUpSO::ApplyEffect(PowerUps&) const {}

void PowerUpSO::SetPowerUpUI(PowerUps& powerUps) const {
    if (engine::Text* level = powerUps.levelText.Get())
        level->SetText(engine::Format("{0}", powerUps.currentLevel));
}

bool PowerUpSO::CanSpawn(const std::vector<engine::Ref<PowerUps>>&) const {
    return true;
}

// With three rows, level 2 reads row 1, level 5 stays on row 2, and level 0 is raised to row 0. An
// empty table also gives 0, so a caller has to know that a row exists before indexing with the
// result.
std::size_t PowerUpSO::RowOf(int level) const {
    const int rows = static_cast<int>(levelData.size());
    return static_cast<std::size_t>(std::max(std::min(level, rows) - 1, 0));
}

float PowerUpSO::CostOf(int level) const {
    // The bounds-checked at() throws for a level past the last row instead of charging a wrong
    // price; a level below 1 reads the first row.
    return levelData.at(static_cast<std::size_t>(std::max(level - 1, 0))).cost;
}

std::string PowerUpSO::WhatItDoes(int level) const {
    const float amount = levelData.empty() ? 0.0f : levelData[RowOf(level)].effectAmount;
    // A factor of 1.2 shows as 20 and a count of 2.0 as 2. Rounding matters because the float
    // result of (1.2 - 1) * 100 need not be exactly 20, and a plain cast could drop it to 19.
    const long shown = EffectIsCount() ? std::lround(amount) : std::lround((amount - 1.0f) * 100.0f);
    // "one form|the other": the first for exactly one, the second for any other count.
    const std::size_t bar = whatItDoes.find('|');
    const std::string line = bar == std::string::npos ? whatItDoes
                             : shown == 1             ? whatItDoes.substr(0, bar)
                                                      : whatItDoes.substr(bar + 1);
    return engine::Format(line, static_cast<int>(shown));
}

// Ties go to the even number: 2.5 gives 2 and 3.5 gives 4. The table needs at least one row.
int PowerUpSO::WholeAmount(int level) const {
    // nearbyint rounds to nearest with ties to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(levelData[RowOf(level)].effectAmount));
}

void PowerUpSO::DressPiece(PowerUps& powerUps, const std::string& label,
                           const std::pair<std::string, engine::Color>& typeLook) const {
    // The qualified name bypasses virtual dispatch; an override that dresses its piece through
    // this method would otherwise call itself without end.
    PowerUpSO::SetPowerUpUI(powerUps);
    if (engine::Text* effect = powerUps.effectText.Get()) effect->SetText(label);
    if (engine::SpriteRenderer* picture = powerUps.effectObjectImage.Get()) {
        const LevelManager* manager = LevelManager::Instance();
        const int stage = manager ? manager->CurrentLevelStageIndex() : 0;
        // A stage without a picture of its own gets an empty sprite name instead of an index past
        // the list.
        const bool known = stage >= 0 && static_cast<std::size_t>(stage) < icon.size();
        picture->sprite = known ? icon[static_cast<std::size_t>(stage)] : std::string();
    }
    if (engine::SpriteRenderer* type = powerUps.effectTypeImage.Get()) type->sprite = typeLook.first;
    if (engine::SpriteRenderer* outline = powerUps.outlineImage.Get()) outline->color = typeLook.second;
}

// Two level 2 pieces of this definition still allow another offer, one level 3 piece ends them.
// Pieces of other definitions and empty references do not count.
bool PowerUpSO::BelowSpawnCap(const std::vector<engine::Ref<PowerUps>>& placedPOs) const {
    return std::none_of(placedPOs.begin(), placedPOs.end(), [this](const engine::Ref<PowerUps>& piece) {
        return piece && piece->currentPowerUpSO == this && piece->currentLevel > 2;
    });
}

void PowerUpSO::FlyEffect(const PowerUps& powerUp, engine::Vector3 target,
                          std::function<void()> onArrival) const {
    engine::Scene& scene = powerUp.scene();
    const Level& level = *LevelManager::Require().currentLevel;
    const engine::GameObject* flying = level.powerUpController->powerUpApplyEffectTemplate.Get();
    if (!flying) {
        // A board without a flying effect still changes the level, at the same moment.
        if (onArrival) onArrival();
        return;
    }
    // The effect is a child of the level, not of the piece, so dragging the piece does not carry
    // it along.
    engine::GameObject& effect = scene.Instantiate(*flying, powerUp.transform().Position(),
                                                   engine::IdentityRotation(), &level.transform());
    Mover* mover = effect.GetComponent<Mover>();
    if (!mover) mover = &effect.AddComponent<Mover>();
    // The callback keeps a reference it can test, because the object may already be gone when the
    // move ends.
    engine::Ref<engine::GameObject> self = &effect;
    mover->SetEndPoint(target)
        .SetMoveTime(1.0f)
        .SetEndAction([self, &scene, arrive = std::move(onArrival)] {
            if (arrive) arrive();
            if (engine::GameObject* object = self.Get()) scene.Destroy(*object);
        })
        .StartMove();
}

void PowerUpSO::Validate(engine::ValidationContext& context) const {
    if (levelData.empty()) context.Error("/levelData", "a power-up needs at least the row of level 1");
    for (std::size_t i = 0; i < levelData.size(); ++i)
        if (levelData[i].cost < 0.0f)
            context.Error("/levelData/" + std::to_string(i) + "/cost", "a price is never negative");
    if (icon.empty()) context.Error("/icon", "a power-up needs the picture of its object for stage 0");
    if (whatItDoes.empty()) context.Error("/whatItDoes", "a power-up needs its line of what it does");
}

void PowerUpInfo::Describe(engine::Fields<PowerUpInfo>& f) {
    f("cost", &PowerUpInfo::cost);
    f("effectAmount", &PowerUpInfo::effectAmount);
}

}  // namespace Brimvale

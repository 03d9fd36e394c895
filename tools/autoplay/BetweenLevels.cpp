/*
 * Picks one tap per call for the won panel and the map, reading the scene afresh each time. Next
 * tries an open gift panel first, then the button that opens a gift, then the map, and gives a
 * step that is not busy when none of them applies. OnTheMap takes over while the map panel exists
 * and asks Purchase what to buy in the shop. Two members carry over between calls: _visited holds
 * the level whose map was entered, and _shopSeen stops a second trip to the shop in one visit.
 */
#include "tools/autoplay/BetweenLevels.h"

#include "engine/core/Scene.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/decor/CafeDecorations.h"
#include "src/game/decor/DecorationSO.h"
#include "src/game/flow/CampaignMap.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/DecorationShopPanel.h"
#include "src/ui/LevelCompletedLocal.h"
#include "src/ui/LevelMapPanel.h"
#include "src/ui/PresentPanel.h"
#include "tools/autoplay/ScreenPoint.h"

namespace Brimvale {
namespace {

std::optional<BoardGesture> TapOn(const engine::Button* button) {
    const auto at = ButtonCentre(button);
    if (!at) return std::nullopt;
    return BoardGesture{*at, *at, false};
}

float SpareGold(const PlayerModel& model) {
    const LevelManager* manager = LevelManager::Instance();
    // With keepsForBoard at 300 and level index 5 it keeps 400, so 650 gold leaves 250 to spend.
    // The result goes negative when the gold is below what is kept.
    const float kept =
        model.keepsForBoard + 20.0f * static_cast<float>(manager ? manager->CurrentLevelIndex() : 0);
    return SaveLoadManager::GetMoney(100.0f) - kept;
}

// The cheapest decoration not yet bought of this stage, if the spare gold pays for it.
const DecorationSO* Affordable(int stage, const PlayerModel& model) {
    const DecorationSO* cheapest = nullptr;
    for (const DecorationSO* decoration : CafeDecorations::OfStage(stage))
        if (!CafeDecorations::IsOwned(*decoration) && (!cheapest || decoration->price < cheapest->price))
            cheapest = decoration;
    // Testing the cheapest alone is enough: if it costs too much, so do the others.
    return cheapest && cheapest->price <= SpareGold(model) ? cheapest : nullptr;
}

}  // namespace

bool BetweenLevels::WantsTheMap(const PlayerModel& model) {
    const LevelManager& manager = LevelManager::Require();
    const CampaignMap map = CampaignMap::Of(manager);
    if (map.RewardsWaiting() > 0) return true;
    if (!model.buysDecorations) return false;
    const CampaignMap::Stage* stage = map.StageOf(map.SavedLevel());
    // The pointer's distance from the start of Stages() is the stage's index, which holds only
    // while StageOf points into that same array.
    return stage && stage->reached && Affordable(static_cast<int>(stage - map.Stages().data()), model);
}

std::optional<BoardGesture> BetweenLevels::Purchase(const DecorationShopPanel& shop,
                                                    const PlayerModel& model) {
    const DecorationSO* wanted = Affordable(shop.ShownStage(), model);
    if (!wanted) return std::nullopt;
    for (const DecorationShopItem* row : shop.Items())
        if (row->Decoration() == wanted) return TapOn(row->buyButton.Get());
    return std::nullopt;
}

BetweenLevels::Step BetweenLevels::OnTheMap(engine::Scene& scene, LevelMapPanel& map,
                                            const PlayerModel& model) {
    if (const auto* shop = scene.FindObjectOfType<DecorationShopPanel>()) {
        // Set on sight of the shop, so that once it closes the map's decorate button is passed
        // over and the way leads back.
        _shopSeen = true;
        if (auto buy = Purchase(*shop, model)) return {true, buy};
        return {true, TapOn(shop->backButton.Get())};
    }
    if (auto reward = TapOn(map.rewardButton.Get())) return {true, reward};
    if (!_shopSeen && model.buysDecorations)
        if (auto decorate = TapOn(map.decorateButton.Get())) return {true, decorate};
    return {true, TapOn(map.backButton.Get())};
}

BetweenLevels::Step BetweenLevels::Next(engine::Scene& scene, const LevelCompletedLocal& won,
                                        const PlayerModel& model) {
    if (!model.playsCafe) return {};
    if (const auto* gift = scene.FindObjectOfType<PresentPanel>())
        return {true, TapOn(gift->nextButton.Get())};
    if (auto open = TapOn(won.getPresidentButton.Get())) return {true, open};
    const engine::ObjectId level = LevelManager::Require().currentLevel->Id();
    if (auto* map = scene.FindObjectOfType<LevelMapPanel>()) {
        // Marked when the map is seen, not when its button is tapped, so a tap that did not open
        // it is tried again.
        _visited = level;
        return OnTheMap(scene, *map, model);
    }
    if (_visited != level && WantsTheMap(model)) {
        _shopSeen = false;
        if (auto open = TapOn(won.mapButton.Get())) return {true, open};
    }
    return {};
}

}  // namespace Brimvale

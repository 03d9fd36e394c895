/*
 * Joins the registry's decorations with the ids kept in the save, and sells new ones. The lookups
 * all go through All() and keep no list of their own, so each call sees the current data. Buy
 * writes the save first and then has the room read it again.
 */
#include "src/game/decor/CafeDecorations.h"

#include <fmt/core.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/CampaignProgress.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/decor/DecorationSO.h"
#include "src/game/decor/RoomDecorations.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

std::vector<const DecorationSO*> CafeDecorations::All() {
    const GameDataManager* data = GameDataManager::Instance();
    if (!data) return {};
    return data->decorations;
}

std::vector<const DecorationSO*> CafeDecorations::OfStage(int stageIndex) {
    std::vector<const DecorationSO*> stage;
    for (const DecorationSO* decoration : All())
        if (decoration && decoration->stageIndex == stageIndex) stage.push_back(decoration);
    return stage;
}

// A linear search by asset id that skips null entries; an unknown id gives null, which Owned
// relies on to spot ids the content lacks.
const DecorationSO* CafeDecorations::ById(std::string_view id) {
    for (const DecorationSO* decoration : All())
        if (decoration && decoration->AssetId() == id) return decoration;
    return nullptr;
}

std::vector<const DecorationSO*> CafeDecorations::Owned() {
    std::vector<const DecorationSO*> owned;
    for (const std::string& id : CampaignProgress::OwnedDecorations()) {
        if (const DecorationSO* decoration = ById(id)) {
            owned.push_back(decoration);
            continue;
        }
        // Shared by all calls for as long as the program runs, so an unknown id is logged once
        // although Owned is called again and again.
        static std::set<std::string> reported;
        if (reported.insert(id).second)
            engine::Log::Warning(
                fmt::format("the save's '{}' lists '{}', which is no decoration of the café; "
                            "it is left out",
                            SaveKeys::Decorations, id.substr(0, 40)));
    }
    return owned;
}

bool CafeDecorations::IsOwned(const DecorationSO& decoration) {
    return CampaignProgress::Owns(decoration.AssetId());
}

// Ownership is checked before gold, so an owned piece is never charged again. Gold equal to the
// price is enough: 120 buys a piece that costs 120.
CafeDecorations::Purchase CafeDecorations::Buy(const DecorationSO& decoration) {
    if (IsOwned(decoration)) return Purchase::AlreadyOwned;
    if (SaveLoadManager::GetMoney(100.0f) < decoration.price) return Purchase::NotEnoughGold;
    {
        // Lives until the closing brace; the new id and the payment must both be written within
        // its scope to be saved together.
        const engine::PlayerPrefs::WriteGroup purchase;
        CampaignProgress::AddDecoration(decoration.AssetId());
        LevelManager::Require().MoneyAmountChanged(-decoration.price);
    }
    engine::Log::Info(fmt::format("Decoration bought: {}", decoration.AssetId()));
    // Comes after the save is written, because Refresh decides what to show from the saved ids. A
    // scene without a RoomDecorations is fine.
    if (RoomDecorations* room = LevelManager::Require().scene().FindObjectOfType<RoomDecorations>(true))
        room->Refresh();
    return Purchase::Bought;
}

}  // namespace Brimvale

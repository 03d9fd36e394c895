/*
 * Runs the offers beside the board: it rebuilds the saved pieces, sells new ones for gold, keeps
 * track of the placed ones and writes them back. metaPowerUps is a queue of orders and _countIndex
 * the place reached in it; placedPowerUps feeds the save, the checkers and the question whether a
 * piece may be offered. Gold spent since the last board save is kept under a key of its own, so it
 * can be given back, and saving the board removes that key.
 */
#include "src/game/upgrades/PowerUpController.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Fields.h"
#include "engine/assets/JsonUtility.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/CappedWarnings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/NumberFormat.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/BrimvaleExtensions.h"
#include "src/core/SaveLoadManager.h"
#include "src/core/TutorialEvents.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpSO.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/upgrades/SlotCreator.h"
#include "src/services/SoundManager.h"

namespace Brimvale {
namespace {

// Gives null for a missing data manager as well as for an unknown id, which lets SaveRecordProblem
// use it as a test.
const PowerUpSO* Definition(int id) {
    const GameDataManager* data = GameDataManager::Instance();
    return data ? data->GetPowerUpById(id) : nullptr;
}

SlotCreator& Board() {
    return LevelManager::Require().currentLevel->SlotCreator();
}

}  // namespace

void PowerUpController::RaiseStateChanged() {
    LevelManager::Require().OnPowerUpStateChanged.Raise();
}

void PowerUpController::Describe(engine::Fields<PowerUpController>& f) {
    using P = PowerUpController;
    f("powerUpPositions", &P::powerUpPositions);
    f("metaPowerUps", &P::metaPowerUps);
    f("powerUpCheckers", &P::powerUpCheckers);
    f("powerUpCreateCosts", &P::powerUpCreateCosts);
    f("piecePriceScale", &P::piecePriceScale, engine::Range::From(0.01, 100));
    f("shuffleOffers", &P::shuffleOffers);
    f("powerUpApplyEffectTemplate", &P::powerUpApplyEffectTemplate);
    f("powerUpGo", &P::powerUpGo);
    f("powerUpParent", &P::powerUpParent);
}

// The order matters. The saved pieces come first, because the checkers and the offer both look at
// what is placed. The shuffle comes before CheckAndAddPowerUps, so that the orders added there
// stay at the front, and the first offer comes last, when the queue is complete.
void PowerUpController::InitController(bool resetSave) {
    if (resetSave) DeleteSave();
    LoadPowerUps();
    AddLoadedPowerUps();
    ShuffleOffers();
    CheckAndAddPowerUps();
    CreatePowerUps();
}

// Drawn once and then kept in the save, so later calls get the same seed. The casts keep all 32
// bits: 4294967295 is stored as -1 and reads back as 4294967295.
std::uint32_t PowerUpController::ShuffleSeed() {
    const std::string_view key = SaveKeys::BoardShuffleSeed;
    if (engine::PlayerPrefs::HasKey(key))
        return static_cast<std::uint32_t>(engine::PlayerPrefs::GetInt(key, 0));
    const LevelManager* manager = LevelManager::Instance();
    const std::uint32_t seed = manager ? manager->scene().random().NextBits() : 0u;
    engine::PlayerPrefs::SetInt(key, static_cast<int>(seed));
    return seed;
}

void PowerUpController::ShuffleOffers() {
    // With fewer than two orders there is nothing to mix, and no seed is drawn or stored either.
    if (!shuffleOffers || metaPowerUps.size() < 2) return;
    const LevelManager* manager = LevelManager::Instance();
    const auto level = static_cast<std::uint32_t>(manager ? manager->CurrentLevelIndex() : 0);
    // The level index is mixed in so that one stored seed gives each level its own order, the same
    // on every visit. Unsigned arithmetic wraps on overflow, and as the multiplier is odd, two
    // different indices never lead to the same generator seed.
    engine::Random order(ShuffleSeed() ^ (level * 0x9E3779B9u + 0x7F4A7C15u));
    BrimvaleExtensions::Shuffle(metaPowerUps, order);
}

float PowerUpController::PriceOf(const PowerUpSO& definition, int level) const {
    const float cost = definition.CostOf(level);
    if (piecePriceScale == 1.0f) return cost;
    // Rounds to the nearest multiple of kPriceStep. Were the step 5, a cost of 33 at scale 1.5
    // would be 49.5, or 9.9 steps, and so 50. A scale of exactly 1 has already returned the
    // authored cost unrounded.
    return std::round(cost * piecePriceScale / kPriceStep) * kPriceStep;
}

void PowerUpController::LoadPowerUps() {
    // Cleared before anything can fail, so a missing or unreadable save leaves an empty board and
    // not the records of an earlier load.
    powerUpSaves.clear();
    if (!engine::PlayerPrefs::HasKey(SaveKey)) {
        engine::Log::Info("No PowerUps data found.");
        return;
    }
    const std::string value = engine::PlayerPrefs::GetString(SaveKey, "");
    std::string error;
    const std::optional<PowerUpsListWrapper> board = engine::FromJson<PowerUpsListWrapper>(value, &error);
    if (!board) {
        engine::Log::Warning(std::string("The saved board (") + SaveKey +
                             ") cannot be read, so it starts empty: " + error);
        return;
    }
    powerUpSaves = board->PowerUpSaves;
    engine::Log::Info("PowerUps loaded: " + std::to_string(powerUpSaves.size()));
}

// Says why a saved record cannot be used, or returns an empty string when it can. The cell's range
// is tested before the taken test, which uses it as an index, and a negative cell is caught before
// the cast.
std::string PowerUpController::SaveRecordProblem(const PowerUpSave& record,
                                                 const std::vector<bool>& taken) const {
    if (!Definition(record.powerUpId)) return "no power-up has id " + std::to_string(record.powerUpId);
    if (record.level < 1 || record.level > kMaxSavedLevel)
        return "level " + std::to_string(record.level) + " is outside 1.." + std::to_string(kMaxSavedLevel);
    if (record.slotIndex < 0 || static_cast<std::size_t>(record.slotIndex) >= taken.size())
        return "the board has no cell " + std::to_string(record.slotIndex);
    if (taken[static_cast<std::size_t>(record.slotIndex)])
        return "cell " + std::to_string(record.slotIndex) + " already holds a piece";
    return {};
}

void PowerUpController::AddLoadedPowerUps() {
    if (powerUpSaves.empty()) return;
    if (!powerUpGo) {
        engine::Log::Warning("The saved board is not built: this level's board has no piece template");
        return;
    }
    SlotCreator& board = Board();
    // One flag per cell, set as records are accepted: of two records for the same cell the first
    // in the save wins, and a skipped record reserves nothing.
    std::vector<bool> taken(board.slots.size(), false);
    engine::CappedWarnings warnings("the saved board's pieces");
    for (std::size_t i = 0; i < powerUpSaves.size(); ++i) {
        const PowerUpSave& record = powerUpSaves[i];
        if (const std::string problem = SaveRecordProblem(record, taken); !problem.empty()) {
            warnings.Warn(engine::Format("Saved board piece {0} ({1}) skipped: {2}", i,
                                         engine::ToJson(record), problem));
            continue;
        }
        taken[static_cast<std::size_t>(record.slotIndex)] = true;
        PowerUps& piece = scene().Instantiate(*powerUpGo, transform().Position(), engine::IdentityRotation(),
                                              powerUpParent.Get());
        // Definition and level must be set before SetPowerUpUI, which picks the label by the
        // piece's level.
        piece.currentPowerUpSO = Definition(record.powerUpId);
        piece.currentLevel = record.level;
        piece.currentPowerUpSO->SetPowerUpUI(piece);
        piece.onTheField = false;
        piece.CreatePowerUpOnLoad({engine::Ref<Slot>(&board.GetSlotByIndex(record.slotIndex))});
    }
}

// The level must match exactly: a level 3 piece does not satisfy a checker that asks for level 2.
bool PowerUpController::CheckPowerUp(int powerUpId, int level) const {
    return std::any_of(placedPowerUps.begin(), placedPowerUps.end(), [&](const engine::Ref<PowerUps>& piece) {
        return piece && piece->currentPowerUpSO && piece->currentPowerUpSO->id == powerUpId &&
               piece->currentLevel == level;
    });
}

void PowerUpController::CheckAndAddPowerUps() {
    // Runs on across all checkers, so the added orders stand at the front in their authored order:
    // adders A, B and C turn a queue X, Y into A, B, C, X, Y.
    std::size_t insertAt = 0;
    for (const PowerUpChecker& checker : powerUpCheckers) {
        if (CheckPowerUp(checker.powerUpId, checker.level)) continue;
        for (const PowerUpAdder& adder : checker.powerUpAdders) {
            metaPowerUps.insert(metaPowerUps.begin() + static_cast<std::ptrdiff_t>(insertAt),
                                PowerUpOrder{Definition(adder.powerUpId), adder.level});
            ++insertAt;
        }
    }
}

float PowerUpController::GetCreateCost() const {
    const std::size_t last = powerUpCreateCosts.size() - 1;
    // Past the end of the list the last price stays in force: with costs 0, 50, 100 the index 5 is
    // cut to 2 and costs 100. The list must not be empty, or the subtraction above would wrap;
    // Validate reports an empty one.
    return powerUpCreateCosts[std::min(static_cast<std::size_t>(_createButtonIndex), last)];
}

bool PowerUpController::IsEnoughMoneyToCreatePowerUp() const {
    return SaveLoadManager::GetMoney(100.0f) >= GetCreateCost();
}

// Every child of powerUpParent goes, not just the listed pieces, so a piece that is to stay needs
// another parent by then.
void PowerUpController::DeleteWaitingPowerUps() {
    if (engine::Transform* parent = powerUpParent.Get())
        for (engine::Transform* child : parent->Children()) scene().Destroy(child->gameObject());
    readyToPlacePowerUps.clear();
}

void PowerUpController::Pay(float price) {
    // Opened before the first write and held to the end of the method, so it spans both the gold
    // taken and the record of it.
    const engine::PlayerPrefs::WriteGroup payment;
    LevelManager::Require().MoneyAmountChanged(-price);
    _moneySpentOnPowerUps += price;
    if (price > 0.0f) {
        // Adds to what earlier payments left: 30 and then 20 make 50 until the board is saved or
        // the gold is given back.
        engine::PlayerPrefs::SetFloat(SaveKeys::UnsavedBoardSpending, UnsavedSpending() + price);
        // The first offer of a board is free: nothing bought, nothing to hear.
        SoundManager::Cue("PowerUpBought");
    }
}

float PowerUpController::UnsavedSpending() {
    const std::string_view key = SaveKeys::UnsavedBoardSpending;
    if (!engine::PlayerPrefs::HasKey(key)) return 0.0f;
    const float spent = engine::PlayerPrefs::GetFloat(key, 0.0f);
    // A negative or NaN entry fails the first comparison, so a damaged value cannot take gold away
    // when it is refunded.
    if (spent >= 0.0f && SaveLoadManager::IsMoney(spent)) return spent;
    engine::Log::Warning(
        fmt::format("the save's '{}' holds {}, which is no gold spent; reading it as none", key, spent));
    return 0.0f;
}

void PowerUpController::RefundUnsavedSpending() {
    if (!engine::PlayerPrefs::HasKey(SaveKeys::UnsavedBoardSpending)) return;
    const engine::PlayerPrefs::WriteGroup refund;
    if (const float spent = UnsavedSpending(); spent > 0.0f) {
        SaveLoadManager::IncreaseMoney(spent);
        engine::Log::Info(engine::Format("Board spending given back: {0:f0}", spent));
    }
    // Removed even when the amount was read as none. A second call then finds no key and returns,
    // so the same spending is given back only once.
    engine::PlayerPrefs::DeleteKey(SaveKeys::UnsavedBoardSpending);
}

int PowerUpController::OfferPlaceCount() const {
    // A new player's first board offers two pieces, whether or not tutorials are shown.
    const TutorialEvents* tutorials = TutorialEvents::Instance();
    if (!tutorials || !tutorials->CanTutorialActivate(TutorialType::FirstUpgrade))
        return static_cast<int>(powerUpPositions.size());
    // Places count from 0, so index kTutorialOfferPlaces is the first one left unused, and its
    // price text is hidden.
    if (powerUpPositions.size() > kTutorialOfferPlaces)
        if (engine::Text* price = powerUpPositions[kTutorialOfferPlaces].goldText.Get())
            price->gameObject().SetActive(false);
    return static_cast<int>(std::min(powerUpPositions.size(), kTutorialOfferPlaces));
}

void PowerUpController::RerollPressed() {
    // The refusal sound is for missing gold only. With no orders at all the call goes on to
    // CreatePowerUps, which returns silently.
    if (!metaPowerUps.empty() && !IsEnoughMoneyToCreatePowerUp()) {
        SoundManager::Cue("PowerUpRefused");
        return;
    }
    CreatePowerUps();
}

void PowerUpController::CreatePowerUps() {
    // Both tests come before the waiting pieces are destroyed, so a refused call leaves the
    // present offer standing.
    if (metaPowerUps.empty() || !IsEnoughMoneyToCreatePowerUp()) return;
    DeleteWaitingPowerUps();
    Pay(GetCreateCost());
    // Must follow Pay: GetCreateCost reads this index, and raising it earlier would charge the
    // price of the next press.
    ++_createButtonIndex;
    FillOffer();
}

// Replaces the offer without payment and without moving on to the next create cost.
void PowerUpController::OfferAnew() {
    if (metaPowerUps.empty()) return;
    DeleteWaitingPowerUps();
    FillOffer();
}

void PowerUpController::FillOffer() {
    const int places = OfferPlaceCount();
    for (int i = 0; i < places; ++i) {
        PowerUpPlacements& place = powerUpPositions[static_cast<std::size_t>(i)];
        const std::optional<PowerUpOrder> order = GetNextPowerUpOrder();
        // Nothing this board may offer: the place stays empty rather than sell a piece that
        // would do nothing.
        if (!order) {
            if (engine::Text* price = place.goldText.Get()) price->SetText("");
            place.boundedPowerUp = nullptr;
            continue;
        }
        PowerUps& piece = scene().Instantiate(*powerUpGo, place.pos->Position(), engine::IdentityRotation(),
                                              powerUpParent.Get());
        // Ties the place to its piece, so that taking the piece later finds the price text to
        // clear.
        place.boundedPowerUp = &piece;
        piece.currentLevel = order->level;
        piece.currentPowerUpSO = order->powerUpSo;
        piece.currentPowerUpSO->SetPowerUpUI(piece);
        piece.onTheField = false;
        if (engine::Text* price = place.goldText.Get())
            price->SetText(engine::Format("<sprite=0>{0}", piece.GetPowerUpCost()));
        readyToPlacePowerUps.emplace_back(&piece);
        // GetNextPowerUpOrder stops on the order it returns without stepping past it, so the step
        // is taken here; otherwise every place would get the same order.
        ++_countIndex;
    }
    RaiseStateChanged();
}

// Walks the queue first, and an order that may not be offered now is passed over for good. Example
// with 3 orders and _countIndex 1: if order 1 is refused, order 2 is returned, FillOffer moves the
// index to 3, and the next call draws at random. There are as many draws as orders, then a search
// from the front; an empty result means that no order may be offered.
std::optional<PowerUpOrder> PowerUpController::GetNextPowerUpOrder() {
    const int count = static_cast<int>(metaPowerUps.size());
    const auto offerable = [this](const PowerUpOrder& order) {
        return order.powerUpSo->CanSpawn(placedPowerUps);
    };
    while (_countIndex <= count - 1) {
        const PowerUpOrder& order = metaPowerUps[static_cast<std::size_t>(_countIndex)];
        if (offerable(order)) return order;
        ++_countIndex;
    }
    engine::Random& random = scene().random();
    for (int draw = 0; draw < count; ++draw) {
        const PowerUpOrder& order = metaPowerUps[static_cast<std::size_t>(random.Range(0, count))];
        if (offerable(order)) return order;
    }
    // Unlucky draws: the first that may be offered, never one that may not.
    const auto first = std::find_if(metaPowerUps.begin(), metaPowerUps.end(), offerable);
    if (first == metaPowerUps.end()) return std::nullopt;
    return *first;
}

PowerUpPlacements* PowerUpController::GetPlacementByPowerUp(const PowerUps& piece) {
    for (PowerUpPlacements& place : powerUpPositions)
        if (place.boundedPowerUp.Get() == &piece) return &place;
    return nullptr;
}

void PowerUpController::DeleteFromReadyToPlaceList(PowerUps& piece, int) {
    const auto offered = std::find_if(readyToPlacePowerUps.begin(), readyToPlacePowerUps.end(),
                                      [&](const engine::Ref<PowerUps>& p) { return p.Get() == &piece; });
    // A piece that is not on offer, such as one already paid for, leaves here, so its price is
    // taken only once.
    if (offered == readyToPlacePowerUps.end()) return;
    if (PowerUpPlacements* place = GetPlacementByPowerUp(piece)) {
        if (engine::Text* price = place->goldText.Get()) price->SetText("");
        place->boundedPowerUp = nullptr;
    }
    readyToPlacePowerUps.erase(offered);
    // Only now is the piece itself paid for; the create cost covered the offer as a whole.
    Pay(piece.GetPowerUpCost());
    RaiseStateChanged();
}

void PowerUpController::AddPlacedList(PowerUps& piece) {
    const bool listed = std::any_of(placedPowerUps.begin(), placedPowerUps.end(),
                                    [&](const engine::Ref<PowerUps>& p) { return p.Get() == &piece; });
    if (!listed) placedPowerUps.emplace_back(&piece);
    // Done for a listed piece too, since its level may have changed since it was added.
    AddAndCalculateHighest(piece);
}

void PowerUpController::AddAndCalculateHighest(PowerUps& piece) {
    for (auto& [definition, highest] : _highestPowerUpList) {
        if (definition != piece.currentPowerUpSO) continue;
        // At equal levels the later piece takes the entry, and an entry whose piece is gone is
        // filled again. Levels 2, 2 and 1 added in turn leave the second piece.
        if (!highest || highest->currentLevel <= piece.currentLevel) highest = &piece;
        return;
    }
    _highestPowerUpList.emplace_back(piece.currentPowerUpSO, &piece);
}

void PowerUpController::RemovePlacedList(const PowerUps& piece) {
    std::erase_if(placedPowerUps, [&](const engine::Ref<PowerUps>& p) { return p.Get() == &piece; });
}

std::vector<PowerUps*> PowerUpController::GetHighestPowerUps() const {
    std::vector<PowerUps*> pieces;
    // An entry outlives its piece, so those whose piece is gone are left out here.
    for (const auto& entry : _highestPowerUpList)
        if (PowerUps* piece = entry.second.Get()) pieces.push_back(piece);
    return pieces;
}

void PowerUpController::ApplyEffect() {
    // One piece per definition takes effect: with a level 1 and a level 3 piece of the same kind,
    // only the level 3 one is applied.
    for (PowerUps* piece : GetHighestPowerUps()) piece->currentPowerUpSO->ApplyEffect(*piece);
}

void PowerUpController::ShufflePowerUps() {
    // Draws from the scene's generator, so unlike ShuffleOffers this order does not come from the
    // stored seed.
    BrimvaleExtensions::Shuffle(metaPowerUps, scene().random());
}

void PowerUpController::SavePowerUps() {
    PowerUpsListWrapper board;
    for (const engine::Ref<PowerUps>& ref : placedPowerUps) {
        const PowerUps* piece = ref.Get();
        if (!piece) continue;
        board.PowerUpSaves.push_back({piece->currentPowerUpSO->id, piece->currentLevel, piece->slotIndex});
    }
    const std::string json = engine::ToJson(board);
    // The board and the removal of the spending record belong together: if the record outlived the
    // saved board, a refund would return gold for pieces the player still has.
    const engine::PlayerPrefs::WriteGroup kept;
    engine::PlayerPrefs::SetString(SaveKey, json);
    engine::PlayerPrefs::DeleteKey(SaveKeys::UnsavedBoardSpending);
    engine::PlayerPrefs::Save();
    engine::Log::Info("PowerUps saved: " + json);
}

void PowerUpController::DeleteSave() {
    // Removes the board alone; the shuffle seed and the record of unsaved spending have their own
    // keys and stay.
    engine::PlayerPrefs::DeleteKey(SaveKey);
}

void PowerUpController::Validate(engine::ValidationContext& context) const {
    if (powerUpCreateCosts.empty())
        context.Error("/powerUpCreateCosts", "the board needs the price of at least its first offer");
    // An empty board (a level that skips it) offers nothing and needs neither.
    const bool offers = !metaPowerUps.empty() || !powerUpCheckers.empty();
    if (offers && !powerUpGo)
        context.Error("/powerUpGo", "a board that offers pieces needs the piece template");
    if (offers && powerUpPositions.size() < 3)
        context.Error("/powerUpPositions", "a board that offers pieces needs at least three offer places");
    if (offers && !transform().Root().gameObject().GetComponentInChildren<SlotCreator>(true))
        context.Error("", "a board that offers pieces needs its grid of cells (a SlotCreator) in the level");
    for (std::size_t i = 0; i < powerUpPositions.size(); ++i)
        if (!powerUpPositions[i].pos)
            context.Error("/powerUpPositions/" + std::to_string(i) + "/pos",
                          "an offer place needs its position");
    // Levels count from 1 and rows from 0, so a definition with 3 rows accepts levels 1 to 3 and
    // reports 0 and 4. A missing definition is passed over, as the callers report it themselves.
    const auto checkLevel = [&](const std::string& at, const PowerUpSO* definition, int level) {
        if (definition && (level < 1 || static_cast<std::size_t>(level) > definition->levelData.size()))
            context.Error(at + "/level",
                          "'" + definition->AssetId() + "' has no row for level " + std::to_string(level));
    };
    for (std::size_t i = 0; i < metaPowerUps.size(); ++i) {
        const std::string at = "/metaPowerUps/" + std::to_string(i);
        if (!metaPowerUps[i].powerUpSo) context.Error(at + "/powerUpSo", "an offer must name a power-up");
        checkLevel(at, metaPowerUps[i].powerUpSo, metaPowerUps[i].level);
    }
    // Ids are looked up in the asset database and not through Definition, which finds nothing
    // without a GameDataManager.
    const std::vector<const PowerUpSO*> known = context.Database().FindAll<PowerUpSO>();
    const auto byId = [&](int id) -> const PowerUpSO* {
        for (const PowerUpSO* definition : known)
            if (definition->id == id) return definition;
        return nullptr;
    };
    for (std::size_t i = 0; i < powerUpCheckers.size(); ++i) {
        const std::string at = "/powerUpCheckers/" + std::to_string(i);
        if (!byId(powerUpCheckers[i].powerUpId))
            context.Error(at + "/powerUpId",
                          "no power-up has id " + std::to_string(powerUpCheckers[i].powerUpId));
        for (std::size_t j = 0; j < powerUpCheckers[i].powerUpAdders.size(); ++j) {
            const PowerUpAdder& adder = powerUpCheckers[i].powerUpAdders[j];
            const std::string adderAt = at + "/powerUpAdders/" + std::to_string(j);
            const PowerUpSO* definition = byId(adder.powerUpId);
            if (!definition)
                context.Error(adderAt + "/powerUpId",
                              "no power-up has id " + std::to_string(adder.powerUpId));
            checkLevel(adderAt, definition, adder.level);
        }
    }
}

}  // namespace Brimvale

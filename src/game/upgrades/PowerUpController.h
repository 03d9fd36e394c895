#pragma once
// PowerUpController: the economy of a level's upgrade phase. Each level run has a fresh
// one. At the phase start (InitController) it rebuilds the board saved after the last won
// level at no charge, puts the scripted offers of unmet checkers at the front of the queue
// and makes the first offer. Every further offer (the Reroll button) replaces the pieces
// still offered and costs the next of powerUpCreateCosts (the last price holds for every
// later one); a piece dropped from the offer row onto the board is bought at its price.
// It keeps the pieces on the board, in the order of their first placement, and the
// highest piece of each definition, whose effects it applies when play begins. A won
// level saves the board under "PlacedPowerUps"; a failed one saves nothing.
//
// Every payment goes through the level manager (MoneyAmountChanged with a negative
// amount); OnPowerUpStateChanged follows every offer and every purchase. Nothing paid for
// is lost: with each payment the save also adds it to "UnsavedBoardSpending", in the same
// transaction, and a win clears it as it saves the board. Whatever the board bought and no
// win kept (a restart, a game closed, killed or reloaded before the win) comes back to the
// gold through RefundUnsavedSpending.
//
// A board that asks for it (shuffleOffers) shuffles its authored queue as the phase starts
// (ShuffleOffers), by a generator seeded
// from the save's own seed and the level number: each player meets the pieces in an order of
// their own, the same again for a level played again, so restarting never rerolls for free.
// Prices scale with the level (piecePriceScale, rising through the campaign), so gold earned
// later keeps buying what it bought before. When the first board's lesson ends, the emptied
// offer row is filled once more at no charge (OfferAnew), so a new player meets a piece worth
// buying.
//
// A saved board is outside input: a value that does not parse, or a record naming an
// unknown definition, a cell off the board, a cell already taken or a level out of range,
// is logged as a warning and skipped (the rest is built); the value is left as it is until
// the next win writes the board anew.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/game/upgrades/PowerUpRecords.h"

namespace Brimvale {

class PowerUps;
class PowerUpSO;

class PowerUpController : public engine::Component {
public:
    static constexpr const char* SaveKey = "PlacedPowerUps";
    // Past this a saved level is taken for a damaged record: it would need 2^29 level-1
    // pieces to merge.
    static constexpr int kMaxSavedLevel = 30;
    // Offer places filled while the first upgrade tutorial can activate.
    static constexpr std::size_t kTutorialOfferPlaces = 2;

    std::vector<PowerUpPlacements> powerUpPositions;
    std::vector<PowerUpOrder> metaPowerUps;
    std::vector<PowerUpChecker> powerUpCheckers;
    std::vector<float> powerUpCreateCosts{100.0f};
    // The level's prices against the definitions' tables: an offered piece costs its row's
    // cost times this, to the nearest kPriceStep.
    float piecePriceScale = 1.0f;
    // Whether the queue is met in an order of the player's own (a board that teaches keeps the
    // order it was written in).
    bool shuffleOffers = false;
    static constexpr float kPriceStep = 5.0f;
    engine::Ref<engine::GameObject> powerUpApplyEffectTemplate;
    std::vector<engine::Ref<PowerUps>> readyToPlacePowerUps;
    std::vector<engine::Ref<PowerUps>> placedPowerUps;
    engine::Ref<PowerUps> powerUpGo;
    engine::Ref<engine::Transform> powerUpParent;
    std::vector<PowerUpSave> powerUpSaves;

    // What the save holds as spent on a board no win has kept; a value that is no amount of
    // gold is reported and reads as none.
    static float UnsavedSpending();
    // Gives that gold back (the pieces it bought are gone) and clears it; nothing when none.
    static void RefundUnsavedSpending();

    // The phase start: the saved board (resetSave: deleted first), the shuffled queue, the
    // checkers, an offer.
    void InitController(bool resetSave);
    void CreatePowerUps();
    // A fresh offer that costs nothing and leaves the Reroll price where it is.
    void OfferAnew();
    // Shuffles metaPowerUps by the save's seed and the level number (a board that does not
    // shuffle keeps its order).
    void ShuffleOffers();
    // The save's seed for the offers' order, made and kept the first time it is needed.
    static std::uint32_t ShuffleSeed();
    // What a piece of this definition and level costs on this board.
    float PriceOf(const PowerUpSO& definition, int level) const;
    // The Reroll button: a press the gold cannot pay for is refused aloud (the board's own
    // first offer, made as it opens, is not a press); otherwise CreatePowerUps.
    void RerollPressed();
    float GetCreateCost() const;
    bool IsEnoughMoneyToCreatePowerUp() const;
    void DeleteWaitingPowerUps();
    // Nothing when no order in the queue may be offered on this board.
    std::optional<PowerUpOrder> GetNextPowerUpOrder();
    // Buys an offered piece that has just been dropped on the board; a board piece moved or
    // merged is not in the offer and costs nothing. `level` is not used.
    void DeleteFromReadyToPlaceList(PowerUps& piece, int level);
    PowerUpPlacements* GetPlacementByPowerUp(const PowerUps& piece);
    void AddPlacedList(PowerUps& piece);
    void AddAndCalculateHighest(PowerUps& piece);
    void RemovePlacedList(const PowerUps& piece);
    std::vector<PowerUps*> GetHighestPowerUps() const;
    void ApplyEffect();
    void ShufflePowerUps();
    // Also clears the unsaved spending: the board now keeps what it bought.
    void SavePowerUps();
    void DeleteSave();
    void LoadPowerUps();
    void AddLoadedPowerUps();
    void CheckAndAddPowerUps();
    bool CheckPowerUp(int powerUpId, int level) const;

    float MoneySpentOnPowerUps() const { return _moneySpentOnPowerUps; }
    // Offers created in this run; the next one's price is chosen by it.
    int CreateButtonIndex() const { return _createButtonIndex; }
    // Position in the queue of the next offer.
    int CountIndex() const { return _countIndex; }

    // Out of line: the level's header includes this one, and the piece is only declared here.
    static void Describe(engine::Fields<PowerUpController>& f);
    void Validate(engine::ValidationContext& context) const;

private:
    // The level manager's OnPowerUpStateChanged, which only the board raises.
    static void RaiseStateChanged();
    // How many offer places the next offer fills.
    int OfferPlaceCount() const;
    // Why a saved record cannot be built on this board; empty when it can.
    std::string SaveRecordProblem(const PowerUpSave& record, const std::vector<bool>& taken) const;
    void Pay(float price);
    void FillOffer();

    // The highest piece per definition, in the order the definitions first reached the board.
    std::vector<std::pair<const PowerUpSO*, engine::Ref<PowerUps>>> _highestPowerUpList;
    int _countIndex = 0;
    int _createButtonIndex = 0;
    float _moneySpentOnPowerUps = 0.0f;
};

}  // namespace Brimvale

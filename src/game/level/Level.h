#pragma once
// Level: the root of one attempt at a level. It holds the level's tuning and controllers,
// runs the level timer, collects the gold earned in this attempt and decides the end: won
// as soon as the earned gold reaches the target while the timer runs, or, when time runs
// out, won or failed by the gold. At an end it credits the earned gold to the save.
//
// Crediting is once per end: gold already credited is never credited again, so a failed
// level given extra time pays at its second end only what was earned since the first.
//
// Declared below the café's agents, which reach their level; defined with the level flow
// (src/game/flow), which builds on them.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "src/game/level/LevelOptions.h"

namespace Brimvale {

// The level only holds its controllers; the files that call into one include its header.
class CustomerController;
class IngredientSO;
class LevelComboMechanic;
class PlateController;
class PowerUpController;
class ProductMachineOptions;
class ProductMachinesController;
class SlotCreator;
class WaiterController;

class Level : public engine::Component {
public:
    engine::Ref<PlateController> plateController;
    engine::Ref<PowerUpController> powerUpController;
    engine::Ref<WaiterController> waiterController;
    engine::Ref<ProductMachinesController> productMachinesController;
    engine::Ref<CustomerController> customerController;
    LevelOptions levelOptions;
    std::vector<const ProductMachineOptions*> OptionsList;

    LevelComboMechanic& GetLevelComboMechanic();
    // The level's upgrade board, searched among its children (hidden ones too) on first use.
    Brimvale::SlotCreator& SlotCreator();

    float EarnedGold() const { return _earnedGold; }
    bool IsEndGameShowed = false;
    bool EnabledTimer = false;
    float _remainTime = 0.0f;
    float GetRemainTime() const { return _remainTime; }
    // This attempt failed once and bought more time (LevelStars rates its win lower).
    bool hadExtraTime = false;

    void GoldEarnedFromCustomer(float goldAmount, engine::Transform* customerTransform);
    void GoldEarnedFromTip(float goldAmount);
    void CheckMoneyCompleteCondition();
    void CheckLevelCondition();
    void AddMoneyToPlayer();
    void CheatLevelCompleted();

    // The ingredient of every machine of the level (hidden ones too) that has its options, in
    // the order the machines come; what the guests' orders are checked against.
    std::vector<const IngredientSO*> MachineIngredients() const;
    // Null (with an error logged) when no option of this level makes the ingredient.
    const ProductMachineOptions* GetProductMachineByType(const IngredientSO* ingredientSo) const;
    // Designer tool: logs the gold a level's guests could bring at three upgrade strengths.
    void CalculatePossibleEarningSlots();
    void ShuffleMetaPowerUps();

    static void Describe(engine::Fields<Level>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Start() override;
    void Update() override;

private:
    // The end of the level as a win: the board placement is kept, then the manager celebrates.
    void CompleteLevel();
    // Won or failed, then the earnings credited. Everything the end writes to the save (board,
    // bonus, next level number, earnings) is committed as one transaction, so a game killed at
    // any moment keeps either all of it or none.
    void EndLevel(bool won);

    engine::Ref<LevelComboMechanic> _levelComboMechanic;
    engine::Ref<Brimvale::SlotCreator> _slotCreator;
    float _earnedGold = 0.0f;
    float _creditedGold = 0.0f;
};

}  // namespace Brimvale

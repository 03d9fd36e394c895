// The board's prices as levels author them, and an empty board that never charges.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/Scene.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/FlowTypes.h"
#include "src/game/upgrades/PowerUpController.h"
#include "tests/common/TempStore.h"

namespace Brimvale {
namespace {

// A board template whose controller has these authored fields ("" names none).
engine::LoadReport LoadBoard(engine::AssetDatabase& db, const std::string& fields) {
    engine::RegisterEngineComponents(db.componentTypes());
    RegisterFlowTypes(db);
    return db.Load({{"board.json", R"({"template": "boards/board", "objects": [
        {"name": "Board", "components": {"PowerUpController": {)" + fields + "}}}]}"}});
}

TEST(PowerUpControllerContent, TheFirstCreationCostsTheFirstAuthoredPrice) {
    const struct {
        const char* fields;
        float firstPrice;
    } cases[] = {{R"("powerUpCreateCosts": [0, 50, 100])", 0.0f},
                 {R"("powerUpCreateCosts": [75])", 75.0f},
                 {"", 100.0f}};
    for (const auto& c : cases) {
        engine::AssetDatabase db;
        const engine::LoadReport report = LoadBoard(db, c.fields);
        ASSERT_TRUE(report.Ok()) << ::testing::PrintToString(report.Lines());
        const auto* board = db.Template("boards/board")->GetComponent<PowerUpController>();
        EXPECT_FLOAT_EQ(board->GetCreateCost(), c.firstPrice) << c.fields;
    }
}

TEST(PowerUpControllerContent, ABoardWithoutPricesIsRejected) {
    engine::AssetDatabase db;
    const engine::LoadReport report = LoadBoard(db, R"("powerUpCreateCosts": [])");
    ASSERT_EQ(report.errors.size(), 1u) << ::testing::PrintToString(report.Lines());
    EXPECT_EQ(report.errors[0].file, "board.json");
    EXPECT_NE(report.errors[0].pointer.find("/powerUpCreateCosts"), std::string::npos) << report.errors[0].pointer;
}

TEST(PowerUpController, AnEmptyBoardCreatesNoOfferAndTakesNoGold) {
    testing_support::TempStore save;
    SaveLoadManager::SetMoney(500.0f);
    engine::Scene scene("Board");
    PowerUpController& board = scene.CreateObject("Board").AddComponent<PowerUpController>();
    board.powerUpCreateCosts = {0.0f, 50.0f, 100.0f};
    board.InitController(false);
    board.CreatePowerUps();
    board.CreatePowerUps();
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(-1.0f), 500.0f);
    EXPECT_FLOAT_EQ(board.MoneySpentOnPowerUps(), 0.0f);
    EXPECT_FLOAT_EQ(board.GetCreateCost(), 0.0f) << "no offer was created, so the next is still the first";
}

}  // namespace
}  // namespace Brimvale

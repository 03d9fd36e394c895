// The upgrade panel on the real level canvas: the gold and price labels, the start button
// pressed the way a player presses it, and listeners that live exactly as long as the panel
// is shown.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/level/Level.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/ui/UiTypes.h"
#include "src/ui/UpgradePanelLocal.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

// Opens a level in its upgrade phase and checks that the panel's labels, colours and listeners
// follow the saved gold and the board's next price. Gold reaches the panel through the level
// manager's event and prices through the board's, so a helper changes the value first and raises
// the event after it. Hiding the panel must drop its listeners, and showing it must add them again
// and refresh the labels. The last test needs no scene: it loads a panel with elements left out
// and reads the errors.
constexpr const char* kBoardLevel = "levels/level_03";

// The references are looked up anew on each call, so Board() stays right after a restart has
// replaced the level.
struct UpgradePanel : HudWorld {
    UpgradePanelLocal& Panel() { return *Canvas().upgradePanel->GetComponent<UpgradePanelLocal>(); }
    PowerUpController& Board() { return *Current().powerUpController; }

    // Loads a level with the board and stops in its upgrade phase, with this much gold saved.
    void OpenBoard(float gold = 100.0f) {
        // Past the first boards, where a new player's board tutorial hides the buttons.
        SaveLoadManager::SetLevel(3);
        // The level number, the gold and the seen tutorials are saved before the scene is built,
        // so the game starts up with them.
        SaveLoadManager::SetMoney(gold);
        testing_support::MarkTutorialsSeen();
        world.BuildGameScene();
        engine::GameObject* level = world.content().Template(kBoardLevel);
        if (!level || !level->GetComponent<Level>()) throw std::runtime_error("no board level template");
        // The level list is replaced between building the scene and the first step, so that the
        // step starts this template and no other.
        Manager().levels = {level->GetComponent<Level>()};
        world.Step();
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeSelectPhase);
        ASSERT_TRUE(Shown(Panel()));
    }
    // The saved gold changes and the level manager says so, as every payment does.
    void GoldBecomes(float gold) {
        SaveLoadManager::SetMoney(gold);
        // An amount of zero leaves the gold just saved as it is and still raises the event the
        // panel listens to.
        Manager().MoneyAmountChanged(0.0f);
    }
    // The board's second offer (the phase start made the free first one) for `now` gold, then
    // the board says so; the offer after it costs `next`.
    void Reroll(float now, float next) {
        // The costs are indexed by the number of creations so far. One has been made, so this call
        // charges entry 1 (`now`) and the panel then shows entry 2 (`next`).
        Board().powerUpCreateCosts = {0.0f, now, next};
        Board().CreatePowerUps();
    }

    struct Listeners {
        std::size_t create, start, board, gold;
        friend bool operator==(const Listeners&, const Listeners&) = default;
    };
    Listeners Count() {
        // The two events belong to the level manager and can have other listeners, so tests
        // compare these counts with each other and not with fixed numbers.
        return {Panel().createButton->onClick.ListenerCount(), Panel().startButton->onClick.ListenerCount(),
                Manager().OnPowerUpStateChanged.ListenerCount(), Manager().OnGoldEarned.ListenerCount()};
    }
};

TEST_F(UpgradePanel, GoldShowsAsAWholeNumber) {
    OpenBoard(57.6f);
    EXPECT_EQ(Panel().upgradeMoneyText->GetText(), "58") << "set up when shown";
    const struct {
        float gold;
        const char* shown;
    } cases[] = {{0.0f, "0"}, {0.4f, "0"}, {2.5f, "3"}, {99.6f, "100"}, {1234.49f, "1234"}};
    // Rounds to the nearest whole number with halves going up: 2.5 shows 3 and 1234.49 shows 1234.
    for (const auto& c : cases) {
        GoldBecomes(c.gold);
        EXPECT_EQ(Panel().upgradeMoneyText->GetText(), c.shown) << c.gold;
    }
    SaveLoadManager::SetMoney(40.0f);  // a change that raises nothing shows at the next refresh
    EXPECT_EQ(Panel().upgradeMoneyText->GetText(), "1234");
    // A free reroll costs nothing, so the 40 stays and the board's event alone brings the label up
    // to date.
    Reroll(0.0f, 0.0f);
    EXPECT_EQ(Panel().upgradeMoneyText->GetText(), "40");
}

TEST_F(UpgradePanel, CreateButtonShowsThePriceInTheColourOfWhetherTheGoldCoversIt) {
    OpenBoard();
    ASSERT_FLOAT_EQ(Board().GetCreateCost(), 50.0f)
        << "the phase start made the free offer; a reroll costs 50";
    // One creation has been made, so the next price is entry 1, which is 100.
    Board().powerUpCreateCosts = {0.0f, 100.0f};
    const struct {
        float gold;
        bool enough;
    } cases[] = {{100.0f, true}, {99.0f, false}, {99.99f, false}, {250.0f, true}, {0.0f, false}};
    // The unrounded gold decides: 99.99 would be displayed as 100 and still does not cover a price
    // of 100, while exactly 100 does.
    for (const auto& c : cases) {
        GoldBecomes(c.gold);
        const engine::Color expected = c.enough ? Panel().enoughMoneyColor : Panel().notEnoughMoneyColor;
        EXPECT_EQ(Panel().rerollButtonText->GetText(), "Reroll");
        EXPECT_EQ(Panel().rerollMoneyButtonText->GetText(), "100");
        EXPECT_EQ(Panel().rerollButtonText->GetColor(), expected) << c.gold;
        EXPECT_EQ(Panel().rerollMoneyButtonText->GetColor(), expected) << c.gold;
    }
    // With equal colours the comparisons above would pass whatever the panel chose.
    ASSERT_NE(Panel().enoughMoneyColor, Panel().notEnoughMoneyColor) << "the content tells them apart";
}

TEST_F(UpgradePanel, PriceIsTheBoardsNextCreationCostInGeneralFormat) {
    OpenBoard(30.0f);
    // The reroll itself is free, so the 30 gold is untouched and covers the next price of 12.5,
    // whose fraction must not be rounded away as it is for gold.
    Reroll(0.0f, 12.5f);
    EXPECT_EQ(Panel().rerollMoneyButtonText->GetText(), "12.5");
    EXPECT_EQ(Panel().rerollMoneyButtonText->GetColor(), Panel().enoughMoneyColor);
}

TEST_F(UpgradePanel, RerollReplacesTheOfferAndTheGoldAndPriceFollowAtOnce) {
    OpenBoard(120.0f);
    // A copy of the list, because the board fills its own with the new pieces; these references
    // then tell whether the old ones were destroyed.
    const std::vector<engine::Ref<PowerUps>> first = Board().readyToPlacePowerUps;
    ASSERT_EQ(first.size(), 3u);
    Tap(*Panel().createButton);
    world.Step();
    // 120 less the reroll price of 50. The default of -1 makes a missing saved value stand out.
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(-1.0f), 70.0f);
    EXPECT_EQ(Panel().upgradeMoneyText->GetText(), "70");
    EXPECT_EQ(Panel().rerollMoneyButtonText->GetText(), "100") << "the third creation and every later one";
    EXPECT_EQ(Panel().rerollMoneyButtonText->GetColor(), Panel().notEnoughMoneyColor);
    for (const engine::Ref<PowerUps>& piece : first) EXPECT_FALSE(piece) << "the old offer is gone";
    EXPECT_EQ(Board().readyToPlacePowerUps.size(), 3u);
    Tap(*Panel().createButton);  // 70 gold cannot pay 100: nothing happens
    world.Step();
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(-1.0f), 70.0f);
    // The free first offer and the refused second tap add nothing, so the total is the one paid
    // reroll.
    EXPECT_FLOAT_EQ(Board().MoneySpentOnPowerUps(), 50.0f);
}

TEST_F(UpgradePanel, StartButtonLeavesTheBoardAndPlayAfterTheCameraFlight) {
    OpenBoard();
    ASSERT_TRUE(Shown(*Panel().startButton));
    Tap(*Panel().startButton);
    EXPECT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeToGameplayPhase);
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_FALSE(Current().EnabledTimer) << "play waits for the camera";
    // Just over a second of frames, enough for the camera flight to end and play to begin.
    world.Seconds(1.1f);
    EXPECT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_TRUE(Shown(*Canvas().inGamePanel));
}

TEST_F(UpgradePanel, ListenersAreHeldOnlyWhileShownAndNeverTwice) {
    OpenBoard();
    const Listeners shown = Count();
    Canvas().EnableDisableUpgradePanel(false);
    const Listeners hidden = Count();
    // Hiding takes one listener off each button and two off each event. One too many would mean a
    // double subscription, one too few a leak.
    EXPECT_EQ(hidden, (Listeners{shown.create - 1, shown.start - 1, shown.board - 2, shown.gold - 2}));
    GoldBecomes(42.0f);
    EXPECT_EQ(Panel().upgradeMoneyText->GetText(), "100") << "a hidden panel no longer follows the gold";
    // The colour is stale as well: 42 gold would not cover the price of 50, but the hidden panel
    // still shows the state for 100.
    EXPECT_EQ(Panel().rerollMoneyButtonText->GetColor(), Panel().enoughMoneyColor);

    Canvas().EnableDisableUpgradePanel(true);
    // Equal counts after hiding and showing prove that nothing was added twice, and the labels
    // catch up with the 42 gold without another event.
    EXPECT_EQ(Count(), shown);
    EXPECT_EQ(Panel().upgradeMoneyText->GetText(), "42");
    EXPECT_EQ(Panel().rerollMoneyButtonText->GetColor(), Panel().notEnoughMoneyColor);

    Tap(*Panel().startButton);  // the start button hides the panel from inside its own press
    // The listener is removed while its own event is being raised, and the counts must still come
    // out the same as after a plain hide.
    EXPECT_EQ(Count(), hidden);
}

TEST_F(UpgradePanel, EachNewBoardLevelIsFollowedByAFreshSubscription) {
    OpenBoard();
    const Listeners shown = Count();
    // Holds the first attempt's board so that the test can see it destroyed; Board() would already
    // return the new one.
    const engine::Ref<PowerUpController> first = Board();
    Manager().RestartLevel();
    world.Step();  // the first attempt is gone at the end of the frame
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(Count(), shown);
    // The prices are changed on the new board alone, so a panel still bound to the old one could
    // not show 7.
    Reroll(0.0f, 7.0f);
    EXPECT_EQ(Panel().rerollMoneyButtonText->GetText(), "7") << "the new attempt's board is asked";
}

TEST(UpgradePanelContent, EveryElementMustBeWired) {
    engine::AssetDatabase db;
    // Component types must be registered before Load, which needs them to make sense of the names
    // in the JSON.
    engine::RegisterEngineComponents(db.componentTypes());
    RegisterUiTypes(db);
    // Only upgradeMoneyText is wired, to the object "Gold", so it must be missing from the errors
    // while the other five elements are reported.
    const engine::LoadReport report = db.Load({{"panel.json", R"({"template": "ui/upgrade", "objects": [
        {"name": "Panel", "components": {"UpgradePanelLocal": {"upgradeMoneyText": "Gold"}}},
        {"name": "Gold", "parent": "", "components": {"Text": {}}}]})"}});
    std::vector<std::string> missing;
    for (const engine::ContentError& error : report.errors) {
        EXPECT_EQ(error.file, "panel.json");
        EXPECT_EQ(error.message, "the upgrade panel needs this element");
        // Keeps what follows the last slash of the error's pointer, which is the field name:
        // ".../createButton" gives "createButton".
        missing.push_back(error.pointer.substr(error.pointer.rfind('/') + 1));
    }
    // The comparison covers the order too, so reordering the panel's checks means changing this
    // list.
    EXPECT_EQ(missing, (std::vector<std::string>{"rerollButtonText", "rerollMoneyButtonText", "createButton",
                                                 "startButton", "decorateButton"}));
}

}  // namespace
}  // namespace Brimvale::hud_test

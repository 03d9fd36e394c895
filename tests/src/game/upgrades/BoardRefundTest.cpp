// Gold paid on the board comes back whenever the pieces it bought go without a win keeping
// them: a failed level restarted, a game closed on the board or during play. A win keeps the
// pieces and owes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/input/Input.h"
#include "engine/math/NumberFormat.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/LevelFailedLocal.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/game/upgrades/BoardWorld.h"

namespace Brimvale::board_test {
namespace {

// Follows gold through an attempt on the board and checks what the save holds once the attempt has
// ended. The first three tests spend through SpendOnTheBoard, end the attempt by failing,
// reopening the game or winning, and compare Gold() with the starting sum. What links one attempt
// to the next is a single saved key: while it is there the spending is still owed, and both a
// refund and a win remove it. The last test writes bad values straight to that key.
constexpr std::string_view kUnsaved = SaveKeys::UnsavedBoardSpending;

struct Refunds : BoardWorld {
    // A first-time lesson would hold the clock in play.
    Refunds() { testing_support::MarkTutorialsSeen(); }

    // A reroll and a piece bought: what the attempt spent.
    float SpendOnTheBoard() {
        // Read before the reroll, because creating an offer moves the price on; after the free
        // opening offer this is 50.
        const float reroll = Board().GetCreateCost();
        Board().CreatePowerUps();
        // Looked up after the reroll, which has put new pieces on the places.
        PowerUps& piece = Offered(0);
        const float price = piece.GetPowerUpCost();
        Drag(piece, Cell(4));
        // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a function
        // returning float cannot do.
        EXPECT_EQ(Cell(4).CurrentItem(), &piece);
        return reroll + price;
    }
    // Play begins a little over a second after the board ends, hence the wait. A failed ASSERT
    // here leaves only this helper, so the calling test goes on.
    void StartPlay() {
        Manager().SkipUpgradeSelectedPhase();
        world.Seconds(1.2f);
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    }
    LevelFailedLocal& FailedPanel() {
        return *Manager().GetLevelManagerLocalCanvas().levelFailedPanel->GetComponent<LevelFailedLocal>();
    }
    void Tap(const engine::Button& button) {
        const engine::Vector2 centre = button.GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        engine::Input& input = world.scene().System<engine::Input>();
        input.InjectPointerDown(0, centre);
        input.InjectPointerUp(0, centre);
        world.Seconds(0.5f);  // the press, the release and the button's punch
    }
    bool Unsaved() { return engine::PlayerPrefs::HasKey(kUnsaved); }
};

TEST_F(Refunds, AFailedLevelRestartedFromItsPanelGivesBackWhatTheBoardCost) {
    OpenBoard(500.0f);
    const float spent = SpendOnTheBoard();
    // With nothing spent, the gold checks below would hold even without a refund.
    ASSERT_GT(spent, 0.0f);
    EXPECT_FLOAT_EQ(Gold(), 500.0f - spent);
    EXPECT_FLOAT_EQ(PowerUpController::UnsavedSpending(), spent);
    StartPlay();
    Current().GoldEarnedFromTip(40.0f);
    Current()._remainTime = 0.001f;  // out of time far short of the target
    world.Step(2);
    ASSERT_TRUE(FailedPanel().gameObject().ActiveInHierarchy());
    EXPECT_EQ(FailedPanel().balanceText->GetText(),
              engine::Format(LevelFailedLocal::kBalanceFormat, 500.0f - spent + 40.0f))
        << "the panel's gold is the save's, the attempt's pay included";

    Tap(*FailedPanel().restartLevelButton);
    // If reroll and piece cost 110, the panel showed 430 and the restart adds the 110 back: 540.
    // The 40 from the tip is pay and stays.
    EXPECT_FLOAT_EQ(Gold(), 500.0f + 40.0f) << "the pieces are gone, so is their price";
    EXPECT_FALSE(Unsaved());
    EXPECT_TRUE(Board().placedPowerUps.empty()) << "the restarted attempt starts from the saved board";
}

TEST_F(Refunds, AGameClosedOnTheBoardOrDuringPlayGivesItBackAtTheNextStart) {
    OpenBoard(500.0f);
    SpendOnTheBoard();
    world.ReopenGame();
    world.Step();
    EXPECT_FLOAT_EQ(Gold(), 500.0f) << "closed on the board";
    EXPECT_FALSE(Unsaved());

    // The reopened game stands on the board again with its 500 gold, so this round needs no
    // OpenBoard and can expect the same sum.
    SpendOnTheBoard();
    StartPlay();
    world.Seconds(5.0f);
    world.ReopenGame();
    world.Step();
    EXPECT_FLOAT_EQ(Gold(), 500.0f) << "closed during play";
    EXPECT_FALSE(Unsaved());
    EXPECT_TRUE(Board().placedPowerUps.empty());
}

TEST_F(Refunds, AWonLevelKeepsThePiecesAndOwesNothing) {
    OpenBoard(500.0f);
    const float spent = SpendOnTheBoard();
    StartPlay();
    Current().CheatLevelCompleted();
    EXPECT_FALSE(Unsaved()) << "cleared with the board save, in the level's end";
    const float afterWin = Gold();
    EXPECT_FLOAT_EQ(afterWin,
                    500.0f - spent + Current().levelOptions.levelCompletedGold + Current().EarnedGold());
    // A key left behind by the win would be paid out at this start, on top of the pieces kept.
    world.ReopenGame();
    world.Step();
    EXPECT_FLOAT_EQ(Gold(), afterWin);
    EXPECT_EQ(Board().placedPowerUps.size(), 1u) << "the next level's board has the piece";
}

TEST_F(Refunds, ASavedSpendingThatIsNoGoldIsReportedAndReadsAsNone) {
    const struct {
        const char* what;
        void (*store)();
    } cases[] = {
        {"text", [] { engine::PlayerPrefs::SetString(kUnsaved, "lots"); }},
        {"negative", [] { engine::PlayerPrefs::SetFloat(kUnsaved, -40.0f); }},
        {"not a number", [] { engine::PlayerPrefs::SetFloat(kUnsaved, std::nanf("")); }},
        {"endless", [] { engine::PlayerPrefs::SetFloat(kUnsaved, std::numeric_limits<float>::infinity()); }},
    };
    OpenBoard(300.0f);
    for (const auto& c : cases) {
        // Set anew for each row, so that a wrong refund in one cannot carry into the next: paying
        // out -40 would leave 260.
        SaveLoadManager::SetMoney(300.0f);
        // The bad value must be stored, and the log listening, before the game reopens and reads
        // the key.
        c.store();
        testing_support::ExpectedLog log;
        world.ReopenGame();
        world.Step();
        EXPECT_FLOAT_EQ(Gold(), 300.0f) << c.what;
        EXPECT_FALSE(Unsaved()) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, kUnsaved)) << c.what;
    }
}

}  // namespace
}  // namespace Brimvale::board_test

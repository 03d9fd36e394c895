// The combo bar on the real in-game panel: the multiplier of each step, a fill and tint that
// follow the combo's time left, and the bar going away when the combo lapses.
#include <gtest/gtest.h>

#include "src/game/flow/ComboBar.h"
#include "src/game/level/Level.h"
#include "src/ui/InGamePanelLocal.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

// Drives the bar through the level's own gold payments and reads the result from the panel, so the
// level, the combo and the bar are tested together.
struct ComboBarOnPanel : HudWorld {
    ComboBar& Bar() { return *Canvas().inGamePanel->comboBar; }
    void PlayWithCombo() {
        Play();
        HoldTheLevel();
        // Set after the level is in play, replacing its authored values, so the times and labels
        // below rest on these numbers alone.
        Combo().comboTime = 5.0f;
        Combo().comboMultipliers = {1.0f, 1.5f, 2.0f};
    }
    void Pay() { Current().GoldEarnedFromCustomer(10.0f, nullptr); }
};

// The first payment is step 0 with a multiplier of 1 and shows nothing. The next two reach 1.5 and
// 2, and the fourth stays at 2, the last in the list. Payments come 1 s apart, well within the 5
// s.
TEST_F(ComboBarOnPanel, ShowsTheMultiplierFromTheSecondQuickPayment) {
    PlayWithCombo();
    EXPECT_FALSE(Shown(Bar()));
    Pay();
    EXPECT_FALSE(Shown(Bar())) << "step 0 is no combo yet";
    const char* labels[] = {"Combo x1.5", "Combo x2", "Combo x2"};
    for (const char* label : labels) {
        world.Seconds(1.0f);
        Pay();
        EXPECT_TRUE(Shown(Bar()));
        EXPECT_EQ(Bar().text->GetText(), label);
    }
}

TEST_F(ComboBarOnPanel, FillAndTintFollowTheTimeLeft) {
    PlayWithCombo();
    const engine::Color full = engine::Rgba(0.2f, 0.8f, 0.3f), empty = engine::Rgba(0.9f, 0.2f, 0.1f);
    Bar().colorGradient = engine::Gradient({{empty, 0.0f}, {full, 1.0f}}, {});
    Pay();
    Pay();
    const struct {
        float seconds;  // after the last payment
        float fill;
    } cases[] = {{0.5f, 0.9f}, {2.5f, 0.5f}, {4.5f, 0.1f}};
    float elapsed = 0.0f;
    for (const auto& c : cases) {
        // The cases count from the last payment, so only the difference is played: 0.5, 2 and 2 s.
        // At 2.5 s half of the 5 s is left and the fill is 0.5.
        world.Seconds(c.seconds - elapsed);
        elapsed = c.seconds;
        EXPECT_NEAR(Bar().FillAmount(), c.fill, 0.005f) << c.seconds;
        EXPECT_FLOAT_EQ(Bar().fillImage->FillAmount(), Bar().FillAmount());
        const engine::Color tint = Bar().fillImage->GetColor();
        const engine::Color expected = engine::Lerp(empty, full, Bar().FillAmount());
        EXPECT_NEAR(tint.r, expected.r, 1e-4f);
        EXPECT_NEAR(tint.g, expected.g, 1e-4f);
        EXPECT_NEAR(tint.b, expected.b, 1e-4f);
    }
}

TEST_F(ComboBarOnPanel, HidesWhenTheComboLapses) {
    PlayWithCombo();
    Pay();
    Pay();
    ASSERT_TRUE(Shown(Bar()));
    world.Seconds(4.9f);
    EXPECT_TRUE(Shown(Bar()));
    // This makes 5.1 s since the last payment, just past the combo's 5 s.
    world.Seconds(0.2f);
    EXPECT_FALSE(Shown(Bar()));
    Pay();
    EXPECT_FALSE(Shown(Bar())) << "a payment after the lapse starts again at step 0";
}

}  // namespace
}  // namespace Brimvale::hud_test

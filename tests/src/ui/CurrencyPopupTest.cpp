/*
 * Checks that a label follows a saved balance. MakePopup fills in an inactive popup and switches
 * it on, because the popup writes its label as soon as it becomes active. The tests then change
 * PlayerPrefs behind its back and step one frame for the label to follow.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "src/ui/CurrencyPopup.h"
#include "tests/common/TempStore.h"

namespace GameAssets::Scripts::UI {
namespace {

struct Counter : ::testing::Test {
    testing_support::TempStore save;
    CurrencySO coins;
    engine::Scene scene;
    engine::Text& label = scene.CreateObject("Label").AddComponent<engine::Text>();
    CurrencyPopup* popup = nullptr;

    Counter() {
        // The same key that the tests write through PlayerPrefs.
        coins.saveKey = "Coins";
        coins.defaultValue = 7;
    }
    CurrencyPopup& MakePopup() {
        engine::GameObject& object = scene.CreateObject("Popup");
        object.SetActive(false);
        popup = &object.AddComponent<CurrencyPopup>();
        popup->currency = &coins;
        popup->currencyText = &label;
        object.SetActive(true);
        return *popup;
    }
    void Frame() { scene.Step(1.0f / 60.0f); }
};

TEST_F(Counter, ShowsTheBalanceAtOnceAndEveryChangeAfter) {
    MakePopup();
    EXPECT_EQ(label.GetText(), "7") << "nothing saved yet: the default";
    engine::PlayerPrefs::SetInt("Coins", 1250);
    Frame();
    EXPECT_EQ(label.GetText(), "1250");
    // A marker text: a popup that rewrote the label each frame would replace it.
    label.SetText("left alone");
    Frame();
    EXPECT_EQ(label.GetText(), "left alone") << "rewritten only when the value changes";
    engine::PlayerPrefs::SetInt("Coins", -3);
    Frame();
    EXPECT_EQ(label.GetText(), "-3");
}

TEST_F(Counter, AHiddenCounterCatchesUpWhenShown) {
    MakePopup();
    popup->gameObject().SetActive(false);
    engine::PlayerPrefs::SetInt("Coins", 40);
    Frame();
    EXPECT_EQ(label.GetText(), "7");
    popup->gameObject().SetActive(true);
    // No frame is stepped in between, so it is the activation itself that refreshes the label.
    EXPECT_EQ(label.GetText(), "40");
}

}  // namespace
}  // namespace GameAssets::Scripts::UI

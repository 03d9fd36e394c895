// The settings popup's two switches, built from a template as the popup is: what they show
// when created, how a click flips and animates them, and a click during the animation.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/store/PlayerPrefs.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "src/core/SaveLoadManager.h"
#include "src/services/SoundMuteButton.h"
#include "src/services/VibrationButton.h"
#include "tests/src/services/AudioTestWorld.h"

namespace Brimvale {
namespace {

// Maps a switch component to its name in content and its PlayerPrefs key. The primary template has
// no definition, so a type without a specialisation fails to compile.
template <class B>
struct SwitchOf;
template <>
struct SwitchOf<SoundMuteButton> {
    static constexpr std::string_view component = "SoundMuteButton";
    static constexpr std::string_view key = SaveKeys::SoundStatus;
};
template <>
struct SwitchOf<VibrationButton> {
    static constexpr std::string_view component = "VibrationButton";
    static constexpr std::string_view key = SaveKeys::HapticStatus;
};

// The track sits off the root, so the knob's local and world positions differ.
std::string SwitchTemplate(std::string_view component) {
    // The component's name is spliced in between two raw strings, so both switches share one
    // layout. The knob starts at 0, between Off at -40 and On at 40, so finding it at either end
    // proves that the component placed it.
    return R"({"template": "ui/switch", "objects": [
        {"name": "Switch", "components": {"Button": {}, ")" +
           std::string(component) + R"(": {
            "muted": "Muted", "unmuted": "Unmuted", "toggle": "Track/Knob",
            "toggleOffPosition": "Track/Off", "toggleOnPosition": "Track/On", "fillBar": "Track/Fill"}}},
        {"name": "Muted", "parent": ""},
        {"name": "Unmuted", "parent": ""},
        {"name": "Track", "parent": "", "position": [100, 20, 0]},
        {"name": "Off", "parent": "Track", "position": [-40, 0, 0]},
        {"name": "On", "parent": "Track", "position": [40, 0, 0]},
        {"name": "Knob", "parent": "Track", "position": [0, 0, 0]},
        {"name": "Fill", "parent": "Track", "components": {"Image": {}}}
    ]})";
}

template <class B>
class SwitchButtonTest : public testing_audio::AudioTestWorld {
protected:
    void SetUp() override { LoadContent({{"switch.json", SwitchTemplate(SwitchOf<B>::component)}}); }

    void SetSwitch(bool on) { engine::PlayerPrefs::SetInt(SwitchOf<B>::key, on ? 1 : 0); }
    // -1 means that nothing is stored, which neither switch state can be mistaken for.
    int Stored() const { return engine::PlayerPrefs::GetInt(SwitchOf<B>::key, -1); }

    B& Create() {
        engine::GameObject& copy = scene.Instantiate(*db.Template("ui/switch"));
        B& button = *copy.GetComponent<B>();
        return button;
    }
    // B is a template parameter, so the template keyword is needed for GetComponent to parse as a
    // template call.
    static void Click(B& button) { button.template GetComponent<engine::Button>()->onClick.Raise(); }
    // World position: with the root at the origin and the track at x = 100, the Off end is at 60
    // and the On end at 140.
    static engine::Vector3 Knob(const B& button) { return button.toggle->Position(); }
    std::size_t RunningTweens() { return scene.System<engine::TweenRunner>().ActiveCount(); }
};

using SwitchButtons = ::testing::Types<SoundMuteButton, VibrationButton>;
// Each TYPED_TEST runs once per listed type. The base class depends on that type, which is why the
// tests reach its members through this->.
TYPED_TEST_SUITE(SwitchButtonTest, SwitchButtons);

TYPED_TEST(SwitchButtonTest, ShowsTheSwitchWhenCreatedWithoutAnimation) {
    // Both copies live in the same scene, so the tween count of zero on the second pass covers the
    // first switch as well.
    for (const bool on : {true, false}) {
        this->SetSwitch(on);
        TypeParam& button = this->Create();
        EXPECT_EQ(button.unmuted->ActiveSelf(), on);
        EXPECT_EQ(button.muted->ActiveSelf(), !on);
        const engine::Transform& rest = on ? *button.toggleOnPosition : *button.toggleOffPosition;
        EXPECT_EQ(button.toggle->LocalPosition(), rest.LocalPosition());
        EXPECT_EQ(button.fillBar->FillAmount(), on ? 1.0f : 0.0f);
        EXPECT_EQ(this->RunningTweens(), 0u);
    }
}

TYPED_TEST(SwitchButtonTest, AClickFlipsTheSwitchAndSlidesTheKnobOverATenthOfASecond) {
    TypeParam& button = this->Create();  // on by default
    const engine::Vector3 off = button.toggleOffPosition->Position();
    this->Click(button);
    EXPECT_EQ(this->Stored(), 0);
    EXPECT_TRUE(button.muted->ActiveSelf());
    EXPECT_FALSE(button.unmuted->ActiveSelf());
    EXPECT_TRUE(button.slideTween.IsActive());
    EXPECT_TRUE(button.fillTween.IsActive());

    // Halfway through the slide: three of the six frames this test gives it, so knob and fill must
    // both lie strictly between their ends.
    this->Frames(3);
    const float fill = button.fillBar->FillAmount();
    EXPECT_GT(fill, 0.0f);
    EXPECT_LT(fill, 1.0f);
    EXPECT_LT(this->Knob(button).x, button.toggleOnPosition->Position().x);
    EXPECT_GT(this->Knob(button).x, off.x);

    this->Frames(3);
    EXPECT_NEAR(this->Knob(button).x, off.x, 1e-4f);
    EXPECT_NEAR(this->Knob(button).y, off.y, 1e-4f);
    EXPECT_EQ(button.fillBar->FillAmount(), 0.0f);
    EXPECT_FALSE(button.slideTween.IsActive());
}

TYPED_TEST(SwitchButtonTest, ASecondClickWithinTheSlideFinishesTheFirstAtOnceAndSlidesBack) {
    TypeParam& button = this->Create();
    this->Click(button);
    this->Frames(2);
    // A copy of the handle, because the second click puts a new tween into button.slideTween and
    // the first could not be asked about afterwards.
    const engine::Tween first = button.slideTween;
    this->Click(button);
    EXPECT_EQ(this->Stored(), 1);
    EXPECT_FALSE(first.IsActive());
    // The click completes the running slide before it starts the new one, so the knob is at the
    // Off end with no frame stepped since.
    EXPECT_EQ(this->Knob(button), button.toggleOffPosition->Position())
        << "the first slide jumped to its end";
    EXPECT_EQ(button.fillBar->FillAmount(), 0.0f);
    EXPECT_EQ(this->RunningTweens(), 2u) << "only the new slide and fill run";
    EXPECT_TRUE(button.unmuted->ActiveSelf());

    this->Frames(6);
    EXPECT_NEAR(this->Knob(button).x, button.toggleOnPosition->Position().x, 1e-4f);
    EXPECT_EQ(button.fillBar->FillAmount(), 1.0f);
}

TEST(SwitchButtonContent, EveryReferenceMustBeSet) {
    engine::AssetDatabase db;
    engine::RegisterEngineComponents(db.componentTypes());
    RegisterServicesTypes(db);
    // muted and unmuted are filled in, both with the same object, which raises no fault; the other
    // four references are left out.
    const engine::LoadReport report = db.Load({{"switch.json", R"({"template": "ui/switch", "objects": [
        {"name": "Switch", "components": {"VibrationButton": {"muted": "Muted", "unmuted": "Muted"}}},
        {"name": "Muted", "parent": ""}]})"}});
    std::vector<std::string> missing;
    for (const engine::ContentError& error : report.errors) {
        EXPECT_EQ(error.file, "switch.json");
        EXPECT_EQ(error.message, "the switch needs it set");
        // Keeps what follows the last slash, so a pointer ending in /fillBar gives fillBar.
        missing.push_back(error.pointer.substr(error.pointer.rfind('/') + 1));
    }
    // Compares the order too, so the faults have to be reported in this sequence.
    EXPECT_EQ(missing,
              (std::vector<std::string>{"toggle", "toggleOffPosition", "toggleOnPosition", "fillBar"}));
}

}  // namespace
}  // namespace Brimvale

// The shared mask, pointer and text box on the level canvas, timed frame by frame at 60 Hz.
#include <gtest/gtest.h>

#include "src/ui/TutorialCensorImage.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/TutorialTextInfo.h"
#include "tests/src/game/tutorials/TutorialWorld.h"

namespace Brimvale::tutorial_test {
namespace {

// Times the tutorial overlays by stepping the world until a state changes and turning the number
// of frames into seconds. The fixture starts a level with the tutorials marked as seen, so the
// tests alone drive the text box, the pointer and the mask. Positions are compared in screen
// space, by projecting the same world points that were handed to the overlay. Durations are
// allowed about two frames of error, since a change is noticed on a frame boundary.
bool Shown(const engine::Component& component) {
    return component.gameObject().ActiveInHierarchy();
}

struct Presentation : TutorialWorld {
    // In play with every tutorial seen, so that none takes the shared overlays meanwhile.
    void SetUp() override {
        // The list of completed tutorials has to be in the preferences before Play, which builds
        // the scene that reads it.
        TutorialWrapper seen;
        for (const TutorialTypeEntry& entry : kTutorialTypes) seen.CompletedTutorials.push_back(entry.type);
        engine::PlayerPrefs::SetString(TutorialManager::SaveKey, seen.ToJson());
        Play({"levels/level_01"});
    }
    TutorialTextInfo& Text() { return *Overlay().TutorialTextInfo; }
    TutorialImageMoving& Pointer() { return *Overlay().TutorialImageMoving; }
    engine::Vector2 PointerAt() { return Pointer().rectTransform->ScreenPosition(); }
    // Seconds of 60 Hz frames until the condition holds (at most ten).
    template <class Condition>
    float SecondsUntil(Condition condition) {
        // The limit of 600 frames keeps a condition that never holds from hanging the test: the
        // result is then 10 s, which the callers' range checks reject. A condition that already
        // holds gives 0 without a step.
        int frames = 0;
        while (!condition() && frames < 600) {
            world.Step();
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
};

TEST_F(Presentation, TwentyCharactersAreTypedInAboutSixTenthsOfASecondAfterTheScaleIn) {
    Text().StartText("Tap the coffee cup!!");
    EXPECT_TRUE(Shown(Text()));
    EXPECT_FLOAT_EQ(Text().transform().LocalScale().x, 0.0f);
    // Typing starts when the scale-in ends, so the first frame with Typing() true marks the length
    // of the scale-in.
    const float scaleIn = SecondsUntil([&] { return Text().Typing(); });
    EXPECT_NEAR(scaleIn, TutorialTextInfo::kScaleInTime, 2.0f / 60.0f);
    EXPECT_FLOAT_EQ(Text().transform().LocalScale().x, 1.0f);
    EXPECT_EQ(Text().textRef->CharacterCount(), 20);
    const float typing = SecondsUntil([&] { return !Text().Typing(); });
    // The duration follows the interval set in the content: at 0.03 s a character, 20 characters
    // take 0.6 s.
    EXPECT_NEAR(typing, 20 * Text().charInterval, 0.1f);
    EXPECT_EQ(Text().textRef->maxVisibleCharacters, 20);
}

TEST_F(Presentation, AnInlineSpriteIsOneCharacterAndHidingStopsTheTypingAndEmptiesTheLabel) {
    Text().charInterval = 0.0f;
    Text().StartText("Pay <sprite=0>5");
    world.Seconds(0.4f);
    // "Pay" and the space are four characters, the sprite tag counts as one and the digit is the
    // sixth.
    EXPECT_EQ(Text().textRef->CharacterCount(), 6);
    EXPECT_EQ(Text().textRef->maxVisibleCharacters, 6) << "no interval: all at once";

    Text().charInterval = 0.03f;
    Text().StartText("Merge power-ups to make them stronger and free up more space!");
    // The 61 characters need about 1.8 s at 0.03 s each, so after half a second the typing is
    // surely under way when it is cut off.
    world.Seconds(0.5f);
    ASSERT_TRUE(Text().Typing());
    Text().EnableDisable(false);
    EXPECT_FALSE(Text().Typing());
    EXPECT_FALSE(Shown(Text()));
    // The label, the count of visible characters and the stored full text must all be cleared, so
    // that nothing of the old text is left for the next showing.
    EXPECT_EQ(Text().textRef->GetText(), "");
    EXPECT_EQ(Text().textRef->maxVisibleCharacters, 0);
    EXPECT_EQ(Text().fullText, "");
}

TEST_F(Presentation, ThePointerWaitsGlidesWaitsAndJumpsBack) {
    TutorialImageMoving& pointer = Pointer();
    pointer.waitTime = 0.5f;
    // The speed is a share of the way per second, not a distance: at 2 the glide takes 0.5 s
    // however far apart the points are.
    pointer.moveSpeed = 2.0f;
    const engine::Vector3 from{-1.0f, 1.0f, 3.0f}, to{1.5f, 1.0f, 5.0f};
    pointer.StartMoving(from, to);
    // The projected points carry a depth as well, which is dropped in the comparisons below.
    const engine::Vector3 a = ScreenPointOf(from), b = ScreenPointOf(to);
    EXPECT_EQ(pointer.CurrentState(), TutorialImageMoving::State::WaitLittle);
    EXPECT_NEAR(glm::distance(PointerAt(), engine::Vector2(a)), 0.0f, 0.5f);

    using S = TutorialImageMoving::State;
    const float waitAtStart = SecondsUntil([&] { return pointer.CurrentState() == S::Moving; });
    EXPECT_NEAR(waitAtStart, 0.5f, 2.0f / 60.0f);
    // A quarter of a second is half of the glide. The wide tolerance of 20 allows for the frame or
    // so by which the sample can miss the exact middle.
    world.Seconds(0.25f);
    EXPECT_NEAR(glm::distance(PointerAt(), (engine::Vector2(a) + engine::Vector2(b)) * 0.5f), 0.0f, 20.0f)
        << "half way";
    const float moving = SecondsUntil([&] { return pointer.CurrentState() == S::Waiting; });
    // The quarter second already stepped is added back to get the whole glide.
    EXPECT_NEAR(moving + 0.25f, 0.5f, 2.0f / 60.0f);
    EXPECT_NEAR(glm::distance(PointerAt(), engine::Vector2(b)), 0.0f, 0.5f);
    const float waitAtEnd = SecondsUntil([&] { return pointer.CurrentState() == S::WaitLittle; });
    EXPECT_NEAR(waitAtEnd, 0.5f, 2.0f / 60.0f);
    EXPECT_NEAR(glm::distance(PointerAt(), engine::Vector2(a)), 0.0f, 0.5f) << "jumped back";

    pointer.EnableDisable(false);
    EXPECT_EQ(pointer.CurrentState(), S::Idle);
    EXPECT_FALSE(Shown(pointer));
}

TEST_F(Presentation, TheMaskSitsOnTheScreenPointOfItsWorldPointScaledAndHidesAtScaleOne) {
    TutorialCensorImage& mask = Mask();
    const engine::Vector3 pos{0.5f, 1.0f, 3.0f}, offset{0.0f, 1.0f, 0.0f};
    mask.Move(pos, offset, 2.0f);
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(mask.Target(), nullptr);
    EXPECT_FLOAT_EQ(mask.transform().LocalScale().x, 2.0f);
    // The offset is added in world space before projecting, so the mask aims at (0.5, 2, 3).
    const engine::Vector3 point = ScreenPointOf(pos + offset);
    EXPECT_NEAR(glm::distance(mask.RectTransform->ScreenPosition(), engine::Vector2(point)), 0.0f, 0.5f);
    // Moving again at scale 1 while the mask stands at 2 would give 2 if the scales were
    // multiplied together.
    mask.Move(pos, offset, 1.0f);
    EXPECT_FLOAT_EQ(mask.transform().LocalScale().x, 1.0f) << "scales from 1, not from the last scale";
    mask.EnableDisable(false);
    EXPECT_FALSE(MaskShown());
    EXPECT_FLOAT_EQ(mask.transform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace Brimvale::tutorial_test

/*
 * Runs fade, fill and position tweens on one UI element and steps the scene by hand at 60 frames a
 * second, so that each check falls at a known moment of the tween.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct UiTweensFixture : ::testing::Test {
    Scene scene;
    GameObject& element = scene.CreateObject("bar");
    Image& image = element.AddComponent<Image>();
    RectTransform& rect = element.AddComponent<RectTransform>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST_F(UiTweensFixture, FadeFillAndSlideReachTheirEnds) {
    image.SetColor(Rgba(0.2f, 0.4f, 0.6f, 1.0f));
    image.SetFillAmount(0.0f);
    rect.SetAnchoredPosition(Vector2(0.0f, 0.0f));
    tween::DOFade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
    tween::DOFillAmount(image, 1.0f, 0.5f).SetEase(Ease::Linear);
    tween::DOAnchorPos(rect, Vector2(100.0f, -50.0f), 0.5f).SetEase(Ease::Linear);
    Frames(15);
    // Fifteen frames are half of 0.5 s, so the linear tweens are midway: alpha going from 1 to 0
    // reads 0.5, and x going from 0 to 100 reads 50.
    EXPECT_NEAR(0.5f, image.GetColor().a, 1e-4f);
    EXPECT_NEAR(0.5f, image.FillAmount(), 1e-4f);
    EXPECT_NEAR(50.0f, rect.AnchoredPosition().x, 1e-3f);
    image.SetColor(Rgba(1.0f, 0.0f, 0.0f, image.GetColor().a));  // a tint during the fade is kept
    Frames(15);
    // The ends are compared exactly, so a finished tween has to land on its target, without
    // rounding left over from summed frame times.
    EXPECT_EQ(Rgba(1.0f, 0.0f, 0.0f, 0.0f), image.GetColor());
    EXPECT_EQ(1.0f, image.FillAmount());
    EXPECT_EQ(Vector2(100.0f, -50.0f), rect.AnchoredPosition());
}

TEST_F(UiTweensFixture, TweensOfADestroyedElementStopWithoutCompleting) {
    int completed = 0;
    const Tween fade = tween::DOFade(image, 0.0f, 1.0f).OnComplete([&] { ++completed; });
    const Tween slide = tween::DOAnchorPos(rect, Vector2(10.0f), 1.0f).OnComplete([&] { ++completed; });
    Frames(5);
    scene.Destroy(element);
    // With the 5 frames before, this makes 65, more than the 60 that a one-second tween lasts, so
    // a surviving tween would have completed by now.
    Frames(60);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(slide.IsActive());
    EXPECT_EQ(0, completed);
}

}  // namespace
}  // namespace engine

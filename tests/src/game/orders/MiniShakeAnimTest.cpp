/*
 * Steps a bare scene at 60 frames a second and reads an object's scale while it shakes. The scale
 * is the rest scale times a curve sampled at the shake's time, and the rest scale returns at the
 * end.
 */
#include "src/game/orders/MiniShakeAnim.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Brimvale {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Shake : ::testing::Test {
    engine::Scene scene;
    engine::GameObject& product = scene.CreateObject("Product");
    MiniShakeAnim& shake = product.AddComponent<MiniShakeAnim>();

    Shake() {
        shake.curve =
            engine::AnimationCurve{{0.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 2.0f, 1.0f, 1.0f}};  // linear 1 → 2
        product.transform().SetLocalScale(engine::Vector3(2.0f));
        scene.Step(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST_F(Shake, ScalesByTheCurveOverItsTimeThenRestores) {
    // Runs the shake's time at double speed: 15 frames are 0.25 seconds, so time 0.5, where the
    // curve gives 1.5.
    shake.multiply = 2.0f;
    shake.StartShake();
    Frames(15);  // time 0.5
    EXPECT_NEAR(product.transform().LocalScale().x, 2.0f * 1.5f, 1e-3f);
    Frames(15);
    // Thirty frames bring the time to its end, and the shake finishes one frame later.
    EXPECT_TRUE(shake.IsActive());
    Frames(1);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(product.transform().LocalScale(), engine::Vector3(2.0f));
}

TEST_F(Shake, AShakeDuringAShakeContinuesFromTheShakenScale) {
    shake.StartShake();
    Frames(30);  // time 0.5, scale 3
    // Takes the present scale of 3 as the rest scale but does not turn the time back: 15 more
    // frames lead from 0.5 to 0.75, and 3 times 1.75 is 5.25.
    shake.StartShake();
    Frames(15);  // time 0.75 on a rest scale of 3
    EXPECT_NEAR(product.transform().LocalScale().x, 3.0f * 1.75f, 1e-2f);
    Frames(20);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_NEAR(product.transform().LocalScale().x, 3.0f, 1e-3f) << "the shaken scale became the rest scale";
}

}  // namespace
}  // namespace Brimvale

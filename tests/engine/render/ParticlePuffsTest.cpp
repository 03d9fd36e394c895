/*
 * Checks how ParticlePuffs emits, caps, ages and forgets puffs for the particle systems in a
 * scene. Tests that need an emitter build a Steam, adjust it, and call Run, which feeds Update
 * fixed 1/60 s frames before the puffs are inspected. The growth test sets a lone Puff's age by
 * hand instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ParticlePuffs.h"
#include "engine/render/ParticleSystem.h"
#include "tests/common/Frames.h"

namespace engine {
namespace {

struct Steam {
    Scene scene;
    // Members initialise in declaration order, so scene must stay above object, and object above
    // system.
    GameObject& object = scene.CreateObject("steam");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    ParticlePuffs puffs;

    Steam() {
        system.rate = 10.0f;
        system.lifetime = 1.0f;
        system.startSpeed = 2.0f;
        system.startSize = 0.2f;
        object.transform().SetPosition({1.0f, 2.0f, 3.0f});
    }
    void Run(float seconds) {
        for (int i = 0; i < testing_support::FramesIn(seconds); ++i) puffs.Update(scene, 1.0f / 60.0f);
    }
};

TEST(ParticlePuffs, EmitsAtTheRateUpTheObjectsYAxis) {
    Steam steam;
    steam.Run(0.5f);
    const auto puffs = steam.puffs.Puffs();
    // 10 per second for 0.5 s gives 5; the slack of 1 allows for rounding at frame boundaries.
    EXPECT_NEAR(static_cast<int>(puffs.size()), 5, 1);
    for (const Puff* p : puffs) {
        EXPECT_GT(p->velocity.y, 1.0f);
        EXPECT_GT(p->position.y, 1.8f);
        EXPECT_NEAR(p->position.x, 1.0f, 0.5f);
    }
}

TEST(ParticlePuffs, StopsEmittingButLetsPuffsFadeThenForgetsTheSystem) {
    Steam steam;
    steam.Run(0.5f);
    steam.system.SetEmission(false);
    steam.Run(0.3f);
    EXPECT_FALSE(steam.puffs.Puffs().empty());  // those out live on
    steam.scene.Destroy(steam.object);
    steam.scene.Step(1.0f / 60.0f);
    // Longer than the 1 s lifetime, so even the last puff emitted has expired. Run uses only scene
    // and puffs, not the destroyed object.
    steam.Run(1.5f);
    EXPECT_TRUE(steam.puffs.Puffs().empty());
    EXPECT_EQ(steam.puffs.SystemCount(), 0u);
}

TEST(ParticlePuffs, AFastEmitterIsCapped) {
    Steam steam;
    steam.system.rate = 10000.0f;
    // Uncapped, this would emit 5000 puffs, none old enough to expire.
    steam.Run(0.5f);
    EXPECT_EQ(steam.puffs.Puffs().size(), ParticlePuffs::kMaxPuffsPerSystem);
}

TEST(ParticlePuffs, PuffsGrowAndFade) {
    Puff p;
    p.lifetime = 1.0f;
    p.startSize = 1.0f;
    p.color = Rgba(1, 1, 1, 0.8f);
    p.age = 0.0f;
    EXPECT_FLOAT_EQ(p.Alpha(), 0.0f);  // fades in rather than popping
    p.age = 0.5f;
    EXPECT_GT(p.Alpha(), 0.3f);
    EXPECT_GT(p.Size(), 1.0f);
    p.age = 1.0f;
    EXPECT_FLOAT_EQ(p.Alpha(), 0.0f);
}

TEST(ParticlePuffs, DrawingLeavesTheScenesRandomNumbersAlone) {
    Steam a;
    Steam b;
    a.scene.random().Seed(7);
    b.scene.random().Seed(7);
    a.Run(1.0f);  // only a draws puffs
    // Equal seeds give equal next draws only if Run took none from a's generator.
    EXPECT_EQ(a.scene.random().Range(0, 1000000), b.scene.random().Range(0, 1000000));
}

}  // namespace
}  // namespace engine

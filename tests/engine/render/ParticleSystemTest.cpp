/*
 * Checks when a particle system counts as emitting: it has to be playing, have its emission
 * switched on and sit on an active object. The tests change these conditions one after another on
 * the same system, so the order of the calls matters.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace engine {
namespace {

TEST(ParticleSystem, EmitsOnlyWhilePlayingWithEmissionOnAndActive) {
    Scene scene;
    GameObject& machine = scene.CreateObject("machine");
    ParticleSystem& steam = machine.AddComponent<ParticleSystem>();
    EXPECT_TRUE(steam.IsPlaying()) << "plays on awake by default";
    EXPECT_TRUE(steam.IsEmitting());

    steam.SetEmission(false);
    EXPECT_FALSE(steam.IsEmitting());
    EXPECT_TRUE(steam.IsPlaying()) << "switching emission leaves the system running";
    steam.SetEmission(true);
    EXPECT_TRUE(steam.IsEmitting());

    steam.Stop();
    EXPECT_FALSE(steam.IsEmitting());
    // Stop leaves the emission switch as it was, so Play needs no SetEmission after it.
    EXPECT_TRUE(steam.EmissionEnabled());
    steam.Play();
    machine.SetActive(false);
    EXPECT_FALSE(steam.IsEmitting());
    machine.SetActive(true);
    EXPECT_TRUE(steam.IsEmitting());
}

TEST(ParticleSystem, WaitsForPlayWhenNotPlayingOnAwake) {
    Scene scene;
    GameObject& object = scene.CreateObject("sparks");
    object.SetActive(false);  // Awake waits for the first activation
    ParticleSystem& sparks = object.AddComponent<ParticleSystem>();
    // Set while the object is still inactive, so the flag is in place when Awake runs.
    sparks.playOnAwake = false;
    object.SetActive(true);
    EXPECT_FALSE(sparks.IsEmitting());
    sparks.Play();
    EXPECT_TRUE(sparks.IsEmitting());
}

}  // namespace
}  // namespace engine

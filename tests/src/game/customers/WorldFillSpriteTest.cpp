/*
 * Checks a fill sprite that shows its amount by resizing the SpriteRenderer on its own object,
 * with the amount clamped to the range 0 to 1. It also covers when that renderer is looked up, for
 * copies and for renderers added late.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "src/game/customers/WorldFillSprite.h"

namespace Brimvale {
namespace {

TEST(WorldFillSprite, ClampsTheAmountAndDrawsTheSpriteAtThatShareOfItsSize) {
    engine::Scene scene;
    engine::GameObject& heart = scene.CreateObject("Heart");
    auto& renderer = heart.AddComponent<engine::SpriteRenderer>();
    auto& fill = heart.AddComponent<WorldFillSprite>();
    fill.fullSize = {0.4f, 0.3f};
    struct Case {
        float set, read;
    };
    // An amount of 1.7 reads back as 1 and draws the full 0.4 by 0.3; -0.2 reads as 0 and draws
    // nothing. Half gives 0.2 by 0.15.
    for (const Case c : {Case{0.5f, 0.5f}, Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}}) {
        fill.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(fill.FillAmount(), c.read) << c.set;
        EXPECT_FLOAT_EQ(renderer.size.x, 0.4f * c.read) << c.set;
        EXPECT_FLOAT_EQ(renderer.size.y, 0.3f * c.read) << c.set;
    }
}

// The renderer is found once and kept: a copy fills its own, and a renderer added after
// the first fill (none was there then) is still found.
TEST(WorldFillSprite, ACopyFillsItsOwnRendererAndALateRendererIsFound) {
    engine::Scene scene;
    engine::GameObject& heart = scene.CreateObject("Heart");
    auto& renderer = heart.AddComponent<engine::SpriteRenderer>();
    auto& fill = heart.AddComponent<WorldFillSprite>();
    fill.SetFillAmount(0.5f);
    // Copied after the original has already found its renderer: a copy that kept that pointer
    // would shrink the original from 0.5 to 0.25.
    auto& copy = scene.Instantiate(fill);
    copy.SetFillAmount(0.25f);
    EXPECT_FLOAT_EQ(renderer.size.x, 0.5f);
    EXPECT_FLOAT_EQ(copy.GetComponent<engine::SpriteRenderer>()->size.x, 0.25f);

    engine::GameObject& bare = scene.CreateObject("Bare");
    auto& late = bare.AddComponent<WorldFillSprite>();
    // With no renderer present, this call must neither fail nor remember the absence.
    late.SetFillAmount(0.5f);
    auto& added = bare.AddComponent<engine::SpriteRenderer>();
    late.SetFillAmount(0.75f);
    EXPECT_FLOAT_EQ(added.size.x, 0.75f);
}

}  // namespace
}  // namespace Brimvale

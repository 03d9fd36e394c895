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
    for (const Case c : {Case{0.5f, 0.5f}, Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}}) {
        fill.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(fill.FillAmount(), c.read) << c.set;
        EXPECT_FLOAT_EQ(renderer.size.x, 0.4f * c.read) << c.set;
        EXPECT_FLOAT_EQ(renderer.size.y, 0.3f * c.read) << c.set;
    }
}

}  // namespace
}  // namespace Brimvale

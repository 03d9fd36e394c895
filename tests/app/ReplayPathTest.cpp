// A replay names a tip coin where it shows, with the game's real content: under the path
// the running scene gives it, by the short path below its guests' object, or as one of
// several; the check before play accepts each, and still refuses a misspelt one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/InputRecording.h"
#include "engine/app/ObjectPath.h"
#include "engine/core/Scene.h"
#include "tests/common/GameWorld.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

std::string FullPath(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.transform().Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

TEST(ReplayPath, ATipCoinIsNamedWhereItShows) {
    testing_support::GameWorld world;
    world.BuildGameScene();
    world.scene().System<Brimvale::AutoPlayer>().Start(1);
    std::vector<engine::GameObject*> coins;
    for (int frame = 0; frame < 60 * 120 && coins.empty(); ++frame) {
        world.Step();
        coins = engine::FindAllByPath(world.scene(), "Customers/CoinTip");
    }
    ASSERT_FALSE(coins.empty()) << "no tip coin in level 1's first two minutes";
    const std::string full = FullPath(*coins.front());
    EXPECT_EQ(engine::FindByPath(world.scene(), *engine::ObjectPath::Parse(full)), coins.front());
    EXPECT_EQ(engine::FindByPath(world.scene(), *engine::ObjectPath::Parse("Customers/CoinTip#1")),
              coins.front());

    const engine::ReplayLoad replay =
        engine::ParseReplay("{\"frame\":1,\"tap\":\"" + full +
                                "\"}\n"
                                "{\"frame\":2,\"tap\":\"Customers/CoinTip#2\"}\n"
                                "{\"frame\":3,\"tap\":\"CoinTip\"}\n"
                                "{\"frame\":4,\"tap\":\"Customers/CoinTop\"}\n",
                            "coins.jsonl");
    ASSERT_TRUE(replay.Ok());
    EXPECT_EQ(engine::UnknownTapPaths(replay.inputs, "coins.jsonl", world.content().Templates()),
              (std::vector<std::string>{
                  "coins.jsonl:4: \"tap\": no object 'Customers/CoinTop' in the game's content"}))
        << full;
}

}  // namespace

/*
 * Takes the customers section of the scene dump at two moments: before play, where it must be null
 * because no level runs, and after two guests are seated and one plate is served. The café helper
 * drives the scene to a known state, and the JSON is then read field by field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "src/game/customers/CustomersDump.h"
#include "tests/src/game/customers/CustomerCafe.h"

namespace Brimvale {
namespace {

TEST(CustomersDump, ListsEveryGuestInTheCafeAndTheTipCoins) {
    CustomerCafe::Options options;
    options.spawnTime = 0.5f;
    options.orderSets = {{"recipes/coffee", "recipes/pancake"}};
    options.guestKinds = R"([{"weight": 1}, {"kind": "guests/critic", "weight": 1}])";
    CustomerCafe cafe(options);
    EXPECT_TRUE(CustomersSection(cafe.world.scene()).is_null()) << "no level yet";
    cafe.Play();
    Customer& served = cafe.WaitingGuest(0);
    cafe.WaitingGuest(1).SetAngry(true);
    // The second dish of the set goes out first, so the list left to check is the coffee alone.
    cafe.Serve(served, cafe.Recipe("recipes/pancake"), 10.0f);

    const nlohmann::json section = CustomersSection(cafe.world.scene());
    EXPECT_EQ(section["spawned"], 2);
    EXPECT_EQ(section["seated"], 2);
    ASSERT_EQ(section["guests"].size(), 2u);
    const nlohmann::json& first = section["guests"][0];
    EXPECT_EQ(first["seat"], 0);
    // Both kinds weigh 1, so either guest may be either kind and only the set of names is certain.
    for (const nlohmann::json& guest : section["guests"]) {
        const std::string kind = guest["kind"];
        EXPECT_TRUE(kind == "Regular" || kind == "Critic") << kind;
    }
    EXPECT_EQ(first["state"], "WaitingOrder");
    EXPECT_EQ(
        first["orders"],
        (nlohmann::json::array({{{"recipe", "recipes/coffee"}, {"onTheWay", false}, {"reserved", false}}})));
    // The plate restarted this guest's patience, which is 20 s for a regular guest and a critic
    // alike.
    EXPECT_FLOAT_EQ(first["patience"].get<float>(), 20.0f);
    EXPECT_EQ(section["guests"][1]["seat"], 1);
    EXPECT_EQ(section["guests"][1]["angry"], true);
    ASSERT_EQ(section["coins"].size(), 1u);
    EXPECT_EQ(section["coins"][0]["landed"], false);
}

}  // namespace
}  // namespace Brimvale

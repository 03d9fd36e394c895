// Guests of a kind: drawn by the level's weights, told apart by their badge and outfit, and
// each changing play — patience, tips, pay, dishes, and a critic's star.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "src/boot/GameContent.h"
#include "src/game/customers/GuestKindSO.h"
#include "src/game/flow/LevelStars.h"
#include "tests/src/game/customers/CustomerCafe.h"

namespace Brimvale {
namespace {

// With one entry in the weighted list, every draw gives this kind, and one guest at a time keeps
// guest 0 the only one to look at.
CustomerCafeOptions Only(const std::string& kind) {
    CustomerCafeOptions options;
    options.guestKinds = R"([{"kind": "guests/)" + kind + R"("}])";
    options.atOnce = 1;
    return options;
}

// A null kind stands for a regular guest, the same name the level's list gives to an entry without
// a kind.
std::string KindName(const Customer& guest) {
    return guest.Kind() ? guest.Kind()->kindName : "Regular";
}

TEST(GuestKinds, ALevelWithoutKindsHasRegularGuestsWithNoBadge) {
    CustomerCafe cafe;
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    EXPECT_EQ(guest.Kind(), nullptr);
    const engine::SpriteRenderer* badge = guest.CustomerWishList().kindBadge.Get();
    ASSERT_NE(badge, nullptr);
    // The badge object is there for a regular guest too; it is switched off, so a check for null
    // alone would not tell the kinds apart.
    EXPECT_FALSE(badge->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(guest.TotalWaitTime(), 20.0f);
}

// Each row is measured against a regular guest, who waits 20 s and tips 3 on a plate of 10. The
// hurried guest waits 12 s, 0.6 of that, and tips 6, twice as much; the relaxed one waits 32 s,
// 1.6 times as long, and tips 1. Only the big eater pays more for the plate itself, 12.5 for 10.
TEST(GuestKinds, EachKindWearsItsBadgeAndOutfitAndChangesPatienceTipsAndPay) {
    const struct {
        const char* kind;
        const char* badge;
        const char* outfit;
        float patience;  // of the level's 20 s
        float tip;       // coin for a plate of 10 served at once (0.3 of it for a regular guest)
        float paid;      // for a plate of 10
    } cases[] = {
        {"hurried", "badge_hurried", "Hurried", 12.0f, 6.0f, 10.0f},
        {"relaxed", "badge_relaxed", "Relaxed", 32.0f, 1.0f, 10.0f},
        {"big_eater", "badge_big_eater", "BigEater", 20.0f, 4.0f, 12.5f},
        {"critic", "badge_critic", "Critic", 20.0f, 4.0f, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CustomerCafe cafe(Only(c.kind));
        cafe.Play();
        Customer& guest = cafe.WaitingGuest(0);
        ASSERT_NE(guest.Kind(), nullptr);
        const engine::SpriteRenderer& badge = *guest.CustomerWishList().kindBadge;
        EXPECT_TRUE(badge.gameObject().ActiveSelf());
        EXPECT_EQ(badge.sprite, c.badge);
        // The outfit is recognised by the name of a direct child of the guest, so renaming that
        // object or nesting it deeper breaks the match.
        bool wearsOutfit = false;
        for (const engine::Transform* child : guest.transform().Children())
            wearsOutfit = wearsOutfit || child->gameObject().Name() == c.outfit;
        EXPECT_TRUE(wearsOutfit);
        EXPECT_FLOAT_EQ(guest.TotalWaitTime(), c.patience);

        // The difference is compared, not the total, and it holds the pay alone: the tip is
        // carried by the coin and is not yet part of the earned gold.
        const float goldBefore = cafe.level().EarnedGold();
        cafe.Serve(guest, cafe.Recipe("recipes/coffee"), 10.0f);
        EXPECT_FLOAT_EQ(cafe.level().EarnedGold() - goldBefore, c.paid);
        cafe.Seconds(0.4f);  // the coin lands
        ASSERT_EQ(cafe.Coins().size(), 1u);
        EXPECT_FLOAT_EQ(cafe.Coins().front()->TipAmount(), c.tip);
    }
}

// The guest's own set is the single coffee. The extra dish is the first of the following set, the
// pancake, and it is added after the guest's own, so the orders read coffee, pancake and the wish
// list shows two wishes.
TEST(GuestKinds, ABigEaterOrdersItsSetAndTheFirstDishOfTheNext) {
    CustomerCafeOptions options = Only("big_eater");
    options.orderSets = {{"recipes/coffee"}, {"recipes/pancake", "recipes/coffee"}};
    CustomerCafe cafe(options);
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    ASSERT_EQ(guest.orderData.size(), 2u);
    EXPECT_EQ(guest.orderData[0].CustomerOrder.recipe, cafe.Recipe("recipes/coffee"));
    EXPECT_EQ(guest.orderData[1].CustomerOrder.recipe, cafe.Recipe("recipes/pancake"));
    EXPECT_EQ(guest.CustomerWishList().WishesList().size(), 2u);
}

TEST(GuestKinds, KindsComeByTheirWeightsAndTheSameSeedBringsTheSameGuests) {
    // Builds a fresh café for each call, so nothing but the seed can carry over from one run to
    // the next.
    const auto kinds = [](std::uint32_t seed) {
        CustomerCafeOptions options;
        options.guestKinds = R"([{"weight": 1}, {"kind": "guests/hurried", "weight": 3}])";
        options.atOnce = 3;
        options.spawnTime = 0.5f;
        CustomerCafe cafe(options);
        // Seeded before play starts, so that the draws made in play all come from the seeded
        // sequence.
        cafe.world.scene().random().Seed(seed);
        cafe.Play();
        cafe.UntilSpawned(3);
        std::vector<std::string> names;
        names.reserve(3);
        for (int i = 0; i < 3; ++i) names.push_back(KindName(cafe.Guest(i)));
        return names;
    };
    EXPECT_EQ(kinds(7), kinds(7));
    // Twenty seeds with three guests each make 60 draws, and a weight of 3 against 1 gives 45
    // hurried guests on average. The seeds are fixed, so the count is the same on every run; the
    // bounds leave room for a change in the order of draws.
    int hurried = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
        for (const std::string& name : kinds(seed)) hurried += name == "Hurried" ? 1 : 0;
    EXPECT_GT(hurried, 30) << "three in four of 60 guests, give or take";
    EXPECT_LT(hurried, 55);
}

// Half of the critic's 20 s is the limit. A plate after 5 s leaves 15 s and is not noted; one
// after 11 s leaves 9 s and is. Two dishes are ordered so that the late case is late twice and
// must still count once.
TEST(GuestKinds, ACriticKeptWaitingTakesAStarOffTheWin) {
    const struct {
        const char* name;
        float waited;  // seconds of the critic's 20 before the plate
        bool angry;
        int criticsNoted;
    } cases[] = {
        {"served with most of its patience left", 5.0f, false, 0},
        {"served with less than half left", 11.0f, false, 1},
        {"left angry", 0.0f, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerCafeOptions options = Only("critic");
        options.orderSets = {{"recipes/coffee", "recipes/pancake"}};
        CustomerCafe cafe(options);
        cafe.Play();
        Customer& critic = cafe.WaitingGuest(0);
        if (c.angry) {
            // One second past the full 20 s, so the critic has left by itself; the reference to it
            // is not used again in this branch.
            cafe.Seconds(21.0f);
        } else {
            cafe.Seconds(c.waited);
            cafe.Serve(critic, cafe.Recipe("recipes/coffee"), 10.0f);
            cafe.Seconds(c.waited);  // patience restarts; the second plate is as late
            cafe.Serve(critic, cafe.Recipe("recipes/pancake"), 10.0f);
        }
        EXPECT_EQ(cafe.level().Tally().criticsKeptWaiting, c.criticsNoted) << "noted once per critic";
        const LevelStars::Win win = LevelStars::WinOf(cafe.level());
        EXPECT_EQ(win.criticKeptWaiting, c.criticsNoted > 0);
        // Three stars are the full score here, and the noted critic takes off exactly one.
        EXPECT_EQ(LevelStars::For(win), c.criticsNoted > 0 ? 2 : 3) << "a fresh level, all its time left";
    }
}

// The gold adds up to the target only with the very last plate: 10 from the first guest, nothing
// from the second, then 5 and 5 from the third make 20. The win therefore comes in the middle of
// serving the third guest, who must still be counted.
TEST(GuestKinds, TheLevelCountsGuestsServedAndLostAndTheWinningPlatesGuestIsServed) {
    CustomerCafeOptions options;
    options.atOnce = 1;
    options.spawnTime = 0.5f;
    options.goldTarget = 20.0f;
    options.orderSets = {{"recipes/coffee"}, {"recipes/coffee"}, {"recipes/coffee", "recipes/pancake"}};
    CustomerCafe cafe(options);
    cafe.Play();
    cafe.Serve(cafe.WaitingGuest(0), cafe.Recipe("recipes/coffee"), 10.0f);
    // Called for its effect, not its result: the second guest has to be waiting before the 21 s
    // below can use up its 20 s of patience.
    cafe.WaitingGuest(1);
    cafe.Seconds(21.0f);  // the second guest runs out of patience
    Customer& third = cafe.WaitingGuest(2);
    cafe.Serve(third, cafe.Recipe("recipes/coffee"), 5.0f);
    EXPECT_EQ(cafe.level().Tally().guestsServed, 1) << "one order of two is no guest served";
    cafe.Serve(third, cafe.Recipe("recipes/pancake"), 5.0f);  // the target: won by this plate
    EXPECT_TRUE(cafe.level().IsEndGameShowed);
    const LevelTally tally = cafe.level().Tally();
    EXPECT_EQ(tally.guestsServed, 2);
    EXPECT_EQ(tally.guestsLost, 1);
}

// One asset carries all five faults and one load must name them all. A patience scale of 0, nine
// extra dishes and a body scale with a 0 in the middle are wrong values, while the badge and the
// intro line are simply left out.
TEST(GuestKinds, AKindThatCannotBeToldApartOrChangesNothingSensibleIsNamed) {
    engine::AssetDatabase db;
    RegisterGameTypes(db);
    const engine::LoadReport report = db.Load({{"content/customers/kinds.json", R"({"assets": [
      {"id": "guests/ghost", "type": "GuestKindSO", "fields": {"kindName": "Ghost", "patienceScale": 0,
                                                               "extraDishes": 9, "bodyScale": [1, 0, 1]}}]})"}});
    std::string lines;
    // The lines are joined so that each fault can be searched for without relying on the order of
    // the report.
    for (const auto& line : report.Lines()) lines += line + "\n";
    for (const char* fault :
         {"patienceScale: must be above 0", "extraDishes: must be", "/badge: a guest kind needs a badge",
          "/introText: a guest kind needs the line", "/bodyScale: a guest's body scale"})
        EXPECT_NE(lines.find(fault), std::string::npos) << fault << "\n" << lines;
}

}  // namespace
}  // namespace Brimvale

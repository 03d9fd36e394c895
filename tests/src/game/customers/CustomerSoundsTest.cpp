// A guest's moments heard: the door as it comes in, the bubble as its order shows, the last
// heart of patience, leaving angry, and its tip as the coin lands — each once, at its moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "tests/src/game/customers/CustomerCafe.h"

namespace Brimvale {
namespace {

using Options = CustomerCafe::Options;

// Counts exact name matches in everything played since the cafe was built, so totals only add up.
// A later check that still finds 1 therefore also proves that the sound did not play again in
// between.
int Heard(CustomerCafe& cafe, const char* sound) {
    const auto played = cafe.world.PlayedSounds();
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
}

TEST(CustomerSounds, ArrivalOrderLastHeartAndAngerAreEachHeardOnceAtTheirMoment) {
    Options options;
    options.atOnce = 1;
    options.patience.waitTimeTotal = 6.0f;
    CustomerCafe cafe(options);
    cafe.Play();
    cafe.UntilSpawned(1);
    EXPECT_EQ(Heard(cafe, "CustomerArrived"), 1);
    EXPECT_EQ(Heard(cafe, "OrderShown"), 0) << "no bubble while it walks in";
    Customer& guest = cafe.WaitingGuest(0);
    cafe.controller().SetTotalCustomerAtTheSameTime(0);  // nobody takes the seat after it
    EXPECT_EQ(Heard(cafe, "OrderShown"), 1);

    const float lastHeart = Customer::kLowPatienceShare * guest.TotalWaitTime();
    // Times are measured from what patience is left now, not from the full 6 s, so the seconds
    // already spent do not matter. This stops 0.1 s above the threshold, and the 0.2 s step below
    // then ends 0.1 s under it.
    cafe.Seconds(guest.GetRemainTime() - lastHeart - 0.1f);
    EXPECT_EQ(Heard(cafe, "PatienceLow"), 0) << "two hearts still full enough";
    cafe.Seconds(0.2f);
    EXPECT_EQ(Heard(cafe, "PatienceLow"), 1);
    cafe.Seconds(guest.GetRemainTime() - 0.1f);
    EXPECT_EQ(Heard(cafe, "PatienceLow"), 1) << "once as it runs low, not every frame after";
    EXPECT_EQ(Heard(cafe, "CustomerAngry"), 0);
    cafe.Seconds(0.2f);
    ASSERT_TRUE(guest.IsAngry());
    EXPECT_EQ(Heard(cafe, "CustomerAngry"), 1);
    EXPECT_EQ(Heard(cafe, "CustomerArrived"), 1) << "and nobody came after it";
}

TEST(CustomerSounds, ADeliveryRestartsPatienceSoItsLastHeartIsHeardAgain) {
    Options options;
    options.atOnce = 1;
    options.orderSets = {{"recipes/coffee", "recipes/pancake"}};
    CustomerCafe cafe(options);
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    // Sets patience half a second under the last-heart mark by hand. The sound is expected with no
    // frame stepped, so the setter itself has to notice the crossing.
    guest.UpdateCustomerWaitTime(Customer::kLowPatienceShare * guest.TotalWaitTime() - 0.5f);
    EXPECT_EQ(Heard(cafe, "PatienceLow"), 1);
    // The coffee is one of two orders, so the guest stays for its pancake with patience refilled,
    // which allows a second crossing.
    cafe.Serve(guest, cafe.Recipe("recipes/coffee"), 10.0f);
    EXPECT_EQ(Heard(cafe, "TipDropped"), 0) << "the coin is still in the air";
    cafe.Seconds(Customer::kTipFlightTime + 0.05f);
    EXPECT_EQ(Heard(cafe, "TipDropped"), 1) << "heard as it lands";
    cafe.Seconds(guest.GetRemainTime() - Customer::kLowPatienceShare * guest.TotalWaitTime() + 0.1f);
    EXPECT_EQ(Heard(cafe, "PatienceLow"), 2);
}

}  // namespace
}  // namespace Brimvale

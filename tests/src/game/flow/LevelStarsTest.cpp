// How many stars a win is worth: by the share of the level time left, at most one after
// bought extra time.
#include <gtest/gtest.h>

#include "src/game/flow/LevelStars.h"

namespace Brimvale {
namespace {

TEST(LevelStars, ShareOfTimeLeftRatesTheWinAndExtraTimeCapsItAtOne) {
    const struct {
        float share;
        bool extraTime;
        int stars;
    } cases[] = {
        {1.0f, false, 3},  {0.3f, false, 3}, {0.29f, false, 2}, {0.1f, false, 2},
        {0.09f, false, 1}, {0.0f, false, 1}, {1.0f, true, 1},   {0.5f, true, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelStars::For(c.share, c.extraTime), c.stars)
            << c.share << (c.extraTime ? " after extra time" : "");
}

}  // namespace
}  // namespace Brimvale

#pragma once
// CustomerWaitTimeOptions: the patience and tip settings every guest of a level reads —
// the full patience, restored after each delivery, and the tip share of a plate's price by
// how much patience was left. tipAmounts[1], [2] and [3] are the shares for more than a
// quarter, a half and three quarters of the patience left; [0] is never read. Set on the
// level manager; a level's customer controller copies it when it starts.

#include <vector>

#include "engine/assets/FieldsFwd.h"

namespace Brimvale {

struct CustomerWaitTimeOptions {
    static constexpr std::size_t kTipBands = 4;

    float waitTimeTotal = 20.0f;  // seconds
    std::vector<float> tipAmounts{0.0f, 0.1f, 0.2f, 0.3f};

    static void Describe(engine::Fields<CustomerWaitTimeOptions>& f);
};

}  // namespace Brimvale

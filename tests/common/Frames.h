#pragma once
// FramesIn: how many fixed 1/60 s steps a span of game time takes, to the nearest frame, so
// every helper that plays a test scene "for n seconds" counts them the same way.

#include <cmath>

namespace testing_support {

inline int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * 60.0f));
}

}  // namespace testing_support

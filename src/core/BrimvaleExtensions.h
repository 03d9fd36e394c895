#pragma once
// BrimvaleExtensions: small helpers several parts of the game share — the in-place
// shuffle of order sets and board offers, and turning a board piece or cell to face the
// camera. The shuffle draws from the scene's one seeded generator, so a seeded run
// shuffles the same way every time.

#include <iterator>
#include <ranges>
#include <utility>

#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace Brimvale {

struct BrimvaleExtensions {
    // The world rotation that faces the board camera (Euler degrees).
    static constexpr engine::Vector3 kCameraFacingEuler{-30.0f, 0.0f, 0.0f};

    // Fisher–Yates from the end: while n > 1, k = rng in 0 .. n - 1, n -= 1, swap k and n.
    // A list of n elements draws exactly n - 1 numbers; 0 or 1 elements draw none. The
    // game passes the scene's engine::Random; any generator with Range(min, maxExclusive)
    // serves.
    template <std::ranges::random_access_range List, class Rng = engine::Random>
    static void Shuffle(List& list, Rng& rng) {
        auto n = std::ranges::distance(list);
        const auto first = std::ranges::begin(list);
        while (n > 1) {
            const int k = rng.Range(0, static_cast<int>(n));
            --n;
            using std::swap;
            swap(first[k], first[n]);
        }
    }

    static void SetRotToCamera(engine::Transform& transform);
};

}  // namespace Brimvale

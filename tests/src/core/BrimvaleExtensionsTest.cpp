/*
 * Pins down how the shuffle uses its random source, what order it produces, and the world rotation
 * that SetRotToCamera sets. ScriptedRandom takes the place of the engine generator where the draws
 * have to be known, as Shuffle accepts either type; a seeded engine::Random serves where
 * repeatability is the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/Scene.h"
#include "src/core/BrimvaleExtensions.h"

namespace Brimvale {
namespace {

// Hands out scripted draws and writes down every range it was asked for.
struct ScriptedRandom {
    std::vector<int> draws;
    std::vector<int> asked;  // the exclusive upper bound of each draw
    int Range(int minInclusive, int maxExclusive) {
        EXPECT_EQ(minInclusive, 0);
        asked.push_back(maxExclusive);
        // The request just recorded has index asked.size() - 1, so draws are handed out in order.
        // at() throws if the shuffle asks for more than were scripted.
        return draws.at(asked.size() - 1);
    }
};

TEST(BrimvaleShuffle, DrawsExactlyNMinusOneNumbersFromTheEnd) {
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        SCOPED_TRACE(n);
        std::vector<int> list(n);
        std::iota(list.begin(), list.end(), 0);
        ScriptedRandom rng{std::vector<int>(n, 0), {}};
        BrimvaleExtensions::Shuffle(list, rng);
        std::vector<int> bounds;
        // For n = 5 this expects 5, 4, 3, 2: four draws, since the last remaining element needs
        // none. For n = 0 and n = 1 the loop does not run and no draw is allowed.
        for (std::size_t k = n; k > 1; --k) bounds.push_back(static_cast<int>(k));
        EXPECT_EQ(rng.asked, bounds) << "k in 0 .. n - 1 for n, n - 1, ..., 2";
        if (n <= 1) {
            EXPECT_EQ(list, std::vector<int>(n, 0)) << "nothing to move";
        }
    }
}

TEST(BrimvaleShuffle, SwapsTheDrawnElementWithTheLastUnshuffledOne) {
    // [a b c d]: k=1 swaps b,d → [a d c b]; k=0 swaps a,c → [c d a b]; k=1 swaps d,d.
    std::array<char, 4> list{'a', 'b', 'c', 'd'};
    ScriptedRandom rng{{1, 0, 1}, {}};
    BrimvaleExtensions::Shuffle(list, rng);
    EXPECT_EQ(list, (std::array<char, 4>{'c', 'd', 'a', 'b'}));
}

TEST(BrimvaleShuffle, TheSameSeedShufflesTheSameWayAndKeepsEveryElement) {
    std::vector<int> first(20), second(20);
    std::iota(first.begin(), first.end(), 0);
    second = first;
    engine::Random a(7), b(7);
    BrimvaleExtensions::Shuffle(first, a);
    BrimvaleExtensions::Shuffle(second, b);
    EXPECT_EQ(first, second);
    std::vector<int> sorted = first;
    std::ranges::sort(sorted);
    std::vector<int> all(20);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
    // A shuffle that moved nothing would pass the checks above. The seed is fixed, so this one
    // does not depend on luck from run to run.
    EXPECT_NE(first, all);
}

TEST(BrimvaleExtensions, SetRotToCameraTurnsToTheBoardCamera) {
    engine::Scene scene;
    engine::GameObject& parent = scene.CreateObject("Board");
    parent.transform().SetEulerAnglesWorld({0.0f, 45.0f, 10.0f});
    engine::GameObject& piece = scene.CreateObject("Piece", &parent.transform());
    BrimvaleExtensions::SetRotToCamera(piece.transform());
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared; close to 1 means the same orientation. The parent is turned as well, so
    // setting the local rotation by mistake would show.
    EXPECT_GT(std::abs(glm::dot(piece.transform().Rotation(), engine::Euler(-30.0f, 0.0f, 0.0f))), 0.9999f)
        << "a world rotation, whatever the parent's";
}

}  // namespace
}  // namespace Brimvale

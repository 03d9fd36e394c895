/*
 * Maps raw 32-bit draws to integers, floats and disc points; all draws advance one engine, so call
 * order affects what a seed yields.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % span);
    std::uint32_t bits;
    // For a span of 10 the limit is 4294967290, and the six values from there up are redrawn.
    do {
        bits = NextBits();
    } while (bits >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + bits % span);
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

glm::vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 6.28318530718f;
    // Area grows with the radius squared; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine

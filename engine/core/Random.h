#pragma once
// Random: the engine's one seedable generator. The mapping from raw bits to ranges is our
// own (not the standard library's distributions, which differ between vendors), so a seed
// gives the same game on every platform.

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : _engine(seed) {}

    void Seed(std::uint32_t seed) { _engine.seed(seed); }

    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value();
    // Uniform over the disc of radius 1.
    glm::vec2 InsideUnitCircle();

    std::uint32_t NextBits() { return static_cast<std::uint32_t>(_engine()); }

private:
    std::mt19937 _engine;
};

}  // namespace engine

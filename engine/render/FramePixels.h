#pragma once
// FramePixels: a picture read back from the GPU, RGBA8 with the top row first (as PNG files
// and SDL surfaces hold them). At() counts rows from the bottom, as screen points do, so a
// test can look up the pixel at a camera's WorldToScreenPoint directly.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the bottom; both must be inside the picture.
    std::array<std::uint8_t, 4> At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

}  // namespace engine

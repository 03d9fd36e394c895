/*
 * Uploads RGBA rows as a texture and fills the requested smaller mip levels with pictures averaged
 * on the CPU. The constructor works down from the full picture, making each level from the one
 * before, then sets the wrapping and filters to suit the levels that exist. It leaves the new
 * texture bound to GL_TEXTURE_2D.
 */
#include "engine/platform/sdl/GlTexture.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// The next mip level down: each pixel the average of a 2 × 2 block. Averaging
// premultiplied colour is what filtering does, so edges stay clean.
std::vector<std::uint8_t> HalfSize(const std::uint8_t* rows, int width, int height) {
    // Odd sizes round down, so 5 columns become 2 and the fifth is not read; a side of 1 stays 1.
    const int w = std::max(width / 2, 1);
    const int h = std::max(height / 2, 1);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    auto at = [&](int x, int y, int c) {
        // Once a side is down to 1 there is no second pixel, so the edge pixel is repeated instead
        // of reading past the rows.
        x = std::min(x, width - 1);
        y = std::min(y, height - 1);
        return static_cast<unsigned>(rows[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)) *
                                              4 +
                                          static_cast<std::size_t>(c)]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: a sum of 7 gives 2, where plain division would give
                // 1.
                half[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                      static_cast<std::size_t>(x)) *
                         4 +
                     static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return half;
}

}  // namespace

GlTexture::GlTexture(int width, int height, const std::uint8_t* rows, int mipLevels)
    : _width(width), _height(height) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    // The levels are made here rather than by glGenerateMipmap, which a software driver
    // runs slowly enough to show in start-up time.
    std::vector<std::uint8_t> level;
    int w = width;
    int h = height;
    for (int i = 1; i <= mipLevels; ++i) {
        // HalfSize returns a new buffer before level is replaced, so level can be both source and
        // target. It needs the source's size, so w and h are halved only afterwards.
        level = HalfSize(i == 1 ? rows : level.data(), w, h);
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    // Without this limit GL expects levels down to 1 × 1 and treats a shorter chain as incomplete
    // under a mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipLevels > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_texture);
}

}  // namespace engine

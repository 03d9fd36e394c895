#pragma once
// GlTexture: an RGBA8 texture holding premultiplied colour, owned (deleted with it).
// Mip-mapped textures (the icon atlas, seen at many sizes) filter trilinearly; the others
// (rendered text, drawn close to its own size) bilinearly. Needs a current GL ES 3 context.

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine {

class GlTexture {
public:
    // rows: width × height × 4 bytes, the first row at texture coordinate v = 0. mipLevels
    // levels below the picture, each half the size of the one above (0 for none).
    GlTexture(int width, int height, const std::uint8_t* rows, int mipLevels = 0);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint Id() const { return _texture; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    GLuint _texture = 0;
    int _width;
    int _height;
};

}  // namespace engine

/*
 * Moves pictures between FramePixels and PNG files by way of SDL surfaces. Reading and writing
 * both start at PngSupport, which gets the image library and its PNG codec ready, and both stop
 * with its error text when that fails. Writing lends the caller's pixels to a surface without
 * copying them; reading decodes the file, converts whatever pixel layout it had to RGBA32, and
 * copies the result into a buffer without gaps.
 */
#include "engine/platform/sdl/PngFile.h"

#include <SDL.h>

#include <cstring>

#include "engine/platform/sdl/SdlLibraries.h"

namespace engine {

namespace {

// SDL_image, with its codecs, is opened for the first picture read or written, not with
// the window.
const ImageLibrary* PngSupport(const std::filesystem::path& file, const char* doing, std::string& error) {
    std::string unloaded;
    const ImageLibrary* image = ImageFunctions(unloaded);
    // IMG_Init returns the set of codecs that are ready, so the PNG bit itself is tested. A null
    // table short-circuits the call, and the message then takes its reason from unloaded instead
    // of SDL.
    if (!image || (image->IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("cannot ") + doing + " " + file.string() + ": PNG support does not load (" +
                (image ? std::string(IMG_GetError()) : unloaded) + ")";
        return nullptr;
    }
    return image;
}

}  // namespace

bool WritePng(const FramePixels& picture, const std::filesystem::path& file, std::string& error) {
    const ImageLibrary* image = PngSupport(file, "write", error);
    if (!image) return false;
    // The surface borrows picture's memory, so picture must outlive it, and SDL_FreeSurface leaves
    // those pixels alone. The pitch is width times 4: 640 pixels make 2560 bytes a row.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = "cannot hold the picture for " + file.string() + ": " + SDL_GetError();
        return false;
    }
    const bool written = image->IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) error = "cannot write " + file.string() + ": " + IMG_GetError();
    return written;
}

std::optional<FramePixels> ReadPng(const std::filesystem::path& file, std::string& error) {
    const ImageLibrary* image = PngSupport(file, "read", error);
    if (!image) return std::nullopt;
    SDL_Surface* loaded = image->IMG_Load(file.string().c_str());
    if (!loaded) {
        error = "cannot read " + file.string() + ": " + IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert " + file.string() + ": " + SDL_GetError();
        return std::nullopt;
    }
    FramePixels picture{rgba->w, rgba->h, {}};
    picture.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // SDL may pad rows, so the source advances by pitch while the destination advances by the bare
    // row size; one copy of the whole block would skew a padded picture.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            picture.rgba.data() + static_cast<std::size_t>(y) * row,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            row);
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace engine

#pragma once
// PngFile: pictures to and from PNG files, through SDL2_image: screenshots, and the tools
// and tests that write or compare pictures. Straight (not premultiplied) RGBA8, the top row
// first, as FramePixels holds them. Needs SDL2 and SDL2_image.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/FramePixels.h"

namespace engine {

// False with the reason in error (naming the file) when it cannot be written.
bool WritePng(const FramePixels& picture, const std::filesystem::path& file, std::string& error);
// Nothing, with the reason in error, when the file is missing or is not a picture.
std::optional<FramePixels> ReadPng(const std::filesystem::path& file, std::string& error);

}  // namespace engine

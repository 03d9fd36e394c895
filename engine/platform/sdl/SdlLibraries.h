#pragma once
// SdlLibraries: SDL_mixer, SDL_ttf and SDL_image, which only a window uses, opened the first
// time the window asks for them rather than with the executable. With what they pull in
// (decoders for a dozen music formats, FreeType and HarfBuzz, the image codecs) they are
// dozens of libraries that a headless run would otherwise load, relocate and initialise for
// nothing. Each is a table of the functions the platform calls, by their own names
// (`MixerFunctions()->Mix_OpenAudio(...)`); a build that links the libraries in (the web page's,
// BRIMVALE_SDL_LIBRARIES_LINKED) fills the tables with the functions themselves.
// The error texts of all three are SDL's own: SDL_GetError().

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

#define BRIMVALE_SDL_MIXER_FUNCTIONS(X) X(Mix_OpenAudio) X(Mix_QuerySpec) X(Mix_HookMusic) X(Mix_CloseAudio)
#define BRIMVALE_SDL_TTF_FUNCTIONS(X) \
    X(TTF_Init)                       \
    X(TTF_Quit)                       \
    X(TTF_OpenFontRW)                 \
    X(TTF_CloseFont)                  \
    X(TTF_SetFontHinting)             \
    X(TTF_SetFontStyle)               \
    X(TTF_SizeUTF8) X(TTF_FontAscent) X(TTF_FontDescent) X(TTF_FontLineSkip) X(TTF_RenderUTF8_Blended)
#define BRIMVALE_SDL_IMAGE_FUNCTIONS(X) X(IMG_Init) X(IMG_SavePNG) X(IMG_Load)

#define BRIMVALE_SDL_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;

namespace engine {

struct MixerLibrary {
    BRIMVALE_SDL_MIXER_FUNCTIONS(BRIMVALE_SDL_FUNCTION_POINTER)
};
struct TtfLibrary {
    BRIMVALE_SDL_TTF_FUNCTIONS(BRIMVALE_SDL_FUNCTION_POINTER)
};
struct ImageLibrary {
    BRIMVALE_SDL_IMAGE_FUNCTIONS(BRIMVALE_SDL_FUNCTION_POINTER)
};

// Opened on the first call and kept for the process; null, with the reason in `error`, when
// the library or one of its functions is not there (every later call says the same).
const MixerLibrary* MixerFunctions(std::string& error);
const TtfLibrary* TtfFunctions(std::string& error);
const ImageLibrary* ImageFunctions(std::string& error);

}  // namespace engine

/*
 * Opens each SDL add-on library on first request and hands out a table of its functions. The lists
 * in the header are macros that apply a given macro to every name; here they are applied to
 * BRIMVALE_SDL_BIND, which takes the address of a linked function or looks the name up with dlsym,
 * depending on the build. Each public function keeps its outcome in a static, success or failure,
 * and Result turns that into a pointer or an error text.
 */
#include "engine/platform/sdl/SdlLibraries.h"

#ifndef BRIMVALE_SDL_LIBRARIES_LINKED
#include <dlfcn.h>
#endif

namespace engine {

namespace {

template <class Library>
struct Opened {
    Library functions;
    std::string error;  // empty once every function is found
};

template <class Library>
const Library* Result(const Opened<Library>& opened, std::string& error) {
    // On success the caller's error string is left as it was.
    if (opened.error.empty()) return &opened.functions;
    error = opened.error;
    return nullptr;
}

#ifdef BRIMVALE_SDL_LIBRARIES_LINKED

// Nothing sets loaded.error in this build, so Result always returns the table.
#define BRIMVALE_SDL_BIND(name) loaded.functions.name = &::name;
#define BRIMVALE_SDL_OPEN(Library, file, FUNCTIONS) \
    [] {                                            \
        Opened<Library> loaded;                     \
        FUNCTIONS(BRIMVALE_SDL_BIND)                \
        return loaded;                              \
    }()

#else

// Never closed: the functions are called until the process ends.
void* OpenLibrary(const char* file, std::string& error) {
    // RTLD_NOW resolves the library's undefined functions at once, so an unresolved one fails here
    // and not in the middle of a later call.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message when read and may return null, so it is called once and its
        // result kept.
        const char* why = dlerror();
        error = std::string("cannot open ") + file + ": " + (why ? why : "unknown reason");
    }
    return handle;
}

#define BRIMVALE_SDL_BIND(name)                                                               \
    if (loaded.error.empty() &&                                                               \
        !(loaded.functions.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)))) \
        loaded.error = std::string(file) + " has no " #name;
#define BRIMVALE_SDL_OPEN(Library, fileName, FUNCTIONS)       \
    [] {                                                      \
        Opened<Library> loaded;                               \
        const char* file = fileName;                          \
        if (void* handle = OpenLibrary(file, loaded.error)) { \
            FUNCTIONS(BRIMVALE_SDL_BIND)                      \
        }                                                     \
        return loaded;                                        \
    }()

#endif

}  // namespace

// By the file names the libraries' packages install under their ABI versions.
const MixerLibrary* MixerFunctions(std::string& error) {
    // A local static is initialised once even when threads make the first call together.
    static const Opened<MixerLibrary> opened =
        BRIMVALE_SDL_OPEN(MixerLibrary, "libSDL2_mixer-2.0.so.0", BRIMVALE_SDL_MIXER_FUNCTIONS);
    return Result(opened, error);
}

const TtfLibrary* TtfFunctions(std::string& error) {
    static const Opened<TtfLibrary> opened =
        BRIMVALE_SDL_OPEN(TtfLibrary, "libSDL2_ttf-2.0.so.0", BRIMVALE_SDL_TTF_FUNCTIONS);
    return Result(opened, error);
}

const ImageLibrary* ImageFunctions(std::string& error) {
    static const Opened<ImageLibrary> opened =
        BRIMVALE_SDL_OPEN(ImageLibrary, "libSDL2_image-2.0.so.0", BRIMVALE_SDL_IMAGE_FUNCTIONS);
    return Result(opened, error);
}

}  // namespace engine

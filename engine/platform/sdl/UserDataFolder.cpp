/*
 * Asks SDL for the per-user folder and turns a null answer into an exception.
 */
#include "engine/platform/sdl/UserDataFolder.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace engine {

std::filesystem::path UserDataFolder(const std::string& organisation, const std::string& application) {
    // SDL allocates this string, so SDL_free must release it, on every way out.
    std::unique_ptr<char, decltype(&SDL_free)> path(
        SDL_GetPrefPath(organisation.c_str(), application.c_str()), &SDL_free);
    if (!path) throw std::runtime_error(std::string("no per-user data folder: ") + SDL_GetError());
    return path.get();
}

}  // namespace engine

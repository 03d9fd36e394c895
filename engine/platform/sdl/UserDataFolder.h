#pragma once
// UserDataFolder: where a game keeps its files for the user on this system (SDL's pref path,
// ~/.local/share/<organisation>/<application>/ on Linux), made when missing.

#include <filesystem>
#include <string>

namespace engine {

// Throws std::runtime_error, with SDL's reason, when the system has no such folder.
std::filesystem::path UserDataFolder(const std::string& organisation, const std::string& application);

}  // namespace engine

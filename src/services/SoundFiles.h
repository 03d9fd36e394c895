#pragma once
// SoundFiles: the audio table written out as WAV files, one per take ("Coin.wav",
// "Coin-2.wav"), each at its entry's volume — the sound as the mix receives it — so the
// game's sounds can be listened to, measured and drawn without running the game
// (`brimvale --render-sounds DIR`, then scripts/sound-report DIR). A name that could leave
// the folder or is no plain file name is refused, not written. Needs MusicPlayer, WavWriter.

#include <filesystem>
#include <string>
#include <vector>

namespace GameAssets::Scripts {
class MusicPlayer;
}  // namespace GameAssets::Scripts

namespace Brimvale {

struct SoundFilesResult {
    std::vector<std::filesystem::path> written;
    std::string error;  // empty when every file was written
};

// Creates `folder` if it is missing (its parent must exist).
SoundFilesResult WriteSoundFiles(const GameAssets::Scripts::MusicPlayer& table,
                                 const std::filesystem::path& folder);

}  // namespace Brimvale

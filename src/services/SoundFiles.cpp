/*
 * Renders the sound table to one WAV file per take, in table order. WriteSoundFiles first makes
 * sure of the folder, then checks each name before building a path from it, scales the samples and
 * writes them. The first failure ends the run with its message in error, while files finished
 * earlier stay listed in written.
 */
#include "src/services/SoundFiles.h"

#include <algorithm>
#include <system_error>

#include "engine/audio/WavWriter.h"
#include "src/services/MusicPlayer.h"

namespace Brimvale {

namespace {

// Letters, digits, '-' and '_' only: a name from content never becomes a path of its own.
bool PlainFileName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

}  // namespace

SoundFilesResult WriteSoundFiles(const GameAssets::Scripts::MusicPlayer& table,
                                 const std::filesystem::path& folder) {
    SoundFilesResult result;
    std::error_code error;
    // This overload reports failure through the error code instead of throwing, and a folder
    // already there is not an error.
    std::filesystem::create_directory(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        result.error =
            folder.string() + ": cannot be made a folder" + (error ? " (" + error.message() + ")" : "");
        return result;
    }
    for (const auto& entry : table.soundList) {
        for (std::size_t take = 0; take < entry.Takes(); ++take) {
            const std::string name = GameAssets::Scripts::GameAudio::TakeName(entry.name, take);
            if (!PlainFileName(name)) {
                result.error = "sound '" + name + "': not written, its name is not a plain file name";
                return result;
            }
            const engine::AudioClip& clip = *entry.Clip(take);
            // Scaling works on a copy, so the table's clip keeps its own level; at volume 0.5 a
            // sample of 0.8 is written as 0.4.
            std::vector<float> samples = clip.Samples();
            for (float& sample : samples) sample *= entry.volume;
            const std::filesystem::path path = folder / (name + ".wav");
            engine::WavWriter wav(path, clip.SampleRate(), clip.Channels());
            wav.Write(samples.data(), clip.FrameCount());
            // A path joins written only after Close succeeds, so a file that failed is not listed.
            if (!wav.Close()) {
                result.error = wav.Error();
                return result;
            }
            result.written.push_back(path);
        }
    }
    return result;
}

}  // namespace Brimvale

// The executable's sound files: the audio table written out clip by clip, a headless run's
// mix captured, and a soundtrack naming a tune the table lacks refused before play.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/common/ExecutableRun.h"

namespace {

using testing_support::RunBrimvale;

// Runs the executable and checks the sound files it writes, or its refusal to start, from outside.
// ReadHeader turns the first 44 bytes of a WAV file into a WavHeader, whose fields the tests
// compare with the expected channels, rate and length; the samples themselves are not examined.
// The soundtrack test writes no sound: it edits a copy of the content and expects the run to stop
// with exit code 2.
struct WavHeader {
    bool ok = false;
    int channels = 0;
    int sampleRate = 0;
    std::uint32_t dataBytes = 0;
};

// A file that is missing or shorter than 44 bytes gives the default header, with ok false and
// every number zero. The fixed offsets suit the plain layout, a 16-byte format chunk followed
// directly by the data chunk; another chunk between them would make dataBytes meaningless.
WavHeader ReadHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[44] = {};
    WavHeader header;
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return header;
    // Builds a little-endian number from its highest byte down: 44 AC 00 00 in hex becomes 0xAC44,
    // which is 44100. The buffer is unsigned so that bytes from 0x80 up are not sign-extended.
    const auto le = [&b](int at, int bytes) {
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[at + i];
        return value;
    };
    // Format 1 at offset 20 is uncompressed PCM, and offset 34 holds the bits per sample.
    header.ok = std::string(reinterpret_cast<char*>(b), 4) == "RIFF" &&
                std::string(reinterpret_cast<char*>(b + 8), 4) == "WAVE" && le(20, 2) == 1 && le(34, 2) == 16;
    header.channels = static_cast<int>(le(22, 2));
    header.sampleRate = static_cast<int>(le(24, 4));
    header.dataBytes = le(40, 4);
    return header;
}

TEST(Executable, RenderSoundsWritesEveryTakeOfTheTableAsAWavFile) {
    const auto dir = testing_support::FreshTempDir("exe-render");
    const auto result = RunBrimvale("--render-sounds " + (dir / "clips").string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::set<std::string> written;
    for (const auto& file : std::filesystem::directory_iterator(dir / "clips")) {
        written.insert(file.path().stem().string());
        const WavHeader header = ReadHeader(file.path());
        EXPECT_TRUE(header.ok) << file.path();
        EXPECT_EQ(header.channels, 1) << file.path();
        EXPECT_GT(header.dataBytes, 0u) << file.path();
        EXPECT_NE(result.output.find(file.path().filename().string()), std::string::npos)
            << "each file is named";
    }
    // The loop above would pass on an empty folder, so these names prove that clips were written.
    // Coin and Coin-2 must both be there, each as its own file.
    for (const char* name : {"BG", "BGConservatory", "BackgroundMusic", "LevelWin", "Coin", "Coin-2",
                             "ClockTick", "CustomerArrived", "PowerUpRefused"})
        EXPECT_TRUE(written.contains(name)) << name;
    EXPECT_EQ(ReadHeader(dir / "clips" / "BG.wav").sampleRate, 32000);
    EXPECT_FALSE(std::filesystem::exists(dir / "clips" / "prefs.sqlite")) << "no save is opened";
}

TEST(Executable, CaptureAudioWritesTheRunsMixAsLongAsTheRun) {
    const auto dir = testing_support::FreshTempDir("exe-capture");
    const auto mix = dir / "mix.wav";
    const auto result = RunBrimvale("--headless --seconds 3 --save-dir " + (dir / "save").string() +
                                    " --capture-audio " + mix.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const WavHeader header = ReadHeader(mix);
    ASSERT_TRUE(header.ok);
    EXPECT_EQ(header.channels, 2);
    EXPECT_EQ(header.sampleRate, 44100);
    // A stereo frame of 16-bit samples takes 4 bytes, so three seconds are 4 * 44100 * 3 = 529200
    // bytes. The tolerance of 0.05 s allows 8820 bytes either way.
    EXPECT_NEAR(static_cast<double>(header.dataBytes) / (4.0 * 44100.0), 3.0, 0.05)
        << "three seconds of stereo";
}

TEST(Executable, ASoundtrackTuneMissingFromTheAudioTableStopsTheGameBeforeTheSave) {
    const auto dir = testing_support::FreshTempDir("exe-tune");
    const auto content = dir / "content";
    std::filesystem::copy(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    const auto scene = content / "scenes" / "game.json";
    std::string text;
    {
        // The inner block closes the reader before the same file is opened again for writing.
        std::ifstream in(scene);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string tunes = R"("stageMusic": ["BG", "BGConservatory"])";
    // The edit relies on the scene's exact spacing. If that text changes, the test stops here
    // instead of calling replace with npos, which would throw.
    ASSERT_NE(text.find(tunes), std::string::npos);
    text.replace(text.find(tunes), tunes.size(), R"("stageMusic": ["BG", "BGDiner"])");
    std::ofstream(scene) << text;
    const auto result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save").string() +
                                    " --content " + content.string());
    EXPECT_EQ(result.exitCode, 2);
    // The path ends in the zero-based index of the bad entry: BG at 0 is still valid, BGDiner at 1
    // is not.
    EXPECT_NE(
        result.output.find("components/LevelSoundtrack/stageMusic/1: no tune 'BGDiner' in the audio table"),
        std::string::npos)
        << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "save")) << "the save is not touched";
}

}  // namespace

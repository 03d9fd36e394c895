// WAV files as the sound tools read them: the header, the samples, and a failure told.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/WavWriter.h"
#include "tests/common/ExecutableRun.h"

namespace engine {
namespace {

// Writes small WAV files with WavWriter, reads them back as raw bytes and checks header fields and
// samples at their fixed offsets. Bytes loads the whole file and Le picks a number out of it, so
// the checks use no WAV reader. The second test opens a path that cannot be written and follows
// the error through to Close.
std::vector<unsigned char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian number by starting at its last, highest byte: 0x2C 0x01 gives 0x01 << 8 |
// 0x2C = 300. The caller must keep at + bytes within the data.
std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<std::size_t>(i)];
    return value;
}

TEST(WavWriter, WritesSixteenBitPcmInPiecesWithTheSizesInTheHeader) {
    const auto file = testing_support::FreshTempDir("wav") / "two.wav";
    WavWriter wav(file, 22050, 2);
    ASSERT_TRUE(wav.Ok()) << wav.Error();
    const float first[] = {0.0f, 0.5f, -0.5f, 1.0f};
    const float second[] = {-1.0f, 2.0f};  // beyond full scale: clipped
    // The count is in frames, not floats: with two channels, 2 frames take all four values.
    wav.Write(first, 2);
    wav.Write(second, 1);
    ASSERT_TRUE(wav.Close()) << wav.Error();
    EXPECT_EQ(wav.FramesWritten(), 3u);

    const auto b = Bytes(file);
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file. The data is 3 frames * 2 channels *
    // 2 bytes = 12.
    EXPECT_EQ(Le(b, 4, 4), 36u + 12u);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le(b, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Le(b, 22, 2), 2u);
    EXPECT_EQ(Le(b, 24, 4), 22050u);
    EXPECT_EQ(Le(b, 28, 4), 22050u * 4u);
    EXPECT_EQ(Le(b, 34, 2), 16u);
    EXPECT_EQ(Le(b, 40, 4), 12u);
    // Full scale is 32767 both ways, so -1 gives -32767, and 0.5 gives 16383.5, rounded to 16384.
    const std::int16_t expected[] = {0, 16384, -16384, 32767, -32767, 32767};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<std::int16_t>(Le(b, 44 + 2 * i, 2)), expected[i]) << i;
}

TEST(WavWriter, AFileThatCannotBeWrittenIsToldNamingIt) {
    WavWriter wav("/nonexistent-folder/x.wav", 44100, 1);
    EXPECT_FALSE(wav.Ok());
    EXPECT_EQ(wav.Error(), "/nonexistent-folder/x.wav: cannot be opened for writing");
    const float sample = 0.1f;
    // Writing after a failed open must do no harm, and Close still reports the failure.
    wav.Write(&sample, 1);
    EXPECT_FALSE(wav.Close());
}

}  // namespace
}  // namespace engine

// The headless backend that listens: it mixes on the game's clock, frame for frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/CaptureAudioBackend.h"

namespace engine {
namespace {

TEST(CaptureAudioBackend, EachUpdateRendersItsTimeOfMixAndNoFrameIsLostToRounding) {
    std::vector<float> heard;
    // The callback receives a count of frames, not of floats. With two channels a frame is two
    // floats, hence the doubled range.
    CaptureAudioBackend backend(44100, 2, [&heard](const float* frames, std::size_t count) {
        heard.insert(heard.end(), frames, frames + 2 * count);
    });
    const auto later =
        std::make_shared<AudioClip>("later", 4410, 44100, 1, [] { return std::vector<float>(4410, 0.25f); });
    const VoiceId voice = backend.Play(later, 1.0f, 1.0f, false, 0.0);
    EXPECT_TRUE(later->IsRendered()) << "made when played: nobody waits on a frame here";
    // One step is 735 frames, but 1/60 has no exact float value. Dropping the fraction at each
    // step would lose frames over the sixty steps.
    for (int frame = 0; frame < 60; ++frame) backend.Update(1.0f / 60.0f);
    EXPECT_EQ(heard.size(), 2u * 44100u) << "sixty steps of 1/60 s are one second, to the frame";
    EXPECT_DOUBLE_EQ(backend.SecondsCaptured(), 1.0);
    EXPECT_FALSE(backend.IsPlaying(voice));
    // The value 0.25 is exact in binary, so the samples can be counted by equality: 4410 frames in
    // two channels.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 0.25f), 2 * 4410);
}

}  // namespace
}  // namespace engine

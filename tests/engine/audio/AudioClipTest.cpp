// The clip's bookkeeping: frames and length follow from samples, rate and channels.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

TEST(AudioClip, LengthCountsFramesNotSamples) {
    const AudioClip stereo("stereo", std::vector<float>(2 * 22050, 0.0f), 44100, 2);
    EXPECT_EQ(stereo.FrameCount(), 22050u);
    EXPECT_FLOAT_EQ(stereo.Length(), 0.5f);
    EXPECT_EQ(stereo.Name(), "stereo");
}

TEST(AudioClip, RejectsMalformedDataNamingTheClip) {
    struct Case {
        const char* what;
        std::size_t samples;
        int rate;
        int channels;
    };
    for (const Case& c : {Case{"zero rate", 4, 0, 1}, Case{"negative channels", 4, 44100, -1},
                          Case{"half a frame", 3, 44100, 2}}) {
        try {
            AudioClip clip("broken", std::vector<float>(c.samples, 0.0f), c.rate, c.channels);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("'broken'"), std::string::npos) << c.what;
        }
    }
}

}  // namespace
}  // namespace engine

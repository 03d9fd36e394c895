// The clip's bookkeeping: frames and length follow from samples, rate and channels.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

TEST(AudioClip, LengthCountsFramesNotSamples) {
    // Two channels share the 44100 samples, which makes 22050 frames, and 22050 / 44100 gives half
    // a second.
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
    // Each case breaks one rule; in the last, three samples cannot be split evenly between two
    // channels.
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

TEST(AudioClip, ALazyClipKnowsItsLengthAndRendersOnceOnFirstUse) {
    int renders = 0;
    // The frame count is given up front, so the length, 4 / 8000 = 0.0005 seconds, is known
    // without rendering. Four frames of two channels oblige the function to return eight samples.
    const AudioClip lazy("lazy", 4, 8000, 2, [&renders] {
        ++renders;
        return std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    });
    EXPECT_EQ(lazy.FrameCount(), 4u);
    EXPECT_DOUBLE_EQ(lazy.LengthPrecise(), 0.0005);
    EXPECT_FALSE(lazy.IsRendered());
    EXPECT_EQ(renders, 0);
    // The first call to Samples runs the function, and the next one reuses the result, so the
    // counter stays at one.
    EXPECT_FLOAT_EQ(lazy.Samples()[7], 0.8f);
    EXPECT_EQ(lazy.Samples().size(), 8u);
    EXPECT_TRUE(lazy.IsRendered());
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(AudioClip("eager", std::vector<float>(2, 0.0f), 8000).IsRendered());
}

TEST(AudioClip, ARenderOfTheWrongLengthIsAFaultNamingTheClip) {
    // Construction succeeds because the mismatch can only show once the function has run, so the
    // fault comes from Samples.
    const AudioClip wrong("wrong", 4, 8000, 1, [] { return std::vector<float>(3, 0.0f); });
    try {
        wrong.Samples();
        ADD_FAILURE() << "three samples were taken for four frames";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("'wrong'"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace engine

// An audio table entry: its synth parameters as content writes them, and the clip made once.
#include <gtest/gtest.h>

#include "engine/assets/Fields.h"
#include "engine/assets/ReadContext.h"
#include "src/services/GameAudio.h"

namespace GameAssets::Scripts {
namespace {

// Faults in the values are gathered in the context and do not stop the read, so the caller has to
// look at context.Errors() before relying on the entry.
GameAudio Read(const char* json, engine::ReadContext& context) {
    GameAudio entry;
    engine::ReadValue(engine::Json::parse(json), entry, context);
    return entry;
}

TEST(GameAudio, ReadsEverySynthParameter) {
    engine::ReadContext context;
    const GameAudio entry = Read(R"({"name": "Coin", "loop": true, "volume": 0.7, "synth": {
        "sampleRate": 22050, "seed": 9, "notes": [
            {"waveform": "Triangle", "start": 0.1, "frequency": 880, "endFrequency": 440, "duration": 0.3,
             "attack": 0.01, "decay": 0.02, "sustainLevel": 0.4, "release": 0.05, "volume": 0.6,
             "vibratoHz": 5, "vibratoDepth": 0.2},
            {"waveform": "Noise"}]}})",
                                 context);
    // The message is built on failure alone, so Errors()[0] is not touched when the list is empty.
    ASSERT_TRUE(context.Errors().empty())
        << context.Errors()[0].pointer << ": " << context.Errors()[0].message;
    EXPECT_EQ(entry.name, "Coin");
    EXPECT_TRUE(entry.loop);
    EXPECT_FLOAT_EQ(entry.volume, 0.7f);
    EXPECT_EQ(entry.synth.sampleRate, 22050);
    EXPECT_EQ(entry.synth.seed, 9u);
    ASSERT_EQ(entry.synth.notes.size(), 2u);
    const engine::ToneSpec& tone = entry.synth.notes[0];
    EXPECT_EQ(tone.waveform, engine::Waveform::Triangle);
    const float values[] = {tone.start,  tone.frequency, tone.endFrequency, tone.duration,
                            tone.attack, tone.decay,     tone.sustainLevel, tone.release,
                            tone.volume, tone.vibratoHz, tone.vibratoDepth};
    // Same order as values above; the index in the message tells which parameter differs, 5 being
    // decay, for example.
    const float expected[] = {0.1f, 880.0f, 440.0f, 0.3f, 0.01f, 0.02f, 0.4f, 0.05f, 0.6f, 5.0f, 0.2f};
    for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_FLOAT_EQ(values[i], expected[i]) << i;
    // A default-built spec shows what the second note, which gives just a waveform, must come out
    // with.
    const engine::ToneSpec defaults;
    EXPECT_EQ(entry.synth.notes[1].waveform, engine::Waveform::Noise);
    EXPECT_EQ(entry.synth.notes[1].duration, defaults.duration)
        << "fields left out keep the synth's defaults";
}

TEST(GameAudio, AnUnknownWaveformIsAFault) {
    engine::ReadContext context;
    Read(R"({"synth": {"notes": [{"waveform": "Organ"}]}})", context);
    ASSERT_EQ(context.Errors().size(), 1u);
    // The pointer leads through the array index to the faulty field: notes/0 is the first note.
    EXPECT_EQ(context.Errors()[0].pointer, "/synth/notes/0/waveform");
}

TEST(GameAudio, TheClipIsMadeOnceAndSharedByLaterCopies) {
    GameAudio entry;
    entry.name = "Ding";
    entry.synth.notes = {engine::ToneSpec{}};
    const engine::AudioClipPtr& clip = entry.Clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Ding");
    EXPECT_NEAR(clip->Length(), engine::ToneSpec{}.duration, 1e-3f);
    EXPECT_EQ(entry.Clip().get(), clip.get());
    // Copied after the clip exists, so both entries hold the same AudioClip. The comparison is of
    // addresses, and equal samples in a second clip would not pass.
    const GameAudio copy = entry;
    EXPECT_EQ(copy.Clip().get(), clip.get());
}

TEST(GameAudio, AnEntryThatCannotBeSynthesisedThrowsWithItsName) {
    GameAudio entry;
    // The entry has a name but no notes, so there is nothing to synthesise.
    entry.name = "Silence";
    // The inner try looks for the entry's name in the message and then rethrows, because
    // EXPECT_THROW can check the type but not the text. Without the rethrow it would report that
    // nothing was thrown.
    EXPECT_THROW(
        {
            try {
                entry.Clip();
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find("Silence"), std::string::npos) << e.what();
                throw;
            }
        },
        std::invalid_argument);
}

}  // namespace
}  // namespace GameAssets::Scripts

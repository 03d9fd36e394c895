// The audio table's faults: loading reports each with its file and the pointer of the field
// at fault (the game's own table is measured in SoundContentTest).
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "src/services/MusicPlayer.h"
#include "src/services/ServicesTypes.h"
#include "tests/src/services/AudioTestWorld.h"

namespace GameAssets::Scripts {
namespace {

// Each case puts one faulty entry behind a good "UIClick", so the expected pointers all begin at
// index 1. Apart from its fault an entry must load cleanly, as a second error would fail the case;
// a note written as {} is valid and takes its defaults.
TEST(MusicPlayer, ABrokenEntryIsReportedWithItsFileAndPointer) {
    using Brimvale::testing_audio::AudioTable;
    using Brimvale::testing_audio::Entry;
    // Pointers count from 0, so a bad frequency in the second note ends in notes/1/frequency. A
    // repeated name is blamed on the later entry. Bars in messages count from 1: "C4:1 D4:1 |
    // E4:4" has 1 + 1 = 2 beats before the first bar line, hence "bar 1 holds 2 beats, not 4".
    const struct {
        std::string entry;
        std::string pointer;
        std::string message;
    } cases[] = {
        {R"({"name": "Coin", "synth": {"notes": [{"duration": 0.2}, {"frequency": 0}]}})",
         "/fields/soundList/1/synth/notes/1/frequency", "must be above 0 Hz and at most 22050 Hz"},
        {R"({"name": "Coin", "synth": {"notes": []}})", "/fields/soundList/1/synth/notes",
         "a sound needs at least one note"},
        {R"({"name": "Coin", "volume": 1.5, "synth": {"notes": [{}]}})", "/fields/soundList/1/volume",
         "must be within 0..1"},
        {R"({"synth": {"notes": [{}]}})", "/fields/soundList/1/name", "a sound needs a name"},
        {Entry("UIClick", 0.1f), "/fields/soundList/1/name", "'UIClick' is taken by entry 0"},
        {R"({"name": "Coin", "synth": {"notes": [{}]}, "variants": [{"notes": [{"volume": 2}]}]})",
         "/fields/soundList/1/variants/0/notes/0/volume", "must be within 0..1"},
        {R"({"name": "Coin", "pitchVariation": 0.5, "synth": {"notes": [{}]}})",
         "/fields/soundList/1/pitchVariation", "must be from 0 to 0.25, got 0.5"},
        {R"({"name": "BG", "synth": {"notes": [{}]}, "tune": {"instruments": [{"name": "keys", "layers": [{}]}],
             "phrases": [{"name": "p", "notes": "C4:4"}],
             "sections": [{"name": "A", "bars": 1, "parts": [{"instrument": "keys", "phrases": ["p"]}]}],
             "form": ["A"]}})",
         "/fields/soundList/1/synth", "an entry is made from a tune or from a synth, not both"},
        {R"({"name": "BG", "tune": {"instruments": [{"name": "keys", "layers": [{}]}],
             "phrases": [{"name": "p", "notes": "C4:1 D4:1 | E4:4"}],
             "sections": [{"name": "A", "bars": 2, "parts": [{"instrument": "keys", "phrases": ["p"]}]}],
             "form": ["A"]}})",
         "/fields/soundList/1/tune/phrases/0/notes", "bar 1 holds 2 beats, not 4"},
        {R"({"name": "BG", "tune": {"instruments": [{"name": "keys", "layers": [{"cutoff": 5}]}],
             "phrases": [{"name": "p", "notes": "C4:4"}],
             "sections": [{"name": "A", "bars": 1, "parts": [{"instrument": "keys", "phrases": ["p"]}]}],
             "form": ["A"]}})",
         "/fields/soundList/1/tune/instruments/0/layers/0/cutoff", "must be 0 (open) or within 20..44100 Hz"},
    };
    for (const auto& c : cases) {
        // Every case loads the same file name and asset id, so each one gets a database of its
        // own.
        engine::AssetDatabase db;
        // The types have to be registered before Load, which looks up "MusicPlayer" by name.
        Brimvale::RegisterServicesTypes(db);
        const engine::LoadReport report =
            db.Load({{"audio.json", AudioTable({Entry("UIClick", 0.1f), c.entry})}});
        // An assert, since errors[0] is read below; a failure ends the test and leaves the later
        // cases unrun. The entry is printed because nothing else tells which case failed.
        ASSERT_EQ(report.errors.size(), 1u) << c.entry << "\n" << ::testing::PrintToString(report.Lines());
        EXPECT_EQ(report.errors[0].file, "audio.json");
        EXPECT_EQ(report.errors[0].pointer, c.pointer);
        // Messages are compared in full, so rewording one in the loader means changing it here
        // too.
        EXPECT_EQ(report.errors[0].message, c.message);
    }
}

}  // namespace
}  // namespace GameAssets::Scripts

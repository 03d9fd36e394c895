// The audio table: the game's own table from content (every sound the game plays is there
// and renders), and the faults loading reports for a broken entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "src/services/MusicPlayer.h"
#include "src/services/ServicesTypes.h"
#include "tests/src/services/AudioTestWorld.h"

namespace GameAssets::Scripts {
namespace {

const GameAudio* Find(const MusicPlayer& table, std::string_view name) {
    const auto it = std::find_if(table.soundList.begin(), table.soundList.end(),
                                 [name](const GameAudio& entry) { return entry.name == name; });
    return it == table.soundList.end() ? nullptr : &*it;
}

TEST(MusicPlayerContent, HasEverySoundTheGamePlaysAndEachOneRenders) {
    engine::AssetDatabase db;
    Brimvale::RegisterServicesTypes(db);
    const engine::LoadReport report = db.LoadDirectory(BRIMVALE_SOURCE_DIR "/content/audio");
    ASSERT_TRUE(report.Ok()) << ::testing::PrintToString(report.Lines());
    engine::Resources::Binding binding(db);
    const MusicPlayer* table = MusicPlayer::Instance();
    ASSERT_NE(table, nullptr);

    const struct {
        const char* name;
        bool music;
    } sounds[] = {{"BackgroundMusic", true}, {"BG", true},           {"LevelStart", false},
                  {"LevelWin", false},       {"LevelLose", false},   {"Coin", false},
                  {"UIClick", false},        {"ItemOnPlate", false}, {"ItemCreated", false},
                  {"PowerUpMerged", false},  {"FoodBurnt", false},   {"FoodThrownAway", false}};
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        const GameAudio* entry = Find(*table, sound.name);
        ASSERT_NE(entry, nullptr);
        const engine::AudioClipPtr& clip = entry->Clip();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), sound.name);
        EXPECT_EQ(entry->loop, sound.music) << "music loops, effects do not";
        if (sound.music) {
            EXPECT_GE(clip->Length(), 8.0f);
            EXPECT_LE(clip->Length(), 16.0f);
            EXPECT_GE(entry->volume, 0.3f);
            EXPECT_LE(entry->volume, 0.5f);
        } else {
            EXPECT_LE(clip->Length(), 1.5f) << "effects are short";
            EXPECT_GE(entry->volume, 0.6f);
            EXPECT_LE(entry->volume, 0.9f);
        }
        const auto loudest = std::max_element(clip->Samples().begin(), clip->Samples().end(),
                                              [](float a, float b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*loudest), 0.05f) << "audible";
    }
    EXPECT_EQ(table->soundList.size(), std::size(sounds)) << "nothing in the table that the game never plays";
    EXPECT_NE(Find(*table, "BackgroundMusic")->Clip()->Samples(), Find(*table, "BG")->Clip()->Samples())
        << "the level has its own tune";
}

// The clips the game hands out are made when first heard, not at start-up: every one of them
// is, sample for sample, the clip its synth parameters make at once.
TEST(MusicPlayerContent, EveryClipIsMadeWhenHeardAndSoundsAsItsParametersDescribe) {
    engine::AssetDatabase db;
    Brimvale::RegisterServicesTypes(db);
    ASSERT_TRUE(db.LoadDirectory(BRIMVALE_SOURCE_DIR "/content/audio").Ok());
    engine::Resources::Binding binding(db);
    const MusicPlayer* table = MusicPlayer::Instance();
    ASSERT_NE(table, nullptr);
    for (const GameAudio& entry : table->soundList) {
        SCOPED_TRACE(entry.name);
        const engine::AudioClipPtr& clip = entry.Clip();
        const auto fresh = engine::Synthesize(entry.synth, entry.name);
        EXPECT_FALSE(clip->IsRendered()) << "nothing has listened yet";
        EXPECT_EQ(clip->FrameCount(), fresh->FrameCount());
        EXPECT_EQ(clip->SampleRate(), fresh->SampleRate());
        EXPECT_EQ(clip->Channels(), fresh->Channels());
        EXPECT_EQ(clip->Samples(), fresh->Samples());
    }
}

TEST(MusicPlayerContent, ABrokenEntryIsReportedWithItsFileAndPointer) {
    using Brimvale::testing_audio::AudioTable;
    using Brimvale::testing_audio::Entry;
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
    };
    for (const auto& c : cases) {
        engine::AssetDatabase db;
        Brimvale::RegisterServicesTypes(db);
        const engine::LoadReport report =
            db.Load({{"audio.json", AudioTable({Entry("UIClick", 0.1f), c.entry})}});
        ASSERT_EQ(report.errors.size(), 1u) << c.entry << "\n" << ::testing::PrintToString(report.Lines());
        EXPECT_EQ(report.errors[0].file, "audio.json");
        EXPECT_EQ(report.errors[0].pointer, c.pointer);
        EXPECT_EQ(report.errors[0].message, c.message);
    }
}

}  // namespace
}  // namespace GameAssets::Scripts

// The game's own audio table, measured as a player hears it: every sound the game plays is
// there and renders as its parameters describe, and every take of every sound keeps to the
// limits the README writes down — nothing near full scale, music around -20 LUFS and long
// enough not to loop every few seconds, effects 6–10 LU above it, little a phone's speaker
// cannot play, and nothing sitting on the order-ready sound's band as loud as it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "src/services/MusicPlayer.h"
#include "src/services/ServicesTypes.h"
#include "tests/common/Loudness.h"

namespace GameAssets::Scripts {
namespace {

using testing_support::Sound;

// The limits (README, "Sound"): as the mix receives each sound, at its table volume.
constexpr double kCeilingDbfs = -1.0;
// Music a dB under -20, so that the effects above it leave the limiter little to do.
constexpr double kMusicLufs = -21.0, kMusicLufsTolerance = 1.5;
constexpr double kEffectLufsLow = -15.5, kEffectLufsHigh = -10.5;  // -15..-11, half an LU for the meter
constexpr double kClickSeconds = 0.2;  // shorter than this is heard by its peak, not its loudness
constexpr double kClickPeakLow = -10.0, kClickPeakHigh = -4.0;
constexpr double kMinTuneSeconds = 90.0;
constexpr double kPhoneHz = 300.0;
constexpr double kEffectLowShare = 0.10, kMusicLowShare = 0.20;

enum class Kind { Music, Stinger, Effect };
struct Expected {
    const char* name;
    Kind kind;
};
// Every sound the game plays; nothing else may be in the table.
constexpr Expected kSounds[] = {
    {"BackgroundMusic", Kind::Music}, {"BG", Kind::Music},
    {"BGConservatory", Kind::Music},  {"LevelStart", Kind::Effect},
    {"LevelWin", Kind::Stinger},      {"LevelLose", Kind::Stinger},
    {"Coin", Kind::Effect},           {"UIClick", Kind::Effect},
    {"ItemOnPlate", Kind::Effect},    {"ItemCreated", Kind::Effect},
    {"PowerUpMerged", Kind::Effect},  {"CustomerArrived", Kind::Effect},
    {"OrderShown", Kind::Effect},     {"PatienceLow", Kind::Effect},
    {"CustomerAngry", Kind::Effect},  {"TipDropped", Kind::Effect},
    {"ComboStep", Kind::Effect},      {"ClockTick", Kind::Effect},
    {"PowerUpBought", Kind::Effect},  {"PowerUpRefused", Kind::Effect},
};

class SoundContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _db = std::make_unique<engine::AssetDatabase>();
        Brimvale::RegisterServicesTypes(*_db);
        const engine::LoadReport report = _db->LoadDirectory(BRIMVALE_SOURCE_DIR "/content/audio");
        ASSERT_TRUE(report.Ok()) << ::testing::PrintToString(report.Lines());
    }
    static void TearDownTestSuite() { _db.reset(); }
    void SetUp() override {
        _binding = std::make_unique<engine::Resources::Binding>(*_db);
        table = MusicPlayer::Instance();
        ASSERT_NE(table, nullptr);
    }

    const GameAudio* Find(std::string_view name) const {
        const auto it = std::find_if(table->soundList.begin(), table->soundList.end(),
                                     [name](const GameAudio& entry) { return entry.name == name; });
        return it == table->soundList.end() ? nullptr : &*it;
    }
    // A take as the mix receives it: at the entry's volume.
    static Sound Heard(const GameAudio& entry, std::size_t take) {
        const engine::AudioClip& clip = *entry.Clip(take);
        Sound sound{clip.Samples(), clip.SampleRate(), clip.Channels()};
        for (float& s : sound.samples) s *= entry.volume;
        return sound;
    }

    const MusicPlayer* table = nullptr;

private:
    static inline std::unique_ptr<engine::AssetDatabase> _db;
    std::unique_ptr<engine::Resources::Binding> _binding;
};

TEST_F(SoundContent, HasEverySoundTheGamePlaysAndNothingElse) {
    for (const Expected& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const GameAudio* entry = Find(sound.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Clip()->Name(), sound.name);
        EXPECT_EQ(entry->loop, sound.kind == Kind::Music) << "tunes loop, nothing else does";
        EXPECT_EQ(entry->ducking < 1.0f, sound.kind == Kind::Stinger)
            << "the stingers, and only they, duck the rest";
        if (sound.kind == Kind::Music) {
            EXPECT_TRUE(entry->HasTune());
            EXPECT_GE(entry->Clip()->Length(), kMinTuneSeconds)
                << "a tune plays a minute and a half before it repeats";
        } else {
            EXPECT_LE(entry->Clip()->Length(), sound.kind == Kind::Stinger ? 4.0f : 1.5f);
        }
    }
    EXPECT_EQ(table->soundList.size(), std::size(kSounds))
        << "nothing in the table that the game never plays";
}

// The clips the game hands out are made when first heard, not at start-up: every one of
// them is the clip its parameters make at once (sample for sample for the effects; a tune,
// minutes of samples, by its length and rate, the synth's tests holding the rest).
TEST_F(SoundContent, EveryTakeIsMadeWhenHeardAndSoundsAsItsParametersDescribe) {
    for (const GameAudio& entry : table->soundList)
        for (std::size_t take = 0; take < entry.Takes(); ++take) {
            SCOPED_TRACE(GameAudio::TakeName(entry.name, take));
            const engine::AudioClipPtr& clip = entry.Clip(take);
            EXPECT_FALSE(clip->IsRendered()) << "nothing has listened yet";
            if (entry.HasTune()) {
                const engine::SoundSpec notes = engine::Arrange(entry.tune);
                EXPECT_EQ(clip->SampleRate(), notes.sampleRate);
                if (entry.tune.loop) {
                    EXPECT_NEAR(clip->LengthPrecise(), engine::ScoreLength(entry.tune), 1e-3);
                }
                continue;
            }
            const auto fresh =
                engine::Synthesize(take > 0 ? entry.variants[take - 1] : entry.synth, clip->Name());
            EXPECT_EQ(clip->FrameCount(), fresh->FrameCount());
            EXPECT_EQ(clip->SampleRate(), fresh->SampleRate());
            EXPECT_EQ(clip->Samples(), fresh->Samples());
        }
}

// One test for every limit: ctest runs each test in a process of its own, and minutes of
// music are worth making once.
TEST_F(SoundContent, EveryTakeKeepsToTheLimitsAndNothingMasksTheOrderReadySound) {
    for (const Expected& expected : kSounds) {
        const GameAudio& entry = *Find(expected.name);
        for (std::size_t take = 0; take < entry.Takes(); ++take) {
            SCOPED_TRACE(GameAudio::TakeName(entry.name, take));
            const Sound sound = Heard(entry, take);
            const double seconds = static_cast<double>(sound.Frames()) / sound.sampleRate;
            EXPECT_LE(testing_support::PeakDbfs(sound), kCeilingDbfs);
            if (expected.kind == Kind::Music) {
                EXPECT_NEAR(testing_support::IntegratedLoudness(sound), kMusicLufs, kMusicLufsTolerance);
                EXPECT_LE(testing_support::ShareBelow(sound, kPhoneHz), kMusicLowShare);
                continue;
            }
            if (seconds < kClickSeconds) {
                EXPECT_GE(testing_support::PeakDbfs(sound), kClickPeakLow);
                EXPECT_LE(testing_support::PeakDbfs(sound), kClickPeakHigh);
            } else {
                EXPECT_GE(testing_support::MomentaryMaxLoudness(sound), kEffectLufsLow);
                EXPECT_LE(testing_support::MomentaryMaxLoudness(sound), kEffectLufsHigh);
            }
            EXPECT_LE(testing_support::ShareBelow(sound, kPhoneHz), kEffectLowShare);
        }
    }

    // The order-ready sound (ItemCreated) asks for a tap: no other sound of play brings as
    // much into its band, so whatever plays with it, it is heard. (The board's sounds and
    // the stingers never play with it.)
    constexpr double kFrom = 650.0, kTo = 1150.0, kMarginDb = 3.0;
    const double ready = testing_support::BandLevel(Heard(*Find("ItemCreated"), 0), kFrom, kTo);
    for (const char* name :
         {"Coin", "ItemOnPlate", "CustomerArrived", "OrderShown", "PatienceLow", "CustomerAngry",
          "TipDropped", "ComboStep", "ClockTick", "UIClick", "BG", "BGConservatory"}) {
        const GameAudio& entry = *Find(name);
        for (std::size_t take = 0; take < entry.Takes(); ++take) {
            SCOPED_TRACE(GameAudio::TakeName(entry.name, take) + " against the order-ready sound");
            EXPECT_LE(testing_support::BandLevel(Heard(entry, take), kFrom, kTo), ready - kMarginDb);
        }
    }
}

}  // namespace
}  // namespace GameAssets::Scripts

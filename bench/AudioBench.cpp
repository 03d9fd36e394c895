// What the game's sound costs a phone: making each tune of the audio table (once, on the
// mixer's worker, as the game starts) and mixing one sound card buffer with N voices
// through the limiter (on the sound card's thread, every 23 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Score.h"
#include "src/services/MusicPlayer.h"
#include "src/services/ServicesTypes.h"

namespace {

const GameAssets::Scripts::MusicPlayer& Table() {
    static const auto db = [] {
        auto loaded = std::make_unique<engine::AssetDatabase>();
        Brimvale::RegisterServicesTypes(*loaded);
        loaded->LoadDirectory(BRIMVALE_SOURCE_DIR "/content/audio");
        return loaded;
    }();
    return *db->FindAll<GameAssets::Scripts::MusicPlayer>().front();
}

// Arg: the index of a tune in the audio table.
void BM_SynthesizeTune(benchmark::State& state) {
    std::vector<const GameAssets::Scripts::GameAudio*> tunes;
    for (const auto& entry : Table().soundList)
        if (entry.loop && entry.HasTune()) tunes.push_back(&entry);
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= tunes.size()) {
        state.SkipWithError("no such tune");
        return;
    }
    const engine::SoundSpec notes = engine::Arrange(tunes[index]->tune);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto clip = engine::Synthesize(notes, tunes[index]->name);
        seconds = clip->LengthPrecise();
        benchmark::DoNotOptimize(clip->Samples().data());
    }
    state.SetLabel(tunes[index]->name);
    state.counters["tune_s"] = seconds;
    state.counters["notes"] = static_cast<double>(notes.notes.size());
}
BENCHMARK(BM_SynthesizeTune)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Arg: voices playing at once, each at a pitch of its own (resampled), into stereo.
void BM_MixBuffer(benchmark::State& state) {
    constexpr int kRate = 44100;
    constexpr std::size_t kFrames = 1024;
    std::vector<float> tone(kRate);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.2f * static_cast<float>(
                             std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / kRate));
    const auto clip = std::make_shared<engine::AudioClip>("tone", std::move(tone), kRate);
    engine::Mixer mixer(kRate, 2);
    for (int v = 0; v < state.range(0); ++v)
        mixer.Play(clip, 0.5f, 1.0f + 0.01f * static_cast<float>(v), true, 0.0);
    std::vector<float> out(kFrames * 2);
    for (auto _ : state) {
        mixer.Render(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(kFrames) / kRate * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

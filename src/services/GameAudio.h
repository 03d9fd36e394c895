#pragma once
// GameAudio: one entry of the audio table (MusicPlayer) — a sound's name, the synth
// parameters it is made from, whether it loops and how loud it plays. No sound ships as a
// file: the clip is made from `synth` the first time it is asked for and kept, so a sound is
// made once per run and every copy of the entry taken after that shares it. Its samples are
// rendered only when something listens (the window's mixer), never in a headless run.
//
// This header also gives the engine's synth parameters their content form, since the audio
// table is the one place that reads them:
//   "synth": {"sampleRate": 44100, "seed": 1, "notes": [
//       {"waveform": "Triangle", "start": 0.0, "frequency": 523.25, "endFrequency": 0,
//        "duration": 0.3, "attack": 0.005, "decay": 0.05, "sustainLevel": 0.7,
//        "release": 0.05, "volume": 0.5, "vibratoHz": 0, "vibratoDepth": 0}]}
// Fields a note leaves out keep the synth's defaults. Needs engine/audio/Synth.h and
// engine/assets/Fields.h.

#include <array>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace engine {

// Waveforms by the names the synth itself spells them with.
inline std::array<EnumName<Waveform>, 5> EnumNames(Waveform) {
    return {{{Waveform::Sine, ToString(Waveform::Sine)},
             {Waveform::Square, ToString(Waveform::Square)},
             {Waveform::Triangle, ToString(Waveform::Triangle)},
             {Waveform::Saw, ToString(Waveform::Saw)},
             {Waveform::Noise, ToString(Waveform::Noise)}}};
}

template <>
struct Description<ToneSpec> {
    static void Describe(Fields<ToneSpec>& f) {
        f("waveform", &ToneSpec::waveform);
        f("start", &ToneSpec::start);
        f("frequency", &ToneSpec::frequency);
        f("endFrequency", &ToneSpec::endFrequency);
        f("duration", &ToneSpec::duration);
        f("attack", &ToneSpec::attack);
        f("decay", &ToneSpec::decay);
        f("sustainLevel", &ToneSpec::sustainLevel);
        f("release", &ToneSpec::release);
        f("volume", &ToneSpec::volume);
        f("vibratoHz", &ToneSpec::vibratoHz);
        f("vibratoDepth", &ToneSpec::vibratoDepth);
    }
};

template <>
struct Description<SoundSpec> {
    static void Describe(Fields<SoundSpec>& f) {
        f("notes", &SoundSpec::notes);
        f("sampleRate", &SoundSpec::sampleRate);
        f("seed", &SoundSpec::seed);
    }
};

}  // namespace engine

namespace GameAssets::Scripts {

struct GameAudio {
    std::string name;  // the key sounds are played by
    engine::SoundSpec synth;
    bool loop = false;
    float volume = 1.0f;

    // The clip made from `synth`, named after the entry. Throws std::invalid_argument when
    // `synth` cannot be synthesised; content never gets that far, as MusicPlayer::Validate
    // reports such an entry at load.
    const engine::AudioClipPtr& Clip() const;

    static void Describe(engine::Fields<GameAudio>& f) {
        f("name", &GameAudio::name);
        f("synth", &GameAudio::synth);
        f("loop", &GameAudio::loop);
        f("volume", &GameAudio::volume);
    }

private:
    // Derived from `synth`, not authored: a cache, filled on the first Clip().
    mutable engine::AudioClipPtr _clip;
};

}  // namespace GameAssets::Scripts

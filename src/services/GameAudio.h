#pragma once
// GameAudio: one entry of the audio table (MusicPlayer) — a sound's name, the synth
// parameters it is made from, whether it loops and how loud it plays. No sound ships as a
// file: the clip is made from `synth` the first time it is asked for and kept, so a sound is
// made once per run and every copy of the entry taken after that shares it. Its samples are
// rendered only when something listens (the window's mixer), never in a headless run.
//
// GameAudio.cpp also gives the engine's synth parameters their content form, since the audio
// table is the one place that reads them:
//   "synth": {"sampleRate": 44100, "seed": 1, "notes": [
//       {"waveform": "Triangle", "start": 0.0, "frequency": 523.25, "endFrequency": 0,
//        "duration": 0.3, "attack": 0.005, "decay": 0.05, "sustainLevel": 0.7,
//        "release": 0.05, "volume": 0.5, "vibratoHz": 0, "vibratoDepth": 0}]}
// Fields a note leaves out keep the synth's defaults. Needs engine/audio/Synth.h.

#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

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

    static void Describe(engine::Fields<GameAudio>& f);

private:
    // Derived from `synth`, not authored: a cache, filled on the first Clip().
    mutable engine::AudioClipPtr _clip;
};

}  // namespace GameAssets::Scripts

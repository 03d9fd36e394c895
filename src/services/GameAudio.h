#pragma once
// GameAudio: one entry of the audio table (MusicPlayer) — a sound's name, what it is made
// from, whether it loops, how loud it plays and how it varies. No sound ships as a file:
// the clip is made the first time it is asked for and kept, so a sound is made once per run
// and every copy of the entry taken after that shares it. Its samples are rendered only when
// something listens (the window's mixer, a capture), never in a plain headless run.
//
// A sound is made from `synth`, the engine's notes, or — for music — from `tune`, a score
// (engine/audio/Score.h) of instruments, phrases, sections and form; an entry has one of the
// two. `variants` are further takes of an effect (a second coin, a third), each a synth of
// its own; a play picks one of the takes and nudges its pitch by up to `pitchVariation`, so
// a sound heard every few seconds is never twice the same. `ducking` below 1 turns every
// other sound down to that share while this one plays (the win and loss stingers).
//
// GameAudio.cpp also gives the engine's synth and score parameters their content form,
// since the audio table is the one place that reads them:
//   "synth": {"sampleRate": 44100, "seed": 1, "loopLength": 0, "notes": [
//       {"waveform": "Triangle", "start": 0.0, "frequency": 523.25, "endFrequency": 0,
//        "duration": 0.3, "attack": 0.005, "decay": 0.05, "sustainLevel": 0.7,
//        "release": 0.05, "volume": 0.5, "vibratoHz": 0, "vibratoDepth": 0,
//        "cutoff": 0, "endCutoff": 0}]}
//   "tune": {"bpm": 100, "beatsPerBar": 4, "swing": 0.5, "humanizeTime": 0,
//       "humanizeVolume": 0, "loop": true, "sampleRate": 44100, "seed": 1,
//       "instruments": [{"name": "bass", "legato": 0.9, "layers": [{<a note's fields>, "ratio": 1}]}],
//       "phrases": [{"name": "walk", "notes": "C3:1 E3:1 G3:1 A3:1"}],
//       "sections": [{"name": "A", "bars": 1, "parts": [{"instrument": "bass", "phrases": ["walk"]}]}],
//       "form": ["A", "A"]}
// Fields a note leaves out keep the synth's defaults. Needs engine/audio/Synth.h and Score.h.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synth.h"

namespace GameAssets::Scripts {

struct GameAudio {
    static constexpr float kMaxPitchVariation = 0.25f;

    std::string name;  // the key sounds are played by
    engine::SoundSpec synth;
    engine::ScoreSpec tune;
    std::vector<engine::SoundSpec> variants;
    bool loop = false;
    float volume = 1.0f;
    float pitchVariation = 0.0f;  // a play's pitch within 1 ± this
    float ducking = 1.0f;         // what every other sound is turned down to while it plays

    // Whether the entry is written as a score rather than as notes.
    bool HasTune() const;
    // The takes a play chooses from: the main sound and its variants.
    std::size_t Takes() const { return 1 + variants.size(); }
    // The clip of a take (0 is the main sound), named after the entry ("Coin", then "Coin-2",
    // "Coin-3" for the variants). Throws std::invalid_argument when the take cannot be made;
    // content never gets that far, as MusicPlayer::Validate reports such an entry at load.
    const engine::AudioClipPtr& Clip(std::size_t take = 0) const;
    static std::string TakeName(const std::string& name, std::size_t take);

    static void Describe(engine::Fields<GameAudio>& f);

private:
    // Derived from the synth, tune and variants, not authored: filled on first use.
    mutable std::vector<engine::AudioClipPtr> _clips;
};

}  // namespace GameAssets::Scripts

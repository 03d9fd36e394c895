/*
 * Describes how audio entries and their nested synth parameters are read from content, and turns
 * an entry's parameters into a clip on demand. The descriptions nest: GameAudio holds a SoundSpec,
 * whose notes are ToneSpecs, whose waveform is read through EnumNames.
 */
#include "src/services/GameAudio.h"

#include <array>

#include "engine/assets/Fields.h"

namespace engine {

// Waveforms by the names the synth itself spells them with.
static std::array<EnumName<Waveform>, 5> EnumNames(Waveform) {
    // The parameter has no name because only its type matters: it selects this overload for
    // Waveform. A new waveform needs a row here and a larger array size.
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

const engine::AudioClipPtr& GameAudio::Clip() const {
    // The clip is not rebuilt if synth or name changes after the first call. If synthesis throws,
    // the cache stays empty and the next call tries again.
    if (!_clip) _clip = engine::SynthesizeLazily(synth, name);
    return _clip;
}

void GameAudio::Describe(engine::Fields<GameAudio>& f) {
    f("name", &GameAudio::name);
    f("synth", &GameAudio::synth);
    f("loop", &GameAudio::loop);
    f("volume", &GameAudio::volume);
}

}  // namespace GameAssets::Scripts

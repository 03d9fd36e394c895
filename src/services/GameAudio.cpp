/*
 * Maps the engine's synth and score structures to named content fields, then turns a filled audio
 * entry into clips. The Description specialisations are the reading half, reached through the
 * synth, tune and variants fields of GameAudio::Describe. Clip is the making half: it picks the
 * source for a take, builds the clip on first request and keeps it in the entry's cache.
 */
#include "src/services/GameAudio.h"

#include <array>
#include <stdexcept>

#include "engine/assets/Fields.h"

namespace engine {

// Waveforms by the names the synth itself spells them with.
static std::array<EnumName<Waveform>, 5> EnumNames(Waveform) {
    // The outer braces are for std::array, the next for the array inside it, and the innermost for
    // each pair.
    return {{{Waveform::Sine, ToString(Waveform::Sine)},
             {Waveform::Square, ToString(Waveform::Square)},
             {Waveform::Triangle, ToString(Waveform::Triangle)},
             {Waveform::Saw, ToString(Waveform::Saw)},
             {Waveform::Noise, ToString(Waveform::Noise)}}};
}

// A note's fields, for a note and for an instrument's layer alike.
template <class Self>
static void DescribeTone(Fields<Self>& f) {
    // These pointers name ToneSpec members but also serve Fields<InstrumentLayer>, since a pointer
    // to a base class's member converts to one of the derived class.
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
    f("cutoff", &ToneSpec::cutoff);
    f("endCutoff", &ToneSpec::endCutoff);
}

// A specialisation must be declared before the first use that would instantiate it, so these stay
// above GameAudio::Describe.
template <>
struct Description<ToneSpec> {
    static void Describe(Fields<ToneSpec>& f) { DescribeTone(f); }
};

template <>
struct Description<SoundSpec> {
    static void Describe(Fields<SoundSpec>& f) {
        f("notes", &SoundSpec::notes);
        f("sampleRate", &SoundSpec::sampleRate);
        f("seed", &SoundSpec::seed);
        f("loopLength", &SoundSpec::loopLength);
    }
};

template <>
struct Description<InstrumentLayer> {
    static void Describe(Fields<InstrumentLayer>& f) {
        // The tone fields lie flat beside "ratio" in a layer, not in a nested object.
        DescribeTone(f);
        f("ratio", &InstrumentLayer::ratio);
    }
};

template <>
struct Description<Instrument> {
    static void Describe(Fields<Instrument>& f) {
        f("name", &Instrument::name);
        f("layers", &Instrument::layers);
        f("legato", &Instrument::legato);
    }
};

template <>
struct Description<ScorePhrase> {
    static void Describe(Fields<ScorePhrase>& f) {
        f("name", &ScorePhrase::name);
        f("notes", &ScorePhrase::notes);
    }
};

template <>
struct Description<ScorePart> {
    static void Describe(Fields<ScorePart>& f) {
        f("instrument", &ScorePart::instrument);
        f("phrases", &ScorePart::phrases);
    }
};

template <>
struct Description<ScoreSection> {
    static void Describe(Fields<ScoreSection>& f) {
        f("name", &ScoreSection::name);
        f("bars", &ScoreSection::bars);
        f("parts", &ScoreSection::parts);
    }
};

template <>
struct Description<ScoreSpec> {
    static void Describe(Fields<ScoreSpec>& f) {
        f("bpm", &ScoreSpec::bpm);
        f("beatsPerBar", &ScoreSpec::beatsPerBar);
        f("swing", &ScoreSpec::swing);
        f("humanizeTime", &ScoreSpec::humanizeTime);
        f("humanizeVolume", &ScoreSpec::humanizeVolume);
        f("loop", &ScoreSpec::loop);
        f("sampleRate", &ScoreSpec::sampleRate);
        f("seed", &ScoreSpec::seed);
        f("instruments", &ScoreSpec::instruments);
        f("phrases", &ScoreSpec::phrases);
        f("sections", &ScoreSpec::sections);
        f("form", &ScoreSpec::form);
    }
};

}  // namespace engine

namespace GameAssets::Scripts {

// One non-empty list is enough: a score with only phrases still counts as a tune and is not passed
// over for synth. Tempo, swing and the other plain settings do not count.
bool GameAudio::HasTune() const {
    return !tune.form.empty() || !tune.sections.empty() || !tune.instruments.empty() || !tune.phrases.empty();
}

std::string GameAudio::TakeName(const std::string& name, std::size_t take) {
    // Take 0 keeps the plain name and take 1 becomes "Coin-2", so the numbers match counting from
    // one.
    return take == 0 ? name : name + "-" + std::to_string(take + 1);
}

const engine::AudioClipPtr& GameAudio::Clip(std::size_t take) const {
    // Sized once, on the first call. Synth, tune and variants should be final by then, because
    // clips already made are not rebuilt and the cache does not grow.
    if (_clips.empty()) _clips.resize(Takes());
    // With two variants there are three clips, so take 3 or above falls back to the main sound.
    const std::size_t index = take < _clips.size() ? take : 0;
    // A reference into the cache, so the assignments below fill it. If making the clip throws, the
    // slot stays empty and the next call tries again.
    engine::AudioClipPtr& clip = _clips[index];
    if (!clip) {
        // Take 1 reads variants[0]. A tune replaces only take 0; variants are made from their own
        // synth notes.
        const engine::SoundSpec& spec = index > 0 ? variants[index - 1] : synth;
        if (HasTune() && index == 0) {
            try {
                clip = engine::SynthesizeLazily(engine::Arrange(tune), name);
            } catch (const std::invalid_argument& e) {
                // Puts the entry's name before the message, so the failing sound can be found in
                // the table.
                throw std::invalid_argument("sound '" + name + "': " + e.what());
            }
        } else {
            clip = engine::SynthesizeLazily(spec, TakeName(name, index));
        }
    }
    return clip;
}

void GameAudio::Describe(engine::Fields<GameAudio>& f) {
    f("name", &GameAudio::name);
    f("synth", &GameAudio::synth);
    f("tune", &GameAudio::tune);
    f("variants", &GameAudio::variants);
    f("loop", &GameAudio::loop);
    f("volume", &GameAudio::volume);
    // The upper bound of 0.25 keeps a play's pitch between 0.75 and 1.25.
    f("pitchVariation", &GameAudio::pitchVariation,
      engine::Range::From(0, static_cast<double>(kMaxPitchVariation)));
    f("ducking", &GameAudio::ducking, engine::Range::From(0, 1));
}

}  // namespace GameAssets::Scripts

/*
 * Turns a written score into a flat list of timed tones. The Arranger checks the settings, indexes
 * instruments, phrases and sections by name, then walks the form and lets each section's parts add
 * their notes at a running beat. Faults travel upwards as text, each level putting its own place
 * in the score in front, and an empty optional means success. CheckScoreSpec and Arrange share
 * this one path, so a score that passes the check can also be arranged.
 */
#include "engine/audio/Score.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {

// One step of a phrase: a chord of keys (MIDI numbers), an unpitched hit, or a rest.
struct Step {
    // A step with no keys and no hit is a rest.
    std::vector<int> keys;
    bool hit = false;
    double beats = 0.0;
    double accent = 1.0;
};

constexpr double kAccent = 1.35;
constexpr double kGhost = 0.55;

// A plain decimal or a fraction; the standard parsers follow the locale or lack floats on
// some of our toolchains.
std::optional<double> ParseBeats(std::string_view text) {
    // Signs and exponents are refused, so a result is never negative. Both ".5" and "2." are read.
    const auto decimal = [](std::string_view s) -> std::optional<double> {
        if (s.empty()) return std::nullopt;
        double value = 0.0;
        double scale = 0.0;  // 0 before the point, then 0.1, 0.01, ...
        bool digits = false;
        for (char c : s) {
            if (c == '.') {
                // A second point, as in "1.2.3", makes the text unreadable.
                if (scale != 0.0) return std::nullopt;
                scale = 0.1;
            } else if (c >= '0' && c <= '9') {
                digits = true;
                if (scale == 0.0) {
                    value = value * 10.0 + (c - '0');
                } else {
                    value += (c - '0') * scale;
                    scale /= 10.0;
                }
            } else {
                return std::nullopt;
            }
        }
        // Catches a lone ".", which passes the loop without giving a number.
        if (!digits) return std::nullopt;
        return value;
    };
    // Only the first slash splits, so "3/2" gives 1.5 while "1/2/3" fails on the slash left in its
    // second half.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return decimal(text);
    const auto over = decimal(text.substr(0, slash));
    const auto under = decimal(text.substr(slash + 1));
    if (!over || !under || *under == 0.0) return std::nullopt;
    return *over / *under;
}

// "C4" is 60, "A4" 69.
std::optional<int> ParseKey(std::string_view text, std::string& why) {
    // Semitones above the C of the same octave, in letter order from A. Octaves begin at C, which
    // is why A and B hold the highest values.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        why =
            fmt::format("no note {}", text.empty() ? std::string("(empty)") : std::string(text.substr(0, 1)));
        return std::nullopt;
    }
    int key = kSemitones[text[0] - 'A'];
    std::size_t at = 1;
    // Note letters are upper case and the flat sign is a lower case b, so "Bb3" is not ambiguous.
    if (at < text.size() && (text[at] == '#' || text[at] == 'b')) key += text[at++] == '#' ? 1 : -1;
    const std::string_view octave = text.substr(at);
    const bool negative = !octave.empty() && octave[0] == '-';
    const std::string_view digits = octave.substr(negative ? 1 : 0);
    if (digits.size() != 1 || digits[0] < '0' || digits[0] > '9') {
        why = "needs an octave from -1 to 9 after the note name";
        return std::nullopt;
    }
    const int number = (negative ? -1 : 1) * (digits[0] - '0');
    // The one-digit form lets "-2" to "-9" through to this point.
    if (number < -1) {
        why = "needs an octave from -1 to 9 after the note name";
        return std::nullopt;
    }
    // Octave -1 starts at key 0, hence the 1 added: "Bb3" is 12 * 4 + 10 = 58. The accidental may
    // cross the octave, so "Cb4" is 59, the same key as "B3".
    return 12 * (number + 1) + key;
}

// The words are views into the text, so the text must outlive them. Spaces at either end give no
// empty word.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        std::size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// The steps of a phrase, or why it cannot be read ("note 3 'C4:x': ...").
std::optional<std::string> ParsePhrase(std::string_view text, int beatsPerBar, std::vector<Step>& steps) {
    // Bars are checked only when the phrase contains a bar line; without one, only the total
    // length matters, and PlaySection compares that with the section.
    const bool barred = text.find('|') != std::string_view::npos;
    double sinceBar = 0.0;
    int bar = 1;
    int number = 0;
    for (std::string_view word : Words(text)) {
        if (word == "|") {
            // Lengths such as 1/3 do not add up exactly in binary, so a small difference is
            // allowed.
            if (std::abs(sinceBar - beatsPerBar) > 1e-6)
                return fmt::format("bar {} holds {:g} beats, not {}", bar, sinceBar, beatsPerBar);
            sinceBar = 0.0;
            ++bar;
            continue;
        }
        ++number;
        const auto bad = [&](std::string_view what) {
            return fmt::format("note {} '{}': {}", number, word, what);
        };
        Step step;
        std::string_view body = word;
        // The mark is the word's last character, after the length, so it has to go before the
        // length is parsed.
        if (body.ends_with('!') || body.ends_with('?')) {
            step.accent = body.back() == '!' ? kAccent : kGhost;
            body.remove_suffix(1);
        }
        const std::size_t colon = body.find(':');
        if (colon == std::string_view::npos) return bad("needs ':' and a length in beats");
        const auto beats = ParseBeats(body.substr(colon + 1));
        if (!beats || !(*beats > 0.0)) return bad("the length must be a number of beats above 0");
        step.beats = *beats;
        const std::string_view pitches = body.substr(0, colon);
        if (pitches == "x") {
            step.hit = true;
        } else if (pitches != "r") {
            std::size_t from = 0;
            // The loop also runs when from equals the size, so the empty piece after the plus in
            // "C4+" reaches ParseKey and is reported. In "C4+E4" from goes 0, 3, 6 and the loop
            // ends after two keys.
            while (from <= pitches.size()) {
                const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
                std::string why;
                const auto key = ParseKey(pitches.substr(from, plus - from), why);
                if (!key) return bad(why);
                step.keys.push_back(*key);
                from = plus + 1;
            }
        }
        sinceBar += step.beats;
        // Reports the note that crosses the bar's end at once, which points closer to the mistake
        // than the next bar line would. A bar that is too short shows up only at its closing line.
        if (barred && sinceBar > beatsPerBar + 1e-6)
            return bad(
                fmt::format("runs past the end of bar {} ({:g} beats, not {})", bar, sinceBar, beatsPerBar));
        steps.push_back(std::move(step));
    }
    return std::nullopt;
}

// Key 69 is 440 Hz and every 12 keys double it, so key 81 gives 880 Hz.
double KeyFrequency(int key) {
    return 440.0 * std::exp2((key - 69) / 12.0);
}

// Where a beat position falls once swing has moved each beat's second eighth.
double Swung(double beat, double swing) {
    // Each half of the beat is stretched or squeezed evenly, so whole beats stay put and the order
    // of notes is kept. With a swing of 0.6, beat 2.25 moves to 2.3, 2.5 to 2.6 and 2.75 to 2.8; a
    // swing of 0.5 changes nothing.
    const double whole = std::floor(beat);
    const double part = beat - whole;
    const double moved = part < 0.5 ? part * (swing / 0.5) : swing + (part - 0.5) * ((1.0 - swing) / 0.5);
    return whole + moved;
}

// The layer checked as a one-note sound, its faults pointed at the layer.
std::optional<std::string> CheckLayer(const InstrumentLayer& layer, const std::string& at, int sampleRate) {
    // Written as a negated range so that NaN fails it too.
    if (!(layer.ratio > 0.0f && layer.ratio <= 16.0f)) return at + "/ratio: must be above 0 and at most 16";
    ToneSpec tone = layer;
    // Play sets the start and duration of every note, so the layer's own values are replaced
    // before the check. The trial duration leaves half a second beyond the release.
    tone.start = 0.0f;
    tone.duration = std::max(1.0f, layer.release + 0.5f);
    SoundSpec single{{tone}};
    single.sampleRate = sampleRate;
    auto problem = CheckSoundSpec(single);
    if (!problem) return std::nullopt;
    constexpr std::string_view kNote = "/notes/0";
    // A fault at "/notes/0/volume" in the first layer of the second instrument becomes one at
    // "/instruments/1/layers/0/volume".
    if (problem->starts_with(kNote)) return at + problem->substr(kNote.size());
    return at + ": " + *problem;
}

// Holds the state of one arrangement: the name tables, the random sequence and the notes made so
// far. It keeps a reference to the score and pointers into it, so the score must outlive it and
// stay unchanged. An object serves for one Run, since a second would find its names already taken.
class Arranger {
public:
    explicit Arranger(const ScoreSpec& score) : _score(score), _humanizer(score.seed) {}

    // The order matters: phrases need a checked bar length, and playing a section needs all three
    // tables filled. The result is handed over only after every check has passed, and a null out
    // makes this a check alone.
    std::optional<std::string> Run(SoundSpec* out) {
        if (auto problem = CheckSettings()) return problem;
        if (auto problem = ReadInstruments()) return problem;
        if (auto problem = ReadPhrases()) return problem;
        if (auto problem = CheckSections()) return problem;
        if (_score.form.empty()) return std::string("/form: a tune needs at least one section");
        double beat = 0.0;
        for (std::size_t i = 0; i < _score.form.size(); ++i) {
            const auto it = _sections.find(_score.form[i]);
            if (it == _sections.end()) return fmt::format("/form/{}: no section '{}'", i, _score.form[i]);
            // A section named twice in the form is played afresh each time and draws new random
            // values, so its repeats can differ slightly.
            if (auto problem = PlaySection(*it->second.section, it->second.index, beat)) return problem;
            beat += it->second.section->bars * _score.beatsPerBar;
        }
        // The length comes from the bars, not from the last tone, whose release may reach past it.
        // Four bars of 4 beats at 120 bpm make 8 s.
        const double length = beat * SecondsPerBeat();
        if (!(length <= static_cast<double>(kSynthMaxSeconds)))
            return fmt::format("/form: the tune lasts {:.1f} s, more than {} s", length, kSynthMaxSeconds);
        if (_notes.notes.empty()) return std::string("/form: the tune plays no note");
        _notes.sampleRate = _score.sampleRate;
        _notes.seed = _score.seed;
        _notes.loopLength = _score.loop ? static_cast<float>(length) : 0.0f;
        if (_score.loop) {
            // A nudged first note must not leave the loop.
            const float last = std::nextafter(_notes.loopLength, 0.0f);
            for (ToneSpec& tone : _notes.notes) tone.start = std::min(tone.start, last);
        }
        // The layers were checked one by one before; this looks at the finished list of notes as a
        // whole.
        if (auto problem = CheckSoundSpec(_notes)) return "/form: " + *problem;
        if (out) *out = std::move(_notes);
        return std::nullopt;
    }

private:
    // The index is kept so that faults inside the section can name its place in the score.
    struct SectionRef {
        const ScoreSection* section;
        std::size_t index;
    };

    double SecondsPerBeat() const { return 60.0 / static_cast<double>(_score.bpm); }

    std::optional<std::string> CheckSettings() const {
        if (!(_score.bpm >= 20.0f && _score.bpm <= 400.0f))
            return std::string("/bpm: must be within 20..400");
        if (_score.beatsPerBar < 1 || _score.beatsPerBar > 16)
            return std::string("/beatsPerBar: must be within 1..16");
        // The upper limit stays below 1, so the second half of a beat never shrinks to nothing in
        // Swung.
        if (!(_score.swing >= 0.5f && _score.swing <= 0.75f))
            return std::string("/swing: must be within 0.5..0.75");
        if (!(_score.humanizeTime >= 0.0f && _score.humanizeTime <= 0.05f))
            return std::string("/humanizeTime: must be within 0..0.05 s");
        if (!(_score.humanizeVolume >= 0.0f && _score.humanizeVolume <= 0.5f))
            return std::string("/humanizeVolume: must be within 0..0.5");
        return std::nullopt;
    }

    // Every instrument is checked, even one no part uses. The table points at the score's own
    // instruments instead of copying them.
    std::optional<std::string> ReadInstruments() {
        for (std::size_t i = 0; i < _score.instruments.size(); ++i) {
            const Instrument& instrument = _score.instruments[i];
            const std::string at = fmt::format("/instruments/{}", i);
            if (instrument.name.empty()) return at + "/name: an instrument needs a name";
            if (!_instruments.emplace(instrument.name, &instrument).second)
                return fmt::format("{}/name: '{}' is named twice", at, instrument.name);
            if (instrument.layers.empty()) return at + "/layers: an instrument needs at least one layer";
            // Legato scales the held time: below 1 leaves a gap before the next note, above 1
            // overlaps it.
            if (!(instrument.legato > 0.0f && instrument.legato <= 4.0f))
                return at + "/legato: must be above 0 and at most 4";
            for (std::size_t j = 0; j < instrument.layers.size(); ++j)
                if (auto problem = CheckLayer(instrument.layers[j], fmt::format("{}/layers/{}", at, j),
                                              _score.sampleRate))
                    return problem;
        }
        return std::nullopt;
    }

    std::optional<std::string> ReadPhrases() {
        for (std::size_t i = 0; i < _score.phrases.size(); ++i) {
            const ScorePhrase& phrase = _score.phrases[i];
            const std::string at = fmt::format("/phrases/{}", i);
            // Resolve cuts a reference at these two characters, so a name containing one could
            // never be found.
            if (phrase.name.empty() || phrase.name.find_first_of("@*") != std::string::npos)
                return at + "/name: a phrase needs a name without '@' or '*'";
            // The steps are parsed straight into the table's entry. Map entries do not move when
            // others are added, so the pointers Resolve hands out stay valid.
            auto [it, added] = _phrases.try_emplace(phrase.name);
            if (!added) return fmt::format("{}/name: '{}' is named twice", at, phrase.name);
            if (auto problem = ParsePhrase(phrase.notes, _score.beatsPerBar, it->second))
                return at + "/notes: " + *problem;
        }
        return std::nullopt;
    }

    // Checks names and lengths only. The parts are read when the form plays the section, so a
    // fault in the parts of an unused section goes unreported.
    std::optional<std::string> CheckSections() {
        for (std::size_t i = 0; i < _score.sections.size(); ++i) {
            const ScoreSection& section = _score.sections[i];
            const std::string at = fmt::format("/sections/{}", i);
            if (section.name.empty()) return at + "/name: a section needs a name";
            if (!_sections.emplace(section.name, SectionRef{&section, i}).second)
                return fmt::format("{}/name: '{}' is named twice", at, section.name);
            if (section.bars < 1 || section.bars > 256) return at + "/bars: must be within 1..256";
        }
        return std::nullopt;
    }

    // The phrase a part names ("walk", "walk@5", "ride*8", "walk@-2*2"): its steps, how far
    // it is transposed and how many times it plays.
    std::optional<std::string> Resolve(const std::string& reference, const std::vector<Step>*& steps,
                                       int& transpose, int& times) const {
        // At most two digits are accepted, so stoi cannot overflow and transposition stays within
        // 99 semitones either way. A sign is allowed only where the caller asks for it.
        const auto number = [](const std::string& text, bool sign, int& value) {
            const bool negative = sign && text.starts_with('-');
            const std::string digits = text.substr(sign && (negative || text.starts_with('+')) ? 1 : 0);
            if (digits.empty() || digits.size() > 2 ||
                !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            value = (negative ? -1 : 1) * std::stoi(digits);
            return true;
        };
        std::string name = reference;
        times = 1;
        // The repeat count comes last in a reference, so it is cut off first: "walk@-2*2" gives 2
        // times and leaves "walk@-2", which then gives -2 and "walk". The reverse order,
        // "walk*2@3", is refused because "2@3" is no number.
        if (const std::size_t star = name.find('*'); star != std::string::npos) {
            if (!number(name.substr(star + 1), false, times) || times < 1)
                return fmt::format("'{}': '*' must be followed by how many times, such as *4", reference);
            name.resize(star);
        }
        transpose = 0;
        if (const std::size_t at = name.find('@'); at != std::string::npos) {
            if (!number(name.substr(at + 1), true, transpose))
                return fmt::format("'{}': '@' must be followed by semitones, such as @5 or @-7", reference);
            name.resize(at);
        }
        const auto it = _phrases.find(name);
        if (it == _phrases.end()) return fmt::format("no phrase '{}'", name);
        steps = &it->second;
        return std::nullopt;
    }

    // Plays the parts on top of each other, each from the section's first beat, while the phrases
    // inside one part follow one another.
    std::optional<std::string> PlaySection(const ScoreSection& section, std::size_t index, double firstBeat) {
        const double sectionBeats = section.bars * _score.beatsPerBar;
        for (std::size_t p = 0; p < section.parts.size(); ++p) {
            const ScorePart& part = section.parts[p];
            const std::string at = fmt::format("/sections/{}/parts/{}", index, p);
            const auto instrument = _instruments.find(part.instrument);
            if (instrument == _instruments.end())
                return fmt::format("{}/instrument: no instrument '{}'", at, part.instrument);
            double beat = 0.0;
            for (std::size_t k = 0; k < part.phrases.size(); ++k) {
                const std::vector<Step>* steps = nullptr;
                int transpose = 0;
                int times = 1;
                if (auto problem = Resolve(part.phrases[k], steps, transpose, times))
                    return fmt::format("{}/phrases/{}: {}", at, k, *problem);
                for (int time = 0; time < times; ++time)
                    for (const Step& step : *steps) {
                        // Rests go through Play as well; it adds nothing for them, but the beat
                        // still moves on below.
                        if (auto problem = Play(*instrument->second, step, transpose, firstBeat + beat))
                            return fmt::format("{}/phrases/{}: {}", at, k, *problem);
                        beat += step.beats;
                    }
            }
            // A part must fill its section exactly: for 2 bars of 4 beats, a phrase of 4 beats has
            // to be played twice. Silence at the end must be written as a rest.
            if (std::abs(beat - sectionBeats) > 1e-6)
                return fmt::format("{}/phrases: they hold {:g} beats, the section's {} bars {:g}", at, beat,
                                   section.bars, sectionBeats);
        }
        return std::nullopt;
    }

    std::optional<std::string> Play(const Instrument& instrument, const Step& step, int transpose,
                                    double beat) {
        // Rests leave before the random draws, so they use up no values of the sequence.
        if (step.keys.empty() && !step.hit) return std::nullopt;
        const double swing = static_cast<double>(_score.swing);
        const double start = Swung(beat, swing) * SecondsPerBeat();
        // The length runs between the two swung ends, so even eighths turn long and short: at 120
        // bpm with a swing of 0.6 they last 0.3 s and 0.2 s.
        const double written = (Swung(beat + step.beats, swing) - Swung(beat, swing)) * SecondsPerBeat();
        const double held = written * static_cast<double>(instrument.legato);
        // Timing and level are drawn once per step, so all keys of a chord and all layers of a
        // sound move together. Both draws happen even when their amounts are 0, so changing an
        // amount does not shift the sequence.
        const double nudge = static_cast<double>(_humanizer.Range(-1.0f, 1.0f) * _score.humanizeTime);
        const double level =
            step.accent * (1.0 + static_cast<double>(_humanizer.Range(-1.0f, 1.0f) * _score.humanizeVolume));
        const double nyquist = _score.sampleRate / 2.0;
        // A hit has no key; this single entry makes the loop run once, and its value is not used
        // because a hit takes the layer's own frequency.
        const std::vector<int> hit{0};
        for (int key : step.hit ? hit : step.keys) {
            for (const InstrumentLayer& layer : instrument.layers) {
                ToneSpec tone = layer;
                const auto minRamp = static_cast<double>(kSynthMinRampSeconds);
                const double release = std::max(static_cast<double>(layer.release), minRamp);
                // An early nudge on the very first note would otherwise put it before time 0.
                tone.start = static_cast<float>(std::max(0.0, start + nudge));
                // The release is added after the held part instead of being taken from it: 0.25 s
                // held with a 0.1 s release lasts 0.35 s. Very short notes are held for at least
                // two minimum ramps.
                tone.duration = static_cast<float>(std::max(held, 2.0 * minRamp) + release);
                const double base = step.hit
                                        ? static_cast<double>(layer.frequency)
                                        : KeyFrequency(key + transpose) * static_cast<double>(layer.ratio);
                if (!(base <= nyquist))
                    return fmt::format("a note at {:.0f} Hz is above what {} Hz sound can hold", base,
                                       _score.sampleRate);
                // The layer's glide is kept as a ratio, so every note slides alike.
                tone.frequency = static_cast<float>(base);
                // A layer written to slide from 200 to 100 Hz ends at 220 Hz when its note starts
                // at 440. The end is capped at half the sample rate, while a start above that is
                // refused. An end of 0 or less becomes 0.
                tone.endFrequency =
                    layer.endFrequency > 0.0f
                        ? static_cast<float>(std::min(
                              base * static_cast<double>(layer.endFrequency / layer.frequency), nyquist))
                        : 0.0f;
                tone.volume = static_cast<float>(std::min(1.0, static_cast<double>(layer.volume) * level));
                // Each key gives one tone per layer, so a chord of three keys on two layers adds
                // six.
                _notes.notes.push_back(tone);
            }
        }
        return std::nullopt;
    }

    const ScoreSpec& _score;
    Random _humanizer;
    std::map<std::string, const Instrument*, std::less<>> _instruments;
    std::map<std::string, std::vector<Step>, std::less<>> _phrases;
    std::map<std::string, SectionRef, std::less<>> _sections;
    SoundSpec _notes;
};

}  // namespace

// Adds up the form without checking the score, so it also works on one that is still being
// written. Unknown section names add nothing, the first of two equal names counts, and a tempo of
// 0 or less gives 0.
double ScoreLength(const ScoreSpec& score) {
    double beats = 0.0;
    for (const std::string& name : score.form)
        for (const ScoreSection& section : score.sections)
            if (section.name == name) {
                beats += section.bars * score.beatsPerBar;
                break;
            }
    return score.bpm > 0.0f ? beats * 60.0 / static_cast<double>(score.bpm) : 0.0;
}

// Does the whole arrangement and throws the notes away, so it costs about as much as Arrange.
std::optional<std::string> CheckScoreSpec(const ScoreSpec& score) {
    return Arranger(score).Run(nullptr);
}

// Throws std::invalid_argument with the place and reason when the score cannot be arranged, so no
// partial result gets out.
SoundSpec Arrange(const ScoreSpec& score) {
    SoundSpec notes;
    if (auto problem = Arranger(score).Run(&notes)) throw std::invalid_argument("score: " + *problem);
    return notes;
}

}  // namespace engine

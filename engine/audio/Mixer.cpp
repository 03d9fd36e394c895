/*
 * Resamples every live voice into one buffer and limits the sum. Play adds a voice to the list,
 * the setters change its pitch or the gain it glides to, and Render moves all voices on and drops
 * those that have ended. Stop only marks a voice, so it stays in the list for its fade although
 * callers already see it as over.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::Mixer(int sampleRate, int channels)
    : _sampleRate(std::max(sampleRate, 1)),
      _channels(std::max(channels, 1)),
      _limiter(_sampleRate, _channels) {
    _voices.reserve(kMaxVoices + 8);
}

VoiceId Mixer::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop, double fromSeconds) {
    // Voices that are fading out do not count towards the limit, so the list can briefly hold more
    // than kMaxVoices.
    if (!clip || PlayingCount() >= kMaxVoices) return kNoVoice;
    const VoiceId id = _nextVoice++;
    const auto frames = static_cast<double>(clip->FrameCount());
    double position = std::max(fromSeconds, 0.0) * clip->SampleRate();
    // A start at 2.5 s in a looping 1 s clip of 44100 frames wraps from frame 110250 to 22050.
    if (loop && frames > 0.0) position = std::fmod(position, frames);
    // Nothing to play: over as soon as it starts, like a clip played past its end.
    if (frames == 0.0 || position >= frames) return id;
    const float level = std::clamp(volume, 0.0f, 1.0f);
    Voice voice{id, clip, position, std::max(pitch, 0.01f), loop, level, level, 0.0f, false};
    // A start inside the clip may land on a loud sample, so the gain climbs from 0 instead of
    // jumping.
    if (position > 0.0) {
        voice.gain = 0.0f;
        GlideTo(voice, level, kRampSeconds);
    }
    _voices.push_back(std::move(voice));
    return id;
}

void Mixer::Stop(VoiceId voice) {
    // A second Stop is ignored; it would otherwise restart the fade from the current gain and
    // lengthen it.
    if (Voice* v = Find(voice); v && !v->stopping) {
        v->stopping = true;
        GlideTo(*v, 0.0f, kStopSeconds);
    }
}

bool Mixer::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && !v->stopping;
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice); v && !v->stopping) GlideTo(*v, std::clamp(volume, 0.0f, 1.0f), kRampSeconds);
}

void Mixer::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = std::max(pitch, 0.01f);
}

double Mixer::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && !v->stopping ? v->position / v->clip->SampleRate() : 0.0;
}

std::size_t Mixer::PlayingCount() const {
    return static_cast<std::size_t>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.stopping; }));
}

void Mixer::Render(float* out, std::size_t frameCount) {
    std::fill(out, out + frameCount * static_cast<std::size_t>(_channels), 0.0f);
    std::erase_if(_voices, [&](Voice& voice) { return !MixVoice(voice, out, frameCount); });
    // The limiter runs even when no voice is left, so the frames still in its delay line come out.
    _limiter.Process(out, frameCount);
}

bool Mixer::MixVoice(Voice& voice, float* out, std::size_t frameCount) {
    // Without samples the position does not move. A voice stopped in this state has made no sound
    // to fade, so it is dropped at once.
    if (!voice.clip->IsRendered()) return !voice.stopping;
    const std::vector<float>& samples = voice.clip->Samples();
    const std::size_t frames = voice.clip->FrameCount();
    const auto clipChannels = static_cast<std::size_t>(voice.clip->Channels());
    const auto channels = static_cast<std::size_t>(_channels);
    // Clip frames to advance per output frame: a 22050 Hz clip at pitch 2 in a 44100 Hz mix gives
    // 1.
    const double step =
        static_cast<double>(voice.clip->SampleRate()) / _sampleRate * static_cast<double>(voice.pitch);
    const auto at = [&](std::size_t frame, std::size_t channel) {
        // Only the neighbour used for interpolation can reach the end, because the position itself
        // is kept below it.
        if (frame >= frames) {
            if (!voice.loop) return 0.0f;
            frame -= frames;
        }
        // A channel the clip lacks repeats its last one, so a mono clip sounds on both sides of a
        // stereo mix.
        return samples[frame * clipChannels + std::min(channel, clipChannels - 1)];
    };
    for (std::size_t k = 0; k < frameCount; ++k) {
        if (voice.gain != voice.target) {
            voice.gain = voice.gain < voice.target ? std::min(voice.gain + voice.glide, voice.target)
                                                   : std::max(voice.gain - voice.glide, voice.target);
        } else if (voice.stopping) {
            return false;  // faded out
        }
        const auto whole = static_cast<std::size_t>(voice.position);
        const auto part = static_cast<float>(voice.position - static_cast<double>(whole));
        for (std::size_t c = 0; c < channels; ++c) {
            const float a = at(whole, c);
            // At position 10.25 with neighbours 0.2 and 0.6 the sample is 0.3.
            const float b = at(whole + 1, c);
            out[k * channels + c] += (a + (b - a) * part) * voice.gain;
        }
        voice.position += step;
        if (voice.position >= static_cast<double>(frames)) {
            if (!voice.loop) return false;
            // The overshoot is kept so that the loop stays in time: 1000.5 in a clip of 1000
            // frames becomes 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(frames));
        }
    }
    return true;
}

// The rate is fixed from the current gain, so the ramp takes the given time whatever its height.
// Over 0.02 s at 48000 Hz, going from 1 to 0.04 moves 0.001 per frame for 960 frames.
void Mixer::GlideTo(Voice& voice, float target, float seconds) const {
    voice.target = target;
    const float frames = std::max(1.0f, seconds * static_cast<float>(_sampleRate));
    voice.glide = std::abs(target - voice.gain) / frames;
}

Mixer::Voice* Mixer::Find(VoiceId voice) {
    const auto it =
        std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == _voices.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::Find(VoiceId voice) const {
    const auto it =
        std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == _voices.end() ? nullptr : &*it;
}

}  // namespace engine

#pragma once
// RecordingAudioBackend: the headless AudioBackend. It makes no sound; it writes down
// every call with the time it came in, and "plays" each voice on its own clock so that
// IsPlaying turns false once clip length / pitch has passed (a looping voice plays until
// stopped). Time is what Update has been given, so 60 steps of 1/60 s are one second
// however fast they run. Tests read Calls(); the headless build uses it as its audio.
//
// A long headless run plays sounds for as long as it runs, so only the latest calls are
// kept (keptCalls, oldest dropped first); CallCount() still counts every call since the
// start or the last ClearCalls.

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioCall {
    enum class Kind { Play, Stop, SetVolume, SetPitch };
    Kind kind;
    VoiceId voice;
    double time;         // the backend's clock when the call came in
    std::string clip{};  // Play only
    float volume = 0;    // Play and SetVolume
    float pitch = 0;     // Play and SetPitch
    bool loop = false;   // Play only
    double from = 0;     // Play only: seconds into the clip it starts at
};

class RecordingAudioBackend : public AudioBackend {
public:
    // Enough for any test and for the last minutes of a headless run.
    static constexpr std::size_t kDefaultKeptCalls = 4096;

    // keptCalls 0 is taken as 1: the latest call is always there to read.
    explicit RecordingAudioBackend(std::size_t keptCalls = kDefaultKeptCalls);

    VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop, double fromSeconds) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void Update(float deltaTime) override;

    // The kept calls, oldest first.
    const std::deque<AudioCall>& Calls() const { return _calls; }
    std::vector<AudioCall> CallsOf(AudioCall::Kind kind) const;
    std::size_t CallCount() const { return _callCount; }
    std::size_t KeptCalls() const { return _keptCalls; }
    void ClearCalls() {
        _calls.clear();
        _callCount = 0;
    }
    std::size_t PlayingCount() const { return _voices.size(); }
    double Now() const { return _now; }

private:
    struct Voice {
        double length;    // seconds at pitch 1
        double position;  // seconds into the clip
        float pitch;
        bool loop;
    };

    void Record(AudioCall call);

    std::unordered_map<VoiceId, Voice> _voices;  // playing voices only
    std::size_t _keptCalls;
    std::deque<AudioCall> _calls;
    std::size_t _callCount = 0;
    VoiceId _nextVoice = kNoVoice + 1;
    double _now = 0.0;
};

}  // namespace engine

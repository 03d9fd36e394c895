#pragma once
// AudioMixerGroup: a named bus ("Master", "Music", "SFX") that sources play through. A
// group's volume multiplies its parent's, so turning "Master" down turns every group down;
// a muted group silences itself and everything below it. Volumes are linear, 0..1.
// Groups are made and owned by the AudioSystem; the parent is fixed at creation, so the
// chain can never loop.

#include <string>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, const AudioMixerGroup* parent);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return _name; }
    const AudioMixerGroup* Parent() const { return _parent; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0..1
    bool Muted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    // The product of the volumes up to the root, or 0 if any group on the way is muted.
    float EffectiveVolume() const;

private:
    std::string _name;
    const AudioMixerGroup* _parent;
    float _volume = 1.0f;
    bool _muted = false;
};

}  // namespace engine

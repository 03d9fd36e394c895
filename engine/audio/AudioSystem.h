#pragma once
// AudioSystem: the scene's sound, reached as scene.System<AudioSystem>(). It holds the
// platform's AudioBackend (a RecordingAudioBackend until the platform sets its own) and
// the mixer groups, and runs the backend's clock once per frame.
//
// Per frame: PreUpdate advances the backend by the frame's delta time, so a sound started
// during frame N has played k frames' worth by frame N + k; EndFrame pushes to the backend
// whatever volume, mute, pitch or mixer-group change the frame made to a playing source.
//
// Mixer groups: "Master" always exists; others hang below it or below each other. Needs
// the scene core, AudioBackend, AudioMixerGroup.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class AudioSource;

class AudioSystem : public SceneSystem {
public:
    static constexpr std::string_view kMasterGroup = "Master";

    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Stops every source's voices on the old backend first: the ids of one backend mean
    // nothing to another. Throws std::invalid_argument for a null backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() const { return *_backend; }

    AudioMixerGroup& Master() const { return *_groups.front(); }
    // Throws std::invalid_argument for an empty or taken name or an unknown parent.
    AudioMixerGroup& AddGroup(std::string name, std::string_view parent = kMasterGroup);
    AudioMixerGroup* FindGroup(std::string_view name) const;

    void PreUpdate(Scene& scene) override;
    void EndFrame(Scene& scene) override;

private:
    friend class AudioSource;
    void Register(AudioSource& source) { _sources.push_back(&source); }
    void Unregister(AudioSource& source);

    std::unique_ptr<AudioBackend> _backend;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;  // Master first
    std::vector<AudioSource*> _sources;                     // the enabled ones
};

}  // namespace engine

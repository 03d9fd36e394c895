/*
 * Owns the audio backend and the mixer groups and ties them to the scene's frame. PreUpdate moves
 * the backend's clock on, and EndFrame later lets the sources that have voices bring them up to
 * date. Sources are held as plain pointers that are registered and unregistered, so the system
 * does not own them.
 */
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Scene.h"

namespace engine {

AudioSystem::AudioSystem() : _backend(std::make_unique<RecordingAudioBackend>()) {
    _groups.push_back(std::make_unique<AudioMixerGroup>(std::string(kMasterGroup), nullptr));
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) throw std::invalid_argument("AudioSystem::SetBackend: no backend");
    for (AudioSource* source : _sources) source->Stop();
    _backend = std::move(backend);
}

AudioMixerGroup& AudioSystem::AddGroup(std::string name, std::string_view parent) {
    if (name.empty()) throw std::invalid_argument("mixer group: a group needs a name");
    if (FindGroup(name)) throw std::invalid_argument(fmt::format("mixer group '{}' already exists", name));
    // The parent must already exist, so the tree is built from Master downwards.
    const AudioMixerGroup* parentGroup = FindGroup(parent);
    if (!parentGroup)
        throw std::invalid_argument(fmt::format("mixer group '{}': no parent group '{}'", name, parent));
    // Each group has its own allocation, so the returned reference and the parent pointer given to
    // a child stay valid when the vector grows.
    _groups.push_back(std::make_unique<AudioMixerGroup>(std::move(name), parentGroup));
    return *_groups.back();
}

AudioMixerGroup* AudioSystem::FindGroup(std::string_view name) const {
    for (const auto& group : _groups)
        if (group->Name() == name) return group.get();
    return nullptr;
}

void AudioSystem::PreUpdate(Scene& scene) {
    _backend->Update(scene.time().UnscaledDeltaTime());
}

void AudioSystem::EndFrame(Scene&) {
    for (AudioSource* source : _sources)
        if (source->HasVoices()) source->SyncVoices();
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(_sources, &source);
}

}  // namespace engine

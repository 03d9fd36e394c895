#pragma once
// AudioTestWorld: what the sound and haptics tests share — a fresh save, a content database
// with the services' types, an audio table built from short inline entries, and a scene
// whose audio and haptics run on the recording backends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HapticsSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/RecordingHapticsBackend.h"
#include "engine/core/Scene.h"
#include "src/services/ServicesTypes.h"
#include "src/services/SoundManager.h"
#include "tests/common/TempStore.h"

namespace Brimvale::testing_audio {

inline constexpr float kFrame = 1.0f / 60.0f;

// One table entry: a single quiet sine note lasting `seconds`.
inline std::string Entry(const std::string& name, float seconds, bool loop = false, float volume = 0.8f) {
    return R"({"name": ")" + name + R"(", "loop": )" + (loop ? "true" : "false") + R"(, "volume": )" +
           std::to_string(volume) + R"(, "synth": {"notes": [{"duration": )" + std::to_string(seconds) +
           R"(, "volume": 0.2}]}})";
}

inline std::string AudioTable(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) list += (list.empty() ? "" : ", ") + entry;
    return R"({"id": "audio/music_player", "type": "MusicPlayer", "fields": {"soundList": [)" + list + "]}}";
}

class AudioTestWorld : public ::testing::Test {
protected:
    AudioTestWorld() {
        engine::RegisterEngineComponents(db.componentTypes());
        RegisterServicesTypes(db);
    }

    // Loads content files and binds the database as the game's resources.
    void LoadContent(const std::vector<engine::ContentFile>& files) {
        const engine::LoadReport report = db.Load(files);
        ASSERT_TRUE(report.Ok()) << ::testing::PrintToString(report.Lines());
        binding = std::make_unique<engine::Resources::Binding>(db);
    }
    void LoadTable(const std::vector<std::string>& entries) {
        LoadContent({{"audio.json", AudioTable(entries)}});
    }

    // A sound service on its own object, through its first frame.
    SoundManager& StartSoundService(const std::string& mixerGroup = "") {
        auto& service = scene.CreateObject("Sound").AddComponent<SoundManager>();
        service.audioMixerGroup = mixerGroup;
        Frames(1);
        return service;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Step(kFrame);
    }

    std::vector<engine::AudioCall> Plays() const { return audio.CallsOf(engine::AudioCall::Kind::Play); }

    testing_support::TempStore save;
    engine::AssetDatabase db;
    std::unique_ptr<engine::Resources::Binding> binding;
    engine::Scene scene;
    engine::RecordingAudioBackend& audio =
        dynamic_cast<engine::RecordingAudioBackend&>(scene.System<engine::AudioSystem>().Backend());
    engine::RecordingHapticsBackend& haptics =
        dynamic_cast<engine::RecordingHapticsBackend&>(scene.System<engine::HapticsSystem>().Backend());
};

}  // namespace Brimvale::testing_audio

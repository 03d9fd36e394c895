#pragma once
// SoundManager: the sound service, a scene singleton that lives for the whole run. It plays
// the named sounds of the audio table (MusicPlayer) through a pool of AudioSources on its own
// object, all sent to one mixer group. The pool starts with 5 free players plus one per
// table entry and grows by one whenever every player is busy; it never shrinks.
//
// When it starts (its first frame): a second service destroys its own object; the first
// marks its object persistent, builds the pool and the table and plays "BackgroundMusic".
// With sound switched off, every play request returns at once (stopping still works); a
// name not in the table is ignored without a word. The switch lives in the save
// ("SoundStatus", 1 = on, default on) and is shared by sound and music.
// Needs SceneSingleton, MusicPlayer, AudioSource and PlayerPrefs.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/audio/AudioSource.h"
#include "src/core/SceneSingleton.h"
#include "src/services/GameAudio.h"

namespace Brimvale {

class SoundManager : public SceneSingleton<SoundManager> {
public:
    static constexpr int kInitialFreePlayers = 5;
    // One-shots are refused while more than this many pool players are busy.
    static constexpr int kOneShotBusyLimit = 4;

    // The mixer group's name; empty plays through "Master". Set in the scene.
    std::string audioMixerGroup;
    std::vector<engine::Ref<engine::AudioSource>> audioSourcePool;
    std::map<std::string, GameAssets::Scripts::GameAudio, std::less<>> gameAudios;

    // One switch under two names: there is no separate music switch.
    static bool SoundEnabled();
    static void SetSoundEnabled(bool on);
    static bool MusicEnabled() { return SoundEnabled(); }
    static void SetMusicEnabled(bool on) { SetSoundEnabled(on); }

    // Every caller in the game passes pitch 1.
    void PlaySound(std::string_view soundName, float pitch);
    void PlaySound(std::string_view soundName, float volume, float pitch);
    void PlayOneShot(std::string_view soundName, float pitch);
    // Stops everything, then plays the entry.
    void PlayMusic(std::string_view soundName);
    void StopAllSounds();
    // Stores the switch; on plays "BackgroundMusic", off stops everything.
    void UpdateSound(bool status);

    int PlayingPoolSourcesCount() const;
    // The first free player in pool order, or a new one added to the pool.
    engine::AudioSource& GetAvailableAudioSource();

    static void Describe(engine::Fields<SoundManager>& f);

protected:
    void Start() override;

private:
    // The entry to play, or null when sound is off or the name is not in the table.
    const GameAssets::Scripts::GameAudio* Playable(std::string_view soundName) const;
    void Play(const GameAssets::Scripts::GameAudio& entry, float volume, float pitch);
    engine::AudioSource& AddPlayer();
};

}  // namespace Brimvale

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
//
// Music: one tune at a time on the MusicDeck. PlayMusic crossfades from the tune playing
// to the one asked for (over musicCrossfade seconds, never less than kMinCrossfade) and
// picks the new one up where it was last left; asking for the tune already playing changes
// nothing. The service remembers the tune the game wants even while sound is off, so the
// switch turned on again resumes what should play now.
//
// Effects with life: a play picks one of the entry's takes (never the same twice running)
// and nudges its pitch within the entry's pitchVariation, from the service's own random
// sequence — never the game's generator, so a seeded run stays the same run whether it is
// heard or not. An entry with ducking below 1 (a win or loss stinger) turns every other
// player down to that share while it plays, gliding down in kDuckAttack and back up in
// kDuckRelease. Needs SceneSingleton, MusicPlayer, MusicDeck, AudioSource, PlayerPrefs.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "src/core/SceneSingleton.h"
#include "src/services/GameAudio.h"
#include "src/services/MusicDeck.h"

namespace Brimvale {

class SoundManager : public SceneSingleton<SoundManager> {
public:
    static constexpr int kInitialFreePlayers = 5;
    // One-shots are refused while more than this many pool players are busy.
    static constexpr int kOneShotBusyLimit = 4;
    static constexpr float kMinCrossfade = 0.3f;
    static constexpr float kDuckAttack = 0.06f;
    static constexpr float kDuckRelease = 0.5f;
    static constexpr std::string_view kStartMusic = "BackgroundMusic";

    // The mixer group's name; empty plays through "Master". Set in the scene.
    std::string audioMixerGroup;
    // Seconds a change of tune takes; scene data, held to at least kMinCrossfade.
    float musicCrossfade = 0.8f;
    std::vector<engine::Ref<engine::AudioSource>> audioSourcePool;
    std::map<std::string, GameAssets::Scripts::GameAudio, std::less<>> gameAudios;

    // A moment's sound through the scene's service when it has one: a scene without sound
    // (a headless test of one part, a muted build) plays on without it.
    static void Cue(std::string_view soundName, float pitch = 1.0f);

    // One switch under two names: there is no separate music switch.
    static bool SoundEnabled();
    static void SetSoundEnabled(bool on);
    static bool MusicEnabled() { return SoundEnabled(); }
    static void SetMusicEnabled(bool on) { SetSoundEnabled(on); }

    // `pitch` is the caller's (a coin rising with the combo); the entry's variation is
    // applied on top of it.
    void PlaySound(std::string_view soundName, float pitch);
    void PlaySound(std::string_view soundName, float volume, float pitch);
    void PlayOneShot(std::string_view soundName, float pitch);
    // Crossfades to the entry as the one music (see above).
    void PlayMusic(std::string_view soundName);
    // Every player stops at once, music included (the tune wanted is still remembered).
    void StopAllSounds();
    // Stores the switch; on resumes the tune the game wants now, off stops everything.
    void UpdateSound(bool status);

    // The tune the game wants playing (the last PlayMusic), heard or not.
    const std::string& WantedMusic() const { return _wantedMusic; }
    // The tune playing or fading in; empty when none does.
    const std::string& CurrentMusic() const { return _music.Current(); }
    int PlayingPoolSourcesCount() const;
    // The first free player in pool order, or a new one added to the pool.
    engine::AudioSource& GetAvailableAudioSource();

    static void Describe(engine::Fields<SoundManager>& f);

protected:
    void Start() override;
    void Update() override;

private:
    // What the service set on a pool player, for the per-frame volume.
    struct PlayerMix {
        float volume = 0.0f;   // the entry's or the caller's
        float ducking = 1.0f;  // what it turns the others down to while it plays
    };

    // The entry to play, or null when sound is off or the name is not in the table.
    const GameAssets::Scripts::GameAudio* Playable(std::string_view soundName) const;
    void Play(const GameAssets::Scripts::GameAudio& entry, float volume, float pitch);
    // Picks the take and the nudged pitch of one play.
    const engine::AudioClipPtr& TakeFor(const GameAssets::Scripts::GameAudio& entry);
    float NudgedPitch(const GameAssets::Scripts::GameAudio& entry, float pitch);
    engine::AudioSource& AddPlayer();
    PlayerMix& MixOf(const engine::AudioSource& player);
    // The volume a player gets now: its own, the fade of a tune, the ducking of the others.
    float VolumeOf(const engine::AudioSource& player, const PlayerMix& mix) const;
    void RefreshVolumes(float deltaTime);

    std::vector<PlayerMix> _mixes;  // beside audioSourcePool, index for index
    MusicDeck _music;
    std::string _wantedMusic;
    std::map<std::string, std::size_t, std::less<>> _lastTake;
    engine::Random _variation{0x5EED};
    float _duck = 1.0f;
};

}  // namespace Brimvale

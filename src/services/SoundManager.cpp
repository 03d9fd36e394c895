/*
 * Plays sounds and music from one shared pool of AudioSources. A request by name first passes
 * Playable, which checks the saved switch and the table; an idle player is then taken from the
 * pool, set up from the entry and started. Start fills both the pool and the table, so a request
 * made earlier finds no entry and plays nothing. No player is reserved for music or for effects,
 * and stopping acts on the whole pool.
 */
#include "src/services/SoundManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/CachedPref.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/services/MusicPlayer.h"

namespace Brimvale {

using GameAssets::Scripts::GameAudio;
using GameAssets::Scripts::MusicPlayer;

bool SoundManager::SoundEnabled() {
    // Asked on every sound: read from the save only when the save has changed.
    static engine::CachedPref status(std::string(SaveKeys::SoundStatus), 1);
    // Any stored value other than 1 counts as off.
    return status.Get() == 1;
}

void SoundManager::SetSoundEnabled(bool on) {
    engine::PlayerPrefs::SetInt(SaveKeys::SoundStatus, on ? 1 : 0);
}

void SoundManager::Start() {
    // Two services would play everything twice; the one found first keeps the job.
    if (Instance() != this) {
        scene().Destroy(gameObject());
        return;
    }
    gameObject().SetPersistent(true);
    for (int i = 0; i < kInitialFreePlayers; ++i) AddPlayer();
    // A missing table has been reported by the singleton; the service then plays nothing.
    if (const MusicPlayer* table = MusicPlayer::Instance()) {
        // A mixer can make every clip ready in the background while the first frames run.
        engine::AudioBackend& backend = scene().System<engine::AudioSystem>().Backend();
        for (const GameAudio& entry : table->soundList) backend.Prepare(entry.Clip());
        // The player made for an entry is not tied to it: GetAvailableAudioSource may hand it to
        // another sound, which overwrites this setup. When two entries share a name, emplace keeps
        // the first, though both add a player.
        for (const GameAudio& entry : table->soundList) {
            engine::AudioSource& player = AddPlayer();
            player.clip = entry.Clip();
            player.loop = entry.loop;
            player.volume = entry.volume;
            gameAudios.emplace(entry.name, entry);
        }
    }
    // Comes last because Playable looks the name up in the table filled above.
    PlayMusic("BackgroundMusic");
}

void SoundManager::PlaySound(std::string_view soundName, float pitch) {
    if (const GameAudio* entry = Playable(soundName)) Play(*entry, entry->volume, pitch);
}

void SoundManager::PlaySound(std::string_view soundName, float volume, float pitch) {
    if (const GameAudio* entry = Playable(soundName)) Play(*entry, volume, pitch);
}

void SoundManager::PlayOneShot(std::string_view soundName, float pitch) {
    const GameAudio* entry = Playable(soundName);
    // With 4 players busy a one-shot still plays; with 5 it is dropped. PlaySound has no such
    // limit and lets the pool grow instead.
    if (!entry || PlayingPoolSourcesCount() > kOneShotBusyLimit) return;
    engine::AudioSource& player = GetAvailableAudioSource();
    player.pitch = pitch;
    player.volume = entry->volume;
    player.outputAudioMixerGroup = audioMixerGroup;
    player.PlayOneShot(entry->Clip(), entry->volume);
}

void SoundManager::PlayMusic(std::string_view soundName) {
    const GameAudio* entry = Playable(soundName);
    if (!entry) return;
    // Runs only after the entry is found, so an unknown name leaves the current sounds playing.
    // Effects are cut along with the old music.
    StopAllSounds();
    // Pitch stays as the player last had it; every sound of the game plays at pitch 1.
    engine::AudioSource& player = GetAvailableAudioSource();
    player.clip = entry->Clip();
    player.loop = entry->loop;
    player.volume = entry->volume;
    player.outputAudioMixerGroup = audioMixerGroup;
    player.Play();
}

void SoundManager::StopAllSounds() {
    for (const auto& player : audioSourcePool)
        if (player->IsPlaying()) player->Stop();
}

void SoundManager::UpdateSound(bool status) {
    // Stored first because PlayMusic goes through Playable, which would refuse while the switch
    // still read off.
    SetSoundEnabled(status);
    if (SoundEnabled())
        PlayMusic("BackgroundMusic");
    else
        StopAllSounds();
}

int SoundManager::PlayingPoolSourcesCount() const {
    return static_cast<int>(
        std::count_if(audioSourcePool.begin(), audioSourcePool.end(),
                      [](const engine::Ref<engine::AudioSource>& p) { return p->IsPlaying(); }));
}

// A player counts as free until it is started, so start it before asking for another, or both
// requests may get the same one.
engine::AudioSource& SoundManager::GetAvailableAudioSource() {
    for (const auto& player : audioSourcePool)
        if (!player->IsPlaying()) return *player;
    return AddPlayer();
}

const GameAudio* SoundManager::Playable(std::string_view soundName) const {
    if (!SoundEnabled()) return nullptr;
    // The map's std::less<> comparator lets find take the string_view without building a
    // std::string.
    const auto it = gameAudios.find(soundName);
    return it == gameAudios.end() ? nullptr : &it->second;
}

// Sets clip, loop, volume and pitch afresh, since a reused player may still carry those of its
// last sound.
void SoundManager::Play(const GameAudio& entry, float volume, float pitch) {
    engine::AudioSource& player = GetAvailableAudioSource();
    player.clip = entry.Clip();
    player.loop = entry.loop;
    player.volume = volume;
    player.pitch = pitch;
    player.outputAudioMixerGroup = audioMixerGroup;
    player.Play();
}

engine::AudioSource& SoundManager::AddPlayer() {
    auto& player = gameObject().AddComponent<engine::AudioSource>();
    player.outputAudioMixerGroup = audioMixerGroup;
    audioSourcePool.emplace_back(player);
    return player;
}

void SoundManager::Describe(engine::Fields<SoundManager>& f) {
    f("audioMixerGroup", &SoundManager::audioMixerGroup);
}

}  // namespace Brimvale

/*
 * Plays table sounds through a growing pool of players and mixes their volumes each frame. A
 * request looks its entry up by name, takes an idle player, notes volume and ducking in the
 * PlayerMix at the same index, and starts the clip; music goes through the deck instead of
 * starting its player directly. Update then recomputes the volume of the playing players from that
 * mix, the deck's fade and the shared duck level. Start must run first, because it fills
 * gameAudios, and until then no name is found.
 */
#include "src/services/SoundManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Check.h"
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
    return status.Get() == 1;
}

void SoundManager::Cue(std::string_view soundName, float pitch) {
    if (SoundManager* sound = Instance()) sound->PlaySound(soundName, pitch);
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
        // Clips are handed to the backend before the players are built and the first tune starts,
        // so preparation has a head start on playback.
        for (const GameAudio& entry : table->soundList)
            for (std::size_t take = 0; take < entry.Takes(); ++take) backend.Prepare(entry.Clip(take));
        for (const GameAudio& entry : table->soundList) {
            engine::AudioSource& player = AddPlayer();
            player.clip = entry.Clip();
            player.loop = entry.loop;
            player.volume = entry.volume;
            // The map holds its own copy of the entry, and its nodes do not move, so pointers from
            // Playable stay good while the pool grows.
            gameAudios.emplace(entry.name, entry);
        }
    }
    PlayMusic(kStartMusic);
}

void SoundManager::Update() {
    RefreshVolumes(scene().time().UnscaledDeltaTime());
}

void SoundManager::PlaySound(std::string_view soundName, float pitch) {
    if (const GameAudio* entry = Playable(soundName)) Play(*entry, entry->volume, pitch);
}

void SoundManager::PlaySound(std::string_view soundName, float volume, float pitch) {
    if (const GameAudio* entry = Playable(soundName)) Play(*entry, volume, pitch);
}

void SoundManager::PlayOneShot(std::string_view soundName, float pitch) {
    const GameAudio* entry = Playable(soundName);
    // The count covers the whole pool, music included: with 4 players busy a one-shot still
    // starts, with 5 it is dropped.
    if (!entry || PlayingPoolSourcesCount() > kOneShotBusyLimit) return;
    engine::AudioSource& player = GetAvailableAudioSource();
    PlayerMix& mix = MixOf(player);
    mix = {entry->volume, entry->ducking};
    player.pitch = NudgedPitch(*entry, pitch);
    player.volume = VolumeOf(player, mix);
    player.outputAudioMixerGroup = audioMixerGroup;
    player.PlayOneShot(TakeFor(*entry), entry->volume);
}

void SoundManager::PlayMusic(std::string_view soundName) {
    const auto it = gameAudios.find(soundName);
    if (it == gameAudios.end()) return;
    // Noted before the switch is tested, so a tune asked for while sound is off is the one
    // UpdateSound starts later. An unknown name has already returned and leaves the wanted tune as
    // it was.
    _wantedMusic = it->first;
    if (!SoundEnabled() || _music.Current() == soundName) return;
    const GameAudio& entry = it->second;
    engine::AudioSource& player = GetAvailableAudioSource();
    MixOf(player) = {entry.volume, entry.ducking};
    player.clip = entry.Clip();
    player.loop = entry.loop;
    player.pitch = 1.0f;
    player.volume = 0.0f;  // the deck fades it in
    player.outputAudioMixerGroup = audioMixerGroup;
    // The deck starts the player inside Change, so clip, loop and pitch must be set by now. If the
    // tune is still fading out, the deck raises its old player and this one stays idle in the
    // pool.
    _music.Change(it->first, player, std::max(musicCrossfade, kMinCrossfade));
}

void SoundManager::StopAllSounds() {
    // The deck goes first because it saves a tune's position only while its player is playing;
    // stopping the pool before it would lose the place.
    _music.StopAll();
    for (const auto& player : audioSourcePool)
        if (player->IsPlaying()) player->Stop();
}

void SoundManager::UpdateSound(bool status) {
    SetSoundEnabled(status);
    if (!SoundEnabled()) {
        StopAllSounds();
        return;
    }
    // The wanted tune is empty when no PlayMusic call has yet found its name in the table; the
    // start music is then tried.
    PlayMusic(_wantedMusic.empty() ? kStartMusic : std::string_view(_wantedMusic));
}

int SoundManager::PlayingPoolSourcesCount() const {
    return static_cast<int>(
        std::count_if(audioSourcePool.begin(), audioSourcePool.end(),
                      [](const engine::Ref<engine::AudioSource>& p) { return p->IsPlaying(); }));
}

engine::AudioSource& SoundManager::GetAvailableAudioSource() {
    for (const auto& player : audioSourcePool)
        if (!player->IsPlaying()) return *player;
    return AddPlayer();
}

const GameAudio* SoundManager::Playable(std::string_view soundName) const {
    if (!SoundEnabled()) return nullptr;
    const auto it = gameAudios.find(soundName);
    return it == gameAudios.end() ? nullptr : &it->second;
}

void SoundManager::Play(const GameAudio& entry, float volume, float pitch) {
    engine::AudioSource& player = GetAvailableAudioSource();
    // Fetched only after the player is chosen: AddPlayer may grow _mixes, and a reference taken
    // earlier could then dangle.
    PlayerMix& mix = MixOf(player);
    mix = {volume, entry.ducking};
    player.clip = TakeFor(entry);
    player.loop = entry.loop;
    player.volume = VolumeOf(player, mix);
    player.pitch = NudgedPitch(entry, pitch);
    player.outputAudioMixerGroup = audioMixerGroup;
    player.Play();
}

const engine::AudioClipPtr& SoundManager::TakeFor(const GameAudio& entry) {
    const std::size_t takes = entry.Takes();
    if (takes == 1) return entry.Clip();
    // Any take but the one heard last: two alike in a row is what sounds mechanical.
    const auto [it, first] = _lastTake.try_emplace(entry.name, takes);
    // A first play draws from all takes, later ones from one fewer. With 3 takes and take 1 heard
    // last, the draw is 0 or 1: 0 stays 0, and 1 is shifted to 2. This relies on Range leaving out
    // its upper end.
    const int choices = static_cast<int>(first ? takes : takes - 1);
    auto take = static_cast<std::size_t>(_variation.Range(0, choices));
    if (!first && take >= it->second) ++take;
    it->second = take;
    return entry.Clip(take);
}

float SoundManager::NudgedPitch(const GameAudio& entry, float pitch) {
    if (entry.pitchVariation <= 0.0f) return pitch;
    // A share of the caller's pitch, not a fixed offset: pitch 1.2 with variation 0.05 lands
    // between 1.14 and 1.26.
    return pitch * (1.0f + _variation.Range(-entry.pitchVariation, entry.pitchVariation));
}

engine::AudioSource& SoundManager::AddPlayer() {
    auto& player = gameObject().AddComponent<engine::AudioSource>();
    player.outputAudioMixerGroup = audioMixerGroup;
    audioSourcePool.emplace_back(player);
    // Must grow together with audioSourcePool, since MixOf and RefreshVolumes pair the two by
    // index.
    _mixes.emplace_back();
    return player;
}

SoundManager::PlayerMix& SoundManager::MixOf(const engine::AudioSource& player) {
    for (std::size_t i = 0; i < audioSourcePool.size(); ++i)
        if (audioSourcePool[i].Get() == &player) return _mixes[i];
    BRIMVALE_CHECK(false, "SoundManager: a player that is not in its pool");
}

float SoundManager::VolumeOf(const engine::AudioSource& player, const PlayerMix& mix) const {
    // A player that ducks others is exempt from the duck level, so a stinger does not turn itself
    // down. For another player, volume 0.8, fade 0.5 and duck 0.4 give 0.16.
    const float duck = mix.ducking < 1.0f ? 1.0f : _duck;
    return mix.volume * _music.Gain(player) * duck;
}

void SoundManager::RefreshVolumes(float deltaTime) {
    float ducking = 1.0f;
    // The deepest ducking among playing sounds wins. The playing test matters because an idle
    // player keeps the mix of its last sound.
    for (std::size_t i = 0; i < audioSourcePool.size(); ++i)
        if (_mixes[i].ducking < 1.0f && audioSourcePool[i]->IsPlaying())
            ducking = std::min(ducking, _mixes[i].ducking);
    // The two times are for the full span from 1 to 0. Going from 1 to 0.4 takes 0.036 s, and
    // coming back takes 0.3 s; max and min stop the glide exactly at the target.
    const float rate = ducking < _duck ? 1.0f / kDuckAttack : 1.0f / kDuckRelease;
    _duck = ducking < _duck ? std::max(ducking, _duck - rate * deltaTime)
                            : std::min(ducking, _duck + rate * deltaTime);
    // Fades move before volumes are set, so this frame hears the new gain and a tune that has just
    // faded out is already stopped and skipped below.
    _music.Advance(deltaTime);
    for (std::size_t i = 0; i < audioSourcePool.size(); ++i) {
        engine::AudioSource& player = *audioSourcePool[i];
        if (player.IsPlaying()) player.volume = VolumeOf(player, _mixes[i]);
    }
}

void SoundManager::Describe(engine::Fields<SoundManager>& f) {
    f("audioMixerGroup", &SoundManager::audioMixerGroup);
    // The lower bound is the same constant PlayMusic applies, so scene data and playback agree on
    // the shortest fade.
    f("musicCrossfade", &SoundManager::musicCrossfade,
      engine::Range::From(static_cast<double>(kMinCrossfade), 10));
}

}  // namespace Brimvale

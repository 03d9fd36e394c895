#pragma once
// MusicDeck: the sound service's one music voice. A change of tune never cuts: the tune
// playing fades out while the new one fades in, over the crossfade the service gives, and
// a tune comes back where it was left (the café's tune picks up after the board, not from
// its first bar again), so a session hears long stretches of each tune instead of its
// opening over and over. At most two tunes sound at once, and only during a crossfade: a
// change in the middle of one drops the tune already on its way out.
//
// The deck plays on players the service hands it and owns none of them; it says how loud
// each of its players is in the fade (Gain), and the service multiplies that into the
// player's volume with everything else (the entry's volume, ducking). Fades run on the
// unscaled clock, so a paused café still finishes them. Needs AudioSource.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Brimvale {

class MusicDeck {
public:
    // The tune playing or fading in; empty when none does.
    const std::string& Current() const;
    bool Owns(const engine::AudioSource& player) const;
    // How far the player is faded in: 0..1, and 1 for a player the deck does not own.
    float Gain(const engine::AudioSource& player) const;

    // Plays `tune` on `player` (its clip, loop and volume already set) from where the tune
    // was left, fading it in over `seconds` while the current tune fades out. A tune still
    // fading out comes back up on its own player instead, and `player` stays free.
    void Change(const std::string& tune, engine::AudioSource& player, float seconds);
    // Advances the fades; a tune faded out is stopped and its player free again.
    void Advance(float deltaTime);
    // Every tune stops at once (the sound switch); where the current one was is kept.
    void StopAll();
    // Where a tune would pick up, in seconds into its clip.
    double ResumePoint(std::string_view tune) const;

private:
    struct Voice {
        engine::Ref<engine::AudioSource> player;
        std::string tune;
        float gain = 0.0f;
        float step = 0.0f;  // gain per second: above 0 fading in, below 0 fading out
    };

    void Remember(const Voice& voice);
    const Voice* Find(const engine::AudioSource& player) const;

    std::optional<Voice> _current;
    std::optional<Voice> _leaving;
    std::map<std::string, double, std::less<>> _resumeAt;
};

}  // namespace Brimvale

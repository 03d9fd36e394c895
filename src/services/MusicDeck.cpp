/*
 * Crossfades music between two slots, _current rising and _leaving falling. Change fills the slots
 * and sets their fade steps, Advance then moves both gains and frees a slot whose tune has
 * finished, and StopAll empties both. Gain and Owns look a player up in the slots by address.
 * Positions are saved in _resumeAt before a player is stopped, and the next start of that tune
 * reads them.
 */
#include "src/services/MusicDeck.h"

#include <algorithm>

namespace Brimvale {

namespace {
// Current returns a reference, so the no-tune answer needs a string that outlives the call.
const std::string kNone;
}  // namespace

const std::string& MusicDeck::Current() const {
    return _current ? _current->tune : kNone;
}

bool MusicDeck::Owns(const engine::AudioSource& player) const {
    return Find(player) != nullptr;
}

float MusicDeck::Gain(const engine::AudioSource& player) const {
    const Voice* voice = Find(player);
    return voice ? voice->gain : 1.0f;
}

void MusicDeck::Change(const std::string& tune, engine::AudioSource& player, float seconds) {
    // A fade of 0.8 s gives 1.25 gain per second; the floor of 0.01 s keeps zero seconds from
    // dividing by zero.
    const float step = 1.0f / std::max(seconds, 0.01f);
    if (_leaving && _leaving->tune == tune && _leaving->player) {
        // Turned back in the middle of a fade: the tune rises again from where it is.
        std::swap(_current, _leaving);
        _current->step = step;
        if (_leaving) _leaving->step = -step;
        return;
    }
    if (_leaving) {
        Remember(*_leaving);
        if (_leaving->player) _leaving->player->Stop();
        _leaving.reset();
    }
    if (_current) {
        Remember(*_current);
        _leaving = std::move(_current);
        _leaving->step = -step;
    }
    player.Play(ResumePoint(tune));
    _current = Voice{engine::Ref<engine::AudioSource>(player), tune, 0.0f, step};
}

void MusicDeck::Advance(float deltaTime) {
    for (std::optional<Voice>* slot : {&_current, &_leaving}) {
        if (!*slot) continue;
        Voice& voice = **slot;
        // A player gone (its object destroyed) or a one-shot tune at its end leaves the deck.
        if (!voice.player || !voice.player->IsPlaying()) {
            // A current tune that ran out starts from the beginning next time, so its saved
            // position goes.
            if (slot == &_current) _resumeAt.erase(voice.tune);
            slot->reset();
            continue;
        }
        voice.gain = std::clamp(voice.gain + voice.step * deltaTime, 0.0f, 1.0f);
        if (voice.step < 0.0f && voice.gain == 0.0f) {
            Remember(voice);
            voice.player->Stop();
            slot->reset();
        }
    }
}

void MusicDeck::StopAll() {
    for (std::optional<Voice>* slot : {&_leaving, &_current}) {
        if (!*slot) continue;
        Remember(**slot);
        if ((*slot)->player) (*slot)->player->Stop();
        slot->reset();
    }
}

double MusicDeck::ResumePoint(std::string_view tune) const {
    const auto it = _resumeAt.find(tune);
    return it == _resumeAt.end() ? 0.0 : it->second;
}

void MusicDeck::Remember(const Voice& voice) {
    // A stopped player's time is not taken and an older saved position stays, so callers must call
    // this before Stop.
    if (voice.player && voice.player->IsPlaying()) _resumeAt[voice.tune] = voice.player->Time();
}

const MusicDeck::Voice* MusicDeck::Find(const engine::AudioSource& player) const {
    for (const std::optional<Voice>* slot : {&_current, &_leaving})
        if (*slot && (*slot)->player.Get() == &player) return &**slot;
    return nullptr;
}

}  // namespace Brimvale

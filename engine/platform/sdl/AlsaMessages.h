#pragma once
// Keeps ALSA's own diagnostics off the terminal. On a machine without a sound card, SDL's
// attempt to open the ALSA device makes libasound print a dozen "ALSA lib ..." lines to
// stderr before SDL hands back its one error, which the game already reports in its own
// warning. Call before SDL's audio is started; a system without libasound has nothing to
// hush and this does nothing.

namespace engine {

void QuietAlsaMessages();

}  // namespace engine

#pragma once
// LevelSoundtrack: what the level flow sounds like, heard from the level manager beside it
// so the manager walks its phases without knowing any sound. The board (and the completed
// and failed panels after it) has the calm tune; play has the tune of the level's stage,
// from the moment Start is pressed, with the start jingle over the camera flight; a win or
// a loss plays its stinger, under which everything ducks while the calm tune fades in, so
// the end of a level is never a cut nor a silence; extra time brings the stage's tune back.
// Through the clock's last countdownSeconds a tick marks each second, higher for the last
// three. A guest's payment rings the coin a step higher up the scale for each payment of a
// combo, and a payment that lifts the multiplier adds the combo's chime; a guest's order
// showing in its bubble (the tutorial hub's OnCustomerCame) pops. Every change of tune is
// the sound service's crossfade.
//
// A stage's tune is a content edit: a tune in the audio table and its name in stageMusic,
// by stage index. A stage past the list plays the first stage's tune, with an error; the
// content check names any tune missing from the audio table.
// Needs LevelManager, Level, the tutorial hub and the sound service.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Brimvale {

class LevelManager;

class LevelSoundtrack : public engine::Component {
public:
    static constexpr std::string_view kStartJingle = "LevelStart";
    static constexpr std::string_view kWinStinger = "LevelWin";
    static constexpr std::string_view kLoseStinger = "LevelLose";
    static constexpr std::string_view kClockTick = "ClockTick";
    static constexpr std::string_view kCoin = "Coin";
    static constexpr std::string_view kComboStep = "ComboStep";
    static constexpr std::string_view kOrderShown = "OrderShown";
    static constexpr int kFinalSeconds = 3;
    static constexpr float kFinalTickPitch = 1.189f;  // three semitones up

    std::vector<std::string> stageMusic;  // the level tune of each stage, by stage index
    std::string boardMusic = "BackgroundMusic";
    int countdownSeconds = 10;

    // The tune of a stage (the first stage's for one past the list).
    const std::string& StageMusic(int stage) const;

    static void Describe(engine::Fields<LevelSoundtrack>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;
    // The hub is heard from Start, once every object of the scene has woken.
    void Start() override;
    void Update() override;

private:
    LevelManager& levelManager();
    // The moment as its number: the header names the manager only by a declaration.
    void Heard(int moment);
    void Paid();
    void Countdown();

    engine::Ref<LevelManager> _levelManager;
    engine::ScopedConnection _moments;
    engine::ScopedConnection _paid;
    engine::ScopedConnection _won;
    engine::ScopedConnection _orderShown;
    int _lastTick = 0;  // the second last ticked, 0 before the countdown
};

}  // namespace Brimvale

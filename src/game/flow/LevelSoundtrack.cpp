#include "src/game/flow/LevelSoundtrack.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/core/TutorialEvents.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"
#include "src/services/MusicPlayer.h"
#include "src/services/SoundManager.h"

namespace Brimvale {

namespace {

// A scene without sound (a headless test, a muted build) still plays.
void Music(const std::string& tune) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(tune);
}
void Effect(std::string_view name, float pitch = 1.0f) {
    SoundManager::Cue(name, pitch);
}

// Semitones up the major scale for each payment of a combo, a fifth at most: the coins of a
// run of quick servings climb like a little tune, and a long run does not ring shrill.
constexpr int kComboSteps[] = {0, 2, 4, 5, 7};

float ComboPitch(int count) {
    const int step = kComboSteps[std::clamp(count, 0, static_cast<int>(std::size(kComboSteps)) - 1)];
    return std::exp2(static_cast<float>(step) / 12.0f);
}

}  // namespace

const std::string& LevelSoundtrack::StageMusic(int stage) const {
    if (stage >= 0 && static_cast<std::size_t>(stage) < stageMusic.size())
        return stageMusic[static_cast<std::size_t>(stage)];
    engine::Log::Error("the soundtrack has no tune for stage " + std::to_string(stage) +
                       "; the first stage's plays");
    return stageMusic.front();
}

void LevelSoundtrack::Awake() {
    _moments = levelManager().OnLevelMoment(
        [this](LevelManager::LevelMoment moment) { Heard(static_cast<int>(moment)); });
    _paid = levelManager().OnGoldEarnedFromCustomer.Add([this](float, engine::Transform*) { Paid(); });
    _won = levelManager().OnLevelWon.Add([this](bool) {
        // The stinger ducks everything under it while the calm tune comes in.
        Effect(kWinStinger);
        Music(boardMusic);
    });
}

void LevelSoundtrack::Start() {
    if (TutorialEvents* hub = TutorialEvents::Instance())
        _orderShown = hub->OnCustomerCame.Add([] { Effect(kOrderShown); });
}

void LevelSoundtrack::Heard(int moment) {
    using Moment = LevelManager::LevelMoment;
    switch (static_cast<Moment>(moment)) {
        case Moment::BoardOpened:
            Music(boardMusic);
            break;
        case Moment::BoardClosed:
            // The flight to the café: the jingle over it, the stage's tune fading in beneath.
            Effect(kStartJingle);
            Music(StageMusic(levelManager().CurrentLevelStageIndex()));
            break;
        case Moment::PlayStarted:
        case Moment::ExtraTimeBought:
            Music(StageMusic(levelManager().CurrentLevelStageIndex()));
            break;
        case Moment::LevelFailed:
            Effect(kLoseStinger);
            Music(boardMusic);
            break;
        default:
            break;
    }
}

void LevelSoundtrack::Paid() {
    Level* level = levelManager().currentLevel.Get();
    if (!level) return;
    const LevelComboMechanic& combo = level->GetLevelComboMechanic();
    const int count = combo.CurrentComboCount();
    Effect(kCoin, ComboPitch(count));
    // Each payment that lifts the multiplier is a step of the combo.
    if (count >= 1 && static_cast<std::size_t>(count) < combo.comboMultipliers.size())
        Effect(kComboStep, ComboPitch(count));
}

void LevelSoundtrack::Update() {
    Countdown();
}

void LevelSoundtrack::Countdown() {
    const Level* level = levelManager().currentLevel.Get();
    if (!level || !level->EnabledTimer || levelManager().State() != LevelManager::LevelStates::LevelPlaying) {
        _lastTick = 0;
        return;
    }
    const auto second = static_cast<int>(std::ceil(level->GetRemainTime()));
    if (second > countdownSeconds || second < 1) {
        _lastTick = 0;
        return;
    }
    if (second == _lastTick) return;
    _lastTick = second;
    Effect(kClockTick, second <= kFinalSeconds ? kFinalTickPitch : 1.0f);
}

LevelManager& LevelSoundtrack::levelManager() {
    if (!_levelManager) _levelManager = GetComponent<LevelManager>();
    BRIMVALE_CHECK(_levelManager, "the soundtrack sits on an object without a LevelManager");
    return *_levelManager;
}

// The sound service ignores a name it does not know, as it must in play: a tune named here
// that the audio table lacks, or a stage without a tune, would only be a silence nobody
// notices. Told when the content loads, before the game starts.
void LevelSoundtrack::Validate(engine::ValidationContext& context) const {
    const auto tables = context.Database().FindAll<GameAssets::Scripts::MusicPlayer>();
    const auto check = [&](const std::string& pointer, const std::string& tune) {
        if (tune.empty()) {
            context.Error(pointer, "needs the name of a tune");
            return;
        }
        if (tables.empty()) return;  // the missing table is a fault of its own
        const auto& sounds = tables.front()->soundList;
        if (std::none_of(sounds.begin(), sounds.end(),
                         [&tune](const auto& entry) { return entry.name == tune; }))
            context.Error(pointer, "no tune '" + tune + "' in the audio table");
    };
    if (stageMusic.empty())
        context.Error("/stageMusic", "the soundtrack needs the tune of at least the first stage");
    for (std::size_t i = 0; i < stageMusic.size(); ++i)
        check("/stageMusic/" + std::to_string(i), stageMusic[i]);
    check("/boardMusic", boardMusic);
    const LevelManager* manager = GetComponent<LevelManager>();
    if (!manager) {
        context.Error("", "the soundtrack needs a LevelManager beside it");
        return;
    }
    for (const auto& level : manager->levels)
        if (level && static_cast<std::size_t>(level->levelOptions.stageIndex) >= stageMusic.size())
            context.Error("/stageMusic", "no tune for stage " +
                                             std::to_string(level->levelOptions.stageIndex) + " (level '" +
                                             level->gameObject().Name() + "')");
}

void LevelSoundtrack::Describe(engine::Fields<LevelSoundtrack>& f) {
    f("stageMusic", &LevelSoundtrack::stageMusic);
    f("boardMusic", &LevelSoundtrack::boardMusic);
    f("countdownSeconds", &LevelSoundtrack::countdownSeconds, engine::Range::From(0, 60));
}

}  // namespace Brimvale

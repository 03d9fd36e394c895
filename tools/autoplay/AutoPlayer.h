#pragma once
// AutoPlayer: the built-in player. It looks at the café as a player sees it — the orders in
// the guests' bubbles, what the machines hold, which plates are free, the coins on the
// tables, the buttons of the panel on screen — chooses one thing to tap and taps it through
// the scene's Input at the screen point where it shows, exactly as a finger would. It never
// calls into the game directly, so a recording of its run replays without it.
//
// Like a person it needs a moment: it looks over the café ten times a second, reacts a
// little after something worth tapping appears, and leaves a short gap after every tap. Those pauses come
// from its own generator, seeded on construction, so the game's random stream is not touched and the same
// seed plays the same game.
//
// What it taps, most useful first: a finished lane product (pancake, burger, chips) that is
// exactly an open order; a burnt one, to throw it away; a topping or sauce that a lane's
// product may take; a machine with lanes, while fewer of its products are on their way than
// orders want; a finished product that a free plate accepts;
// a tip coin on a table. On the upgrade board it drags pieces and presses Reroll and Start
// as BoardPlan decides, a drag spread over kDragFrames frames of pointer movement. Between
// levels: after a win, what BetweenLevels does (a waiting gift, the map's rewards and the
// café's decorations), then the next button; after a failure, the extra minute once per attempt when the
// model buys it and the gold allows, else the restart button.
//
// While a tutorial's mask shows, it taps only what the mask's window highlights.
// Targets under the interface (the HUD bar) are skipped, as a finger could not reach them.
// A scene system: scene.System<AutoPlayer>() creates it, Start() switches it on, playing as
// the skilled player unless another model is given (PlayerModel.h).

#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Math.h"
#include "tools/autoplay/BetweenLevels.h"
#include "tools/autoplay/BoardPlan.h"
#include "tools/autoplay/PlayerModel.h"

namespace Brimvale {

class AutoPlayer : public engine::SceneSystem {
public:
    // With nothing to do it looks over the café again this often.
    static constexpr float kGlance = 0.1f;
    // Frames a drag takes from press to release, like a quick swipe.
    static constexpr int kDragFrames = 12;

    void Start(std::uint32_t seed, const PlayerModel& model = PlayerModel::Skilled());
    const PlayerModel& Model() const { return _habits.Model(); }
    bool Active() const { return _active; }
    int Taps() const { return _taps; }

    void EndFrame(engine::Scene& scene) override;

private:
    // The most useful gesture now; nothing when there is nothing to do.
    std::optional<BoardGesture> ChooseGesture(engine::Scene& scene);
    void Tap(engine::Scene& scene, engine::Vector2 screenPoint);
    void StartDrag(engine::Scene& scene, const BoardGesture& drag);
    // Moves the pointer on along the drag under way; true while one is.
    bool ContinueDrag(engine::Scene& scene);

    engine::Random _random;
    PlayerHabits _habits;
    bool _active = false;
    bool _noticed = false;
    float _readyAt = 0.0f;
    int _taps = 0;
    // The drag under way: where it goes and how many frames of it are left.
    BoardGesture _drag;
    int _dragFramesLeft = 0;
    // Rerolls on the board of this level attempt (the level object's id).
    engine::ObjectId _rerollBoard{};
    BetweenLevels _betweenLevels;
    int _rerolls = 0;
};

}  // namespace Brimvale

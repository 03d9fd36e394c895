#pragma once
// EndlessRun: the café after the last level, a level for every number that follows. A
// level is one of the endless run's templates (each round of them in its own order, so
// every room comes back once a round) re-tuned from what the campaign has unlocked: order
// sets drawn from the dishes the campaign serves in that room and that its machines make,
// the campaign's kinds of guest, one of the bonus goals, and a gold target a little higher
// than the last. Everything is drawn from a generator seeded with the level number alone,
// so a level number is the same level whoever plays it and whenever.

#include <cstddef>
#include <vector>

namespace Brimvale {

class Level;
class LevelManager;

class EndlessRun {
public:
    EndlessRun() = delete;

    // Order sets an endless level brings, and at most how many dishes a guest orders.
    static constexpr std::size_t kOrderSets = 6;
    // Of the seconds and seats of a level, how many guests a good player serves.
    static constexpr float kSecondsPerGuestPerSeat = 45.0f;

    // Whether this level number is past the list and the manager has an endless run.
    static bool Plays(const LevelManager& manager, int levelNumber);
    // The index in the manager's levels of the template an endless level number plays;
    // only for a number the run Plays.
    static std::size_t TemplateFor(const LevelManager& manager, int levelNumber);
    // The indices in the manager's levels of the endless templates, in their authored order.
    static std::vector<std::size_t> Pool(const LevelManager& manager);
    // Re-tunes a level just made from that template for its number.
    static void Shape(Level& level, const LevelManager& manager, int levelNumber);
};

}  // namespace Brimvale

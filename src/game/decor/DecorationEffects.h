#pragma once
// DecorationEffects: what the café's bought decorations do together. Each kind of effect sums
// over the decorations that have it (two plants that each keep guests 5 % longer keep them
// 10 % longer); every owned decoration counts in every level, whichever room it stands in.
// Applied to a level as its play starts, before its guests and waiters arrive: patience and
// tips to the guests' settings, prices to its machines, the combo's time, the waiters' speed
// and extra seconds on its clock.

#include <vector>

namespace Brimvale {

class DecorationSO;
class Level;

struct DecorationEffects {
    float patienceShare = 0.0f;
    float tipShare = 0.0f;
    float priceShare = 0.0f;
    float comboSeconds = 0.0f;
    float waiterSpeedShare = 0.0f;
    float extraSeconds = 0.0f;

    static DecorationEffects Of(const std::vector<const DecorationSO*>& decorations);
    // The save's decorations, as the content knows them.
    static DecorationEffects Owned();

    void ApplyTo(Level& level) const;
};

}  // namespace Brimvale

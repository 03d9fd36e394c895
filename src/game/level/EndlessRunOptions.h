#pragma once
// EndlessRunOptions: how the café goes on once the level number has passed the list of
// level templates — the templates the endless run plays (its rooms and machines, each from
// the campaign's later levels), how fast its gold targets rise, and how far. EndlessRun
// (src/game/flow) makes each endless level from them. Set on the level manager; with no
// templates the game plays the list's board levels again instead.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Ref.h"

namespace Brimvale {

class Level;

struct EndlessRunOptions {
    std::vector<engine::Ref<Level>> templates;
    // Each endless level asks this share of its template's target more than the one before.
    float targetGrowth = 0.02f;
    float maxTargetScale = 2.0f;

    static void Describe(engine::Fields<EndlessRunOptions>& f);
};

}  // namespace Brimvale

#pragma once
// TT_FirstMergeTutorial: right after the first two placements, the pointer goes from one
// board piece to another (coffee pieces first) with the merge text, re-aimed at every
// placement; a merge, or a piece of level 2 on the board, ends it and brings Start and
// Reroll back. Armed with the first upgrade tutorial, it waits for that one's completion.
// With fewer than two pieces to point at it shows its text alone and keeps listening, so
// the next placement aims it; with no two pieces left that could merge it ends at once, as
// the player could otherwise never leave the board.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/game/tutorials/TreskTutorialBase.h"

namespace Brimvale {

class Level;
class PowerUps;

class TT_FirstMergeTutorial final : public TreskTutorialBase {
public:
    static constexpr TutorialType kType = TutorialType::FirstUpgradeMerge;
    static constexpr const char* kText = "Merge power-ups to make them stronger and free up more space!";

    explicit TT_FirstMergeTutorial(TutorialManager& manager) : TreskTutorialBase(manager) {}

    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> rerollButton;
    std::vector<engine::Ref<PowerUps>> placedList;

    void SetListener() override;
    void SetTutorial() override;
    void Completed() override;
    TutorialType GetTutorialType() const override { return kType; }
    bool CanActivate() const override;

private:
    // Whether two pieces on the board or offered could still merge: Start and Reroll are
    // hidden until a merge, so a board with no pair left ends the tutorial instead.
    static bool AnyMergeLeft(const Level& level);
    // Takes the first live piece of definition id 0 other than `other` out of placedList, or
    // else its first such live piece; null when there is none.
    PowerUps* TakeNext(const PowerUps* other);
};

}  // namespace Brimvale

#pragma once
// TT_FirstUpgradeTutorial: a new player's first upgrade board. While the saved level index
// is at most 2 and the saved board holds no piece it can activate (whether or not it was
// completed before), and the board then offers two pieces only. At the phase start it
// tops the gold up to 70, or to the price of the offered pieces together when that is more
// (Start stays hidden until they are placed), hides Start and Reroll, shows the pointer from an offered piece
// to the first empty cell and types its text; each placement re-aims the pointer, the
// second ends it and starts TT_FirstMergeTutorial at once (the buttons stay hidden).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "src/game/tutorials/TreskTutorialBase.h"

namespace Brimvale {

class TT_FirstUpgradeTutorial final : public TreskTutorialBase {
public:
    static constexpr TutorialType kType = TutorialType::FirstUpgrade;
    static constexpr float kLeastGold = 70.0f;
    static constexpr int kLastLevelIndex = 2;
    // The board tutorials aim the pointer this far from the pieces and cells they mean.
    static constexpr engine::Vector3 kPointerOffset{0.0f, -1.0f, 0.0f};
    static constexpr const char* kText =
        "Let's drag and drop some upgrades to make machines better, move all upgrades to board";

    explicit TT_FirstUpgradeTutorial(TutorialManager& manager) : TreskTutorialBase(manager) {}

    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> rerollButton;
    int _totalUpgradePlaced = 0;

    void SetListener() override;
    void SetTutorial() override;
    void Completed() override;
    TutorialType GetTutorialType() const override { return kType; }
    bool CanActivate() const override;

    void CheckComplete();
    // Points from the first offered piece to the first empty cell.
    void SetTutorialAgain();
};

}  // namespace Brimvale

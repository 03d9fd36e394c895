#pragma once
// PowerUps: a piece of the upgrade board — a Draggable that knows its definition and its
// level and, when dropped on a cell, decides what the drop means:
//   - an offered piece the player cannot afford: "Not enough gold", and it goes back;
//   - an empty cell: the piece is placed (and bought, if it was offered);
//   - a cell holding a piece of the same definition and level: the two merge into one
//     piece of the next level on that cell (an offered piece is bought first);
//   - anything else (its own cell, another definition, another level): it goes back.
// A piece is offered (onTheField false) until its first successful drop; from then on it
// is on the board, registered with the board controller. Tapped or pressed and held, it
// says in one line what it does ("Coffee machine brews 20 % faster").

#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/game/upgrades/Draggable.h"

namespace Brimvale {

class PowerUpSO;

class PowerUps : public Draggable {
public:
    static constexpr const char* kNotEnoughGold = "Not enough gold";
    static constexpr float kWhatItDoesSeconds = 2.0f;

    engine::Ref<engine::SpriteRenderer> effectObjectImage;
    engine::Ref<engine::SpriteRenderer> effectTypeImage;
    engine::Ref<engine::SpriteRenderer> outlineImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> effectText;
    const PowerUpSO* currentPowerUpSO = nullptr;
    int currentLevel = 1;
    bool onTheField = false;
    int slotIndex = 0;

    // The price of an offered piece of this level.
    float GetPowerUpCost() const;
    // A board piece is always affordable; an offered one when the stored gold covers it.
    bool IsEnoughMoney() const;
    // other may merge into this piece: same definition, and level equals this piece's.
    bool CanMerge(const PowerUps& other, int level) const;
    void OnTheField();
    void Merge();
    void SetPowerUp(const PowerUpSO* definition, int level, bool placed, bool fromMerge);
    // Puts a piece read from the save onto its cell, free of charge.
    void CreatePowerUpOnLoad(const std::vector<engine::Ref<Slot>>& filledSlots);

    void OnDragEnd(const std::vector<engine::Ref<Slot>>& filledSlots) override;
    // Its definition's line for this piece's level, rising from the piece for a while.
    void ShowWhatItDoes();

    static void Describe(engine::Fields<PowerUps>& f);

protected:
    void Start() override;

private:
    void Place(Slot& target, const std::vector<engine::Ref<Slot>>& filledSlots);
    void MergeInto(PowerUps& onCell);
};

}  // namespace Brimvale

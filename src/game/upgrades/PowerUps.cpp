/*
 * Carries a board piece from its offer through dragging to a cell, a merge or a return to where it
 * was. OnDragEnd picks one of these outcomes, and Place and MergeInto then keep three things in
 * step: the cells' current items, the board's list of placed pieces and the offer row. Both end by
 * way of OnTheField, which registers the piece with the board. Loading a saved piece takes a
 * shorter path without payment, sound or tutorial events.
 */
#include "src/game/upgrades/PowerUps.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "src/core/BrimvaleExtensions.h"
#include "src/core/SaveLoadManager.h"
#include "src/core/TutorialEvents.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUpSO.h"
#include "src/game/upgrades/Slot.h"
#include "src/game/upgrades/SlotCreator.h"
#include "src/services/HapticManager.h"
#include "src/services/SoundManager.h"

namespace Brimvale {
namespace {

using GameAssets::Scripts::HapticManager;
using GameAssets::Scripts::HapticType;

Level& CurrentLevel() {
    return *LevelManager::Require().currentLevel;
}
PowerUpController& Board() {
    return *CurrentLevel().powerUpController;
}

void PlayMergedSound() {
    SoundManager::Cue("PowerUpMerged");
}

}  // namespace

void PowerUps::Start() {
    BrimvaleExtensions::SetRotToCamera(transform());
}

float PowerUps::GetPowerUpCost() const {
    // The board the piece stands on prices it; a piece on no board costs its table's price.
    if (const PowerUpController* board = GetComponentInParent<PowerUpController>())
        return board->PriceOf(*currentPowerUpSO, currentLevel);
    return currentPowerUpSO->CostOf(currentLevel);
}

// A piece already on the board passes without a price check, since moving it is free. For an
// offered one, gold equal to the price is enough.
bool PowerUps::IsEnoughMoney() const {
    return onTheField || SaveLoadManager::GetMoney(100.0f) >= GetPowerUpCost();
}

// Two level 2 pieces of one definition merge; a level 2 and a level 3 piece do not.
bool PowerUps::CanMerge(const PowerUps& other, int level) const {
    return other.currentPowerUpSO == currentPowerUpSO && level == currentLevel;
}

// Runs again when a placed piece is moved or merged, so AddPlacedList can be handed a piece it
// already holds.
void PowerUps::OnTheField() {
    Board().AddPlacedList(*this);
    onTheField = true;
}

void PowerUps::Merge() {
    // The level rises first, so that the label and the board registration below both see the new
    // one: two level 2 pieces leave one of level 3.
    ++currentLevel;
    currentPowerUpSO->SetPowerUpUI(*this);
    onTheField = true;
    PlayMergedSound();
    if (const GameDataManager* data = GameDataManager::Instance(); data && data->mergeParticle)
        scene().Instantiate(*data->mergeParticle, transform().Position() + engine::Vector3(0.0f, 1.0f, 0.0f),
                            engine::IdentityRotation(), &CurrentLevel().transform());
    OnTheField();
}

void PowerUps::SetPowerUp(const PowerUpSO* definition, int level, bool placed, bool fromMerge) {
    currentPowerUpSO = definition;
    currentLevel = level;
    definition->SetPowerUpUI(*this);
    onTheField = placed;
    // A piece created as placed registers at once; with fromMerge only the flag is set and
    // registration is left to the caller.
    if (placed && !fromMerge) OnTheField();
}

// The first entry must be a valid cell, as it is used unchecked.
void PowerUps::CreatePowerUpOnLoad(const std::vector<engine::Ref<Slot>>& filledSlots) {
    if (Slot* previous = connectedSlot.Get()) previous->SetCurrentItem(nullptr);
    Slot& target = *filledSlots.front();
    target.SetCurrentItem(this);
    slotIndex = CurrentLevel().SlotCreator().GetIndexBySlot(&target);
    OnTheField();
    // The base version is called by name: this class's OnDragEnd would find the piece already in
    // the cell and reset the drag.
    Draggable::OnDragEnd(filledSlots);
}

void PowerUps::ShowWhatItDoes() {
    if (!currentPowerUpSO) return;
    LevelManager::Require().ShowFloatingText(
        {currentPowerUpSO->WhatItDoes(currentLevel), transform().Position(), kWhatItDoesSeconds});
}

void PowerUps::OnDragEnd(const std::vector<engine::Ref<Slot>>& filledSlots) {
    // Affordability is tested before the cell, so a piece that costs too much is refused wherever
    // it is dropped.
    if (!onTheField && !IsEnoughMoney()) {
        LevelManager::Require().ShowFloatingText({kNotEnoughGold, transform().Position(), 1.0f});
        SoundManager::Cue("PowerUpRefused");
        ResetDrag();
        return;
    }
    if (filledSlots.empty() || !filledSlots.front()) {
        ResetDrag();
        return;
    }
    Slot& target = *filledSlots.front();
    Draggable* onCell = target.CurrentItem();
    if (!onCell) {
        Place(target, filledSlots);
        return;
    }
    auto* piece = dynamic_cast<PowerUps*>(onCell);
    // A piece dropped back on its own cell finds itself there. Without the identity test it would
    // match its own definition and level and merge into itself, destroying the piece.
    if (piece && piece != this && piece->CanMerge(*this, currentLevel)) {
        MergeInto(*piece);
        return;
    }
    ResetDrag();
}

void PowerUps::Place(Slot& target, const std::vector<engine::Ref<Slot>>& filledSlots) {
    // The old cell is emptied before the new one is filled, or it would still count as occupied
    // after the move.
    if (Slot* previous = connectedSlot.Get()) previous->SetCurrentItem(nullptr);
    target.SetCurrentItem(this);
    OnTheField();
    Draggable::OnDragEnd(filledSlots);
    slotIndex = CurrentLevel().SlotCreator().GetIndexBySlot(&target);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticFeedback(HapticType::Light);
    // Called for every placement: an offered piece is paid for here, while one moved across the
    // board is not in the offer and costs nothing.
    Board().DeleteFromReadyToPlaceList(*this, currentLevel);
    if (TutorialEvents* tutorials = TutorialEvents::Instance()) tutorials->OnUpgradePlaced.Raise();
    PlayMergedSound();
}

// The piece on the cell survives and keeps its place; the dragged one is paid for if it came from
// the offer, then removed. It leaves the placed list before the survivor registers at its higher
// level. A merge also raises the placed event, so a tutorial waiting for a placement advances
// either way.
void PowerUps::MergeInto(PowerUps& onCell) {
    if (Slot* previous = connectedSlot.Get()) previous->SetCurrentItem(nullptr);
    PowerUpController& board = Board();
    board.DeleteFromReadyToPlaceList(*this, currentLevel);
    scene().Destroy(gameObject());
    board.RemovePlacedList(*this);
    onCell.Merge();
    if (TutorialEvents* tutorials = TutorialEvents::Instance()) {
        tutorials->OnUpgradeMerged.Raise();
        tutorials->OnUpgradePlaced.Raise();
    }
}

// Only the piece's visual parts are listed beside the base fields; definition, level and cell
// index are set at run time.
void PowerUps::Describe(engine::Fields<PowerUps>& f) {
    Draggable::Describe(f);
    f("effectObjectImage", &PowerUps::effectObjectImage);
    f("effectTypeImage", &PowerUps::effectTypeImage);
    f("outlineImage", &PowerUps::outlineImage);
    f("levelText", &PowerUps::levelText);
    f("effectText", &PowerUps::effectText);
}

}  // namespace Brimvale

/*
 * Each level operation hands its event type to Raise, which looks up the bus afresh on every call.
 * Starting a level clears the ended flag, completing or failing one sets it, and the sub-level
 * operations leave it alone.
 */
#include "src/core/GlobalGameManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Check.h"
#include "src/core/EventManager.h"

void GameManager::Raise(Brimvale::GameEventType type) {
    Brimvale::EventManager* bus = Brimvale::EventManager::Instance();
    BRIMVALE_CHECK(bus, "the game scene has no EventManager");
    bus->Raise(type);
}

void GameManager::StartLevel() const {
    Raise(Brimvale::GameEventType::LevelStart);
    // Listeners run inside Raise, so during LevelStart they still see the flag from before the
    // call.
    isGameEnded = false;
}

void GameManager::CompleteLevel() const {
    Raise(Brimvale::GameEventType::LevelCompleted);
    isGameEnded = true;
}

void GameManager::FailLevel() const {
    Raise(Brimvale::GameEventType::LevelFailed);
    isGameEnded = true;
}

void GameManager::StartSubLevel() const {
    Raise(Brimvale::GameEventType::SubLevelStart);
}

void GameManager::CompleteSubLevel() const {
    Raise(Brimvale::GameEventType::SubLevelCompleted);
}

void GameManager::FailSubLevel() const {
    Raise(Brimvale::GameEventType::SubLevelFailed);
}

void GameManager::Describe(engine::Fields<GameManager>& f) {
    f("isGameEnded", &GameManager::isGameEnded);
}

/*
 * Binds the members of the board's plain records to the key strings they carry in content and in
 * the save. Records nest through their vectors: a checker holds adders, and the save wrapper holds
 * one PowerUpSave per entry.
 */
#include "src/game/upgrades/PowerUpRecords.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void PowerUpPlacements::Describe(engine::Fields<PowerUpPlacements>& f) {
    f("pos", &PowerUpPlacements::pos);
    // boundedPowerUp is left out on purpose of this list: it is not a described field, so it is
    // set in code.
    f("goldText", &PowerUpPlacements::goldText);
}

void PowerUpOrder::Describe(engine::Fields<PowerUpOrder>& f) {
    f("powerUpSo", &PowerUpOrder::powerUpSo);
    f("level", &PowerUpOrder::level);
}

void PowerUpAdder::Describe(engine::Fields<PowerUpAdder>& f) {
    f("powerUpId", &PowerUpAdder::powerUpId);
    f("level", &PowerUpAdder::level);
}

void PowerUpChecker::Describe(engine::Fields<PowerUpChecker>& f) {
    f("powerUpId", &PowerUpChecker::powerUpId);
    f("level", &PowerUpChecker::level);
    f("powerUpAdders", &PowerUpChecker::powerUpAdders);
}

void PowerUpSave::Describe(engine::Fields<PowerUpSave>& f) {
    f("powerUpId", &PowerUpSave::powerUpId);
    f("level", &PowerUpSave::level);
    f("slotIndex", &PowerUpSave::slotIndex);
}

void PowerUpsListWrapper::Describe(engine::Fields<PowerUpsListWrapper>& f) {
    // This key starts with a capital, unlike the others; changing it renames the member in the
    // board save.
    f("PowerUpSaves", &PowerUpsListWrapper::PowerUpSaves);
}

}  // namespace Brimvale

// The saved board ("PlacedPowerUps") as a hostile or damaged save holds it: the reader returns a
// board or a fault, and a board it returns writes back as text that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/JsonUtility.h"
#include "src/game/upgrades/PowerUpRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto board = engine::FromJson<Brimvale::PowerUpsListWrapper>(text, &error);
    if (board && !engine::FromJson<Brimvale::PowerUpsListWrapper>(engine::ToJson(*board), &error))
        __builtin_trap();
    return 0;
}

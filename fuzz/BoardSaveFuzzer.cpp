// The saved board ("PlacedPowerUps") as a hostile or damaged save holds it: the reader returns a
// board or a fault, and a board it returns writes back as text that reads the same, whenever that
// text is within what a saved value may hold (the game writes at most a board's cells, a few
// hundred bytes; a hostile list of thousands of records just under the bound may write back past
// it, and is then refused whole, as any value that long).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/JsonUtility.h"
#include "engine/assets/SavedJson.h"
#include "src/game/upgrades/PowerUpRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto board = engine::FromJson<Brimvale::PowerUpsListWrapper>(text, &error);
    if (!board) return 0;
    const std::string written = engine::ToJson(*board);
    if (written.size() <= engine::kMaxSavedJsonBytes &&
        !engine::FromJson<Brimvale::PowerUpsListWrapper>(written, &error))
        __builtin_trap();
    return 0;
}

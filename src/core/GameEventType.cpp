/*
 * Turns an event value into text by scanning the name table, first match wins.
 */
#include "src/core/GameEventType.h"

namespace Brimvale {

std::string ToString(GameEventType type) {
    for (const auto& entry : EnumNames(type))
        if (entry.value == type) return std::string(entry.name);
    return std::to_string(static_cast<int>(type));
}

}  // namespace Brimvale

// A value the save file holds, of any SQLite type, read as each type the game asks for and then as
// the progress it stands for: no read may reach an undefined conversion.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/store/StoredValue.h"
#include "src/core/SaveLoadManager.h"

namespace {

// The first byte picks the SQLite type; the rest is the value's bytes.
engine::StoredValue ValueOf(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return std::monostate{};
    const std::uint8_t kind = data[0] % 6;
    ++data;
    --size;
    switch (kind) {
        case 1: {
            std::int64_t whole = 0;
            std::memcpy(&whole, data, std::min(size, sizeof whole));
            return whole;
        }
        case 2: {
            double real = 0;
            std::memcpy(&real, data, std::min(size, sizeof real));
            return real;
        }
        case 3:
            return std::string(reinterpret_cast<const char*>(data), size);
        case 4:
            return engine::StoredBlob{{data, data + size}};
        case 5: {
            std::int64_t kind = 0;
            std::memcpy(&kind, data, std::min(size, sizeof kind));
            return engine::StoredUnknownKind{kind};
        }
        default:
            return std::monostate{};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::StoredValue value = ValueOf(data, size);
    (void)engine::DescribeStoredValue(value);
    (void)engine::ReadString(value);
    if (const auto level = engine::ReadInt(value); level && Brimvale::SaveLoadManager::IsLevel(*level)) {
        // The level label adds one: a readable level always has a next.
        volatile int next = *level + 1;
        (void)next;
    }
    if (const auto money = engine::ReadFloat(value); money && Brimvale::SaveLoadManager::IsMoney(*money)) {
        // Labels and the analytics score truncate the balance.
        volatile int whole = static_cast<int>(*money);
        (void)whole;
    }
    return 0;
}

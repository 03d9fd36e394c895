// One content file, as a designer or a broken download could leave it, loaded with every game type
// registered: the loader must report faults, never crash or run into undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "src/boot/GameContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    engine::AssetDatabase database;
    Brimvale::RegisterGameTypes(database);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::LoadReport report = database.Load({{"content/fuzz/input.json", text}});
    (void)report.Lines();
    return 0;
}

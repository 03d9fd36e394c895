// A replay file as anyone could write it: every line is read or named as a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/app/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::ReplayLoad load = engine::ParseReplay(text, "fuzz.jsonl");
    // What was read must write back as a line that reads the same.
    for (const engine::RecordedInput& input : load.inputs) {
        if (!input.event) continue;
        const engine::ReplayLoad again =
            engine::ParseReplay(engine::ToJsonLine(input.frame, *input.event), "again.jsonl");
        if (!again.Ok() || again.inputs.size() != 1) __builtin_trap();
    }
    return 0;
}

// The saved list of finished tutorials ("CompletedTutorials") as a hostile or damaged save holds
// it: every fault is named, and what was read writes back as text that reads without fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "src/game/tutorials/TutorialWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const Brimvale::TutorialWrapper read = Brimvale::TutorialWrapper::FromJson(text, problems);
    std::vector<std::string> again;
    (void)Brimvale::TutorialWrapper::FromJson(read.ToJson(), again);
    if (!again.empty()) __builtin_trap();
    return 0;
}

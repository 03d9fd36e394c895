/*
 * Default behaviour for a platform: a blocking frame loop, and a screenshot request that is always
 * refused with a message.
 */
#include "engine/app/Platform.h"

namespace engine {

void Platform::RunFrames(const std::function<bool()>& frame) {
    while (frame()) {
    }
}

bool Platform::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    error = "no picture to write to " + file.string() + ": this run has no window";
    return false;
}

}  // namespace engine

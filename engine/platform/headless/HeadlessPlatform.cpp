/*
 * Advances each frame by the application's fixed step, whatever the settings.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/app/Application.h"

namespace engine {

float HeadlessPlatform::FrameDelta(const Settings&) {
    return Application::kFixedStep;
}

}  // namespace engine

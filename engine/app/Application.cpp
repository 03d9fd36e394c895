/*
 * Drives a scene from a platform: Run gives the platform a callback that calls Frame until a quit
 * or the time limit ends it. Quits from either side meet in one flag that is never cleared.
 */
#include "engine/app/Application.h"

#include <algorithm>

namespace engine {

Application::Application(std::unique_ptr<Platform> platform, std::uint32_t seed)
    : _platform(std::move(platform)), _scene("Game") {
    _scene.random().Seed(seed);
}

void Application::RequestQuit(int exitCode) {
    _quit = true;
    _exitCode = exitCode;
}

bool Application::Frame() {
    if (!_platform->PumpEvents(_scene)) _quit = true;
    if (_quit) return false;
    if (_platform->IsRunnable()) {
        // A negative delta becomes 0.
        const float delta = std::clamp(_platform->FrameDelta(settings()), 0.0f, kMaxFrameDelta);
        _scene.Step(delta);
        _platform->Present(_scene);
    }
    // Read again because the step itself may have asked to quit.
    return !_quit;
}

int Application::Run(std::optional<double> gameSecondsLimit) {
    _platform->RunFrames([this, gameSecondsLimit] {
        if (_quit) return false;
        // Half a step of slack so that "1 second" is exactly 60 steps despite rounding.
        if (gameSecondsLimit &&
            _scene.time().UnscaledTimePrecise() + static_cast<double>(kFixedStep) / 2 >= *gameSecondsLimit)
            return false;
        return Frame();
    });
    return _exitCode;
}

}  // namespace engine

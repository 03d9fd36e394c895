#include "engine/app/Application.h"

#include <algorithm>

namespace engine {

Application::Application(std::unique_ptr<Platform> platform, std::uint32_t seed)
    : platform_(std::move(platform)), scene_("Game") {
    scene_.random().Seed(seed);
}

void Application::RequestQuit(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}

bool Application::Frame() {
    if (!platform_->PumpEvents(scene_)) quit_ = true;
    if (quit_) return false;
    if (platform_->IsRunnable()) {
        const float delta = std::clamp(platform_->FrameDelta(settings()), 0.0f, kMaxFrameDelta);
        scene_.Step(delta);
        platform_->Present(scene_);
    }
    return !quit_;
}

int Application::Run(std::optional<double> gameSecondsLimit) {
    platform_->RunFrames([this, gameSecondsLimit] {
        if (quit_) return false;
        // Half a step of slack so that "1 second" is exactly 60 steps despite rounding.
        if (gameSecondsLimit &&
            scene_.time().UnscaledTimePrecise() + static_cast<double>(kFixedStep) / 2 >= *gameSecondsLimit)
            return false;
        return Frame();
    });
    return exitCode_;
}

}  // namespace engine

#pragma once
// Application: the frame loop. Each frame it pumps the platform's events, steps the scene
// by the platform's delta (fixed 1/60 s headless; real time clamped to 0.1 s in a window,
// so a stall never skips game logic) and presents. It stops when the platform says quit,
// when the game asks, or when a time limit runs out (in seconds of stepped frame time, so a
// paused game still reaches it).

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/app/Platform.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Settings.h"
#include "engine/core/Scene.h"

namespace engine {

class Application {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;
    static constexpr float kMaxFrameDelta = 0.1f;

    explicit Application(std::unique_ptr<Platform> platform, std::uint32_t seed = 1);

    Scene& scene() { return _scene; }
    SceneManager& scenes() { return _scene.System<SceneManager>(); }
    Settings& settings() { return _scene.System<Settings>(); }
    Platform& platform() { return *_platform; }

    // Runs until quit; returns the exit code asked for (0 by default).
    int Run(std::optional<double> gameSecondsLimit = std::nullopt);
    // One frame; false once the loop should end.
    bool Frame();
    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return _quit; }

private:
    std::unique_ptr<Platform> _platform;
    Scene _scene;
    bool _quit = false;
    int _exitCode = 0;
};

}  // namespace engine

// brimvale: the game's executable. Parses the flags, checks the content (a broken content
// file stops the game with status 2 before the save is touched), opens the save, then
// runs the frame loop until the player quits or a limit is reached.
#include <SDL.h>

#include <iostream>
#include <memory>
#include <functional>
#include <optional>
#include <utility>

#include "app/CommandLine.h"
#include "engine/app/Application.h"
#include "engine/app/InputRecording.h"
#include "engine/app/StateDump.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HapticsSystem.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlHapticsBackend.h"
#include "engine/platform/sdl/SdlMixerAudioBackend.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/store/PersistentStore.h"
#include "engine/store/PlayerPrefs.h"
#include "src/boot/GameContent.h"
#include "src/core/AnalyticsJsonLines.h"
#include "src/core/EventManager.h"
#include "src/game/flow/LevelManager.h"
#include "src/game/flow/LevelResultLog.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

// Ends a --levels run once the last level asked for has ended and its end panel (shown up
// to three seconds after a win) has been on screen for a moment, so the closing picture
// and state show how the level ended.
class LevelLimit : public engine::SceneSystem {
public:
    static constexpr float kLinger = Brimvale::LevelManager::kCompletedPanelDelay + 0.15f;

    void Set(int levels, std::function<void()> quit) {
        levels_ = levels;
        quit_ = std::move(quit);
    }
    void EndFrame(engine::Scene& scene) override {
        const auto& results = scene.System<Brimvale::LevelResultLog>().Results();
        if (levels_ <= 0 || static_cast<int>(results.size()) < levels_) return;
        const float now = scene.time().CurrentTime();
        if (!reachedAt_) reachedAt_ = now;
        if (now >= *reachedAt_ + kLinger && quit_) std::exchange(quit_, nullptr)();
    }

private:
    int levels_ = 0;
    std::optional<float> reachedAt_;
    std::function<void()> quit_;
};

std::filesystem::path DefaultSaveDir() {
    std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Brimvale", "Cafe"), &SDL_free);
    if (!path) throw std::runtime_error(std::string("no per-user data folder: ") + SDL_GetError());
    return path.get();
}

int Run(const Brimvale::CommandLine& flags) {
    engine::ReplayLoad replay;
    if (flags.replay) {
        replay = engine::LoadReplay(*flags.replay);
        if (!replay.Ok()) {
            for (const auto& error : replay.errors) std::cerr << error << '\n';
            return 2;
        }
    }
    engine::AssetDatabase content;
    Brimvale::RegisterGameTypes(content);
    const engine::LoadReport report = content.LoadDirectory(flags.contentDir);
    if (!report.Ok()) return engine::ReportContentErrors(report, std::cerr);
    if (flags.replay) {
        const auto unknown = engine::UnknownTapPaths(replay.inputs, flags.replay->string(), content.Templates());
        for (const auto& error : unknown) std::cerr << error << '\n';
        if (!unknown.empty()) return 2;
    }
    engine::Resources::Binding contentBinding(content);

    const auto saveDir = flags.saveDir.empty() ? DefaultSaveDir() : flags.saveDir;
    auto store = engine::PersistentStore::Open(saveDir);
    engine::PlayerPrefs::Binding saveBinding(*store);
    Brimvale::AnalyticsJsonLines analytics(saveDir / "analytics.jsonl");
    Brimvale::AnalyticsSdk::Binding analyticsBinding(analytics);
    // No in-game console is built into this version; the switch is still honoured.
    Brimvale::EventManager::InitDebugConsole([] { engine::Log::Info("The debug console is not available in this build"); });

    std::unique_ptr<engine::Platform> platform;
    engine::SdlPlatform* window = nullptr;
    if (flags.headless) {
        platform = std::make_unique<engine::HeadlessPlatform>();
    } else {
        engine::SdlOptions options;
        options.width = flags.windowWidth;
        options.height = flags.windowHeight;
        options.fullscreen = flags.fullscreen;
        options.fixedTimeStep = flags.fixedStep;
        std::string error;
        auto sdl = engine::SdlPlatform::Create(options, error);
        if (!sdl) {
            std::cerr << "brimvale: " << error << "\n(run with --headless to play without a window)\n";
            return 1;
        }
        window = sdl.get();
        // A killed or backgrounded game keeps everything: flush the save whenever it pauses.
        window->onPause = [&store] { store->Save(); };
        platform = std::move(sdl);
    }
    engine::Application app(std::move(platform), flags.seed);
    if (window) {
        std::string audioError;
        if (auto mixer = engine::SdlMixerAudioBackend::Create(audioError))
            app.scene().System<engine::AudioSystem>().SetBackend(std::move(mixer));
        else
            engine::Log::Warning("no sound: " + audioError);
        app.scene().System<engine::HapticsSystem>().SetBackend(std::make_unique<engine::SdlHapticsBackend>());
    }
    Brimvale::AddGameScenes(app.scenes(), content);
    app.scenes().LoadScene(app.scene(), 1);
    // Every level's end is one line on stdout, whoever plays.
    const engine::ScopedConnection printResults = app.scene().System<Brimvale::LevelResultLog>().OnResult.Add(
        [](const Brimvale::LevelResult& result) { std::cout << result.Line() << std::endl; });
    if (flags.levels) app.scene().System<LevelLimit>().Set(*flags.levels, [&app] { app.RequestQuit(); });
    if (flags.autoplay)
        app.scene().System<Brimvale::AutoPlayer>().Start(flags.seed, *Brimvale::PlayerModel::Named(flags.player));
    std::optional<engine::InputRecorder> recorder;
    engine::ScopedConnection replayFailed;
    if (flags.record) recorder.emplace(app.scene(), *flags.record);
    if (flags.replay) {
        auto& replayer = app.scene().System<engine::InputReplayer>();
        replayer.Load(std::move(replay.inputs), flags.replay->string());
        // The replayer has logged the file, line and frame.
        replayFailed = replayer.OnFailed.Add([&app](const std::string&) { app.RequestQuit(2); });
        replayer.Begin(app.scene());
    }
    const int exitCode = app.Run(flags.seconds);
    store->Save();

    if (flags.screenshot) {
        std::string error;
        if (!app.platform().SaveScreenshot(*flags.screenshot, error)) {
            std::cerr << "brimvale: " << error << '\n';
            return 1;
        }
    }

    if (flags.dumpState) {
        engine::StateDump dump;
        Brimvale::AddGameStateSections(dump);
        std::string error;
        if (!dump.WriteTo(*flags.dumpState, app.scene(), error)) {
            std::cerr << "brimvale: " << error << '\n';
            return 1;
        }
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = Brimvale::ParseCommandLine(argc, argv);
    if (!parsed.flags) return parsed.exitCode;
    try {
        return Run(*parsed.flags);
    } catch (const std::exception& error) {
        std::cerr << "brimvale: " << error.what() << '\n';
        return 1;
    }
}

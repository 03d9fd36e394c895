// brimvale: the game's executable. Parses the flags, opens the window (or the headless
// platform) and shows the boot screen; behind it the content is checked (a broken content
// file stops the game with status 2 before the save is touched) and the save opened; then
// the café plays until the player quits or a limit is reached.
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/CommandLine.h"
#include "engine/app/Application.h"
#include "engine/app/InputRecording.h"
#include "engine/app/ProcessExit.h"
#include "engine/app/StateDump.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/CaptureAudioBackend.h"
#include "engine/audio/HapticsSystem.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/DebugConsole.h"
#include "engine/platform/sdl/SdlHapticsBackend.h"
#include "engine/platform/sdl/SdlMixerAudioBackend.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/UserDataFolder.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebHapticsBackend.h"
#endif
#include "engine/store/PersistentStore.h"
#include "engine/store/PlayerPrefs.h"
#include "src/art/IconArt.h"
#include "src/boot/BootScene.h"
#include "src/boot/GameContent.h"
#include "src/core/AnalyticsJsonLines.h"
#include "src/core/EventManager.h"
#include "src/game/flow/DebugEntries.h"
#include "src/game/flow/DebugEntryQueue.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/LevelManager.h"
#include "src/services/MusicPlayer.h"
#include "src/services/SoundFiles.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

// Ends a --levels run once the last level asked for has ended and its end panel (shown up
// to three seconds after a win) has been on screen for a moment, so the closing picture
// and state show how the level ended.
class LevelLimit : public engine::SceneSystem {
public:
    static constexpr float kLinger = Brimvale::LevelManager::kCompletedPanelDelay + 0.15f;

    void Set(int levels, std::function<void()> quit) {
        _levels = levels;
        _quit = std::move(quit);
    }
    void EndFrame(engine::Scene& scene) override {
        const auto& results = scene.System<Brimvale::LevelResultLog>().Results();
        if (_levels <= 0 || static_cast<int>(results.size()) < _levels) return;
        const float now = scene.time().CurrentTime();
        if (!_reachedAt) _reachedAt = now;
        if (now >= *_reachedAt + kLinger && _quit) std::exchange(_quit, nullptr)();
    }

private:
    int _levels = 0;
    std::optional<float> _reachedAt;
    std::function<void()> _quit;
};

// The rate a --capture-audio run mixes at: the sound card's usual one.
constexpr int kCaptureRate = 44100;

// The built-in player never plays on the player's own progress: a demo keeps a save of its
// own beside it, unless --save-dir names one.
std::filesystem::path SaveFolder(const Brimvale::CommandLine& flags) {
    if (!flags.saveDir.empty()) return flags.saveDir;
    const std::filesystem::path own = engine::UserDataFolder("Brimvale", "Cafe");
    return flags.autoplay ? own / "autoplay" : own;
}

// What the café scene is built from, read while the boot screen shows: the content (a
// broken file ends the run with status 2 before the save is opened), then the save and the
// analytics log, bound for the rest of the run.
class GameData {
public:
    // Thrown out of the frame that reads the content when it is broken; the errors have
    // been printed.
    struct Broken {
        int exitCode;
    };

    GameData(const Brimvale::CommandLine& flags, const engine::ReplayLoad& replay)
        : _flags(flags), _replay(replay) {
        Brimvale::RegisterGameTypes(_content);
    }

    const engine::AssetDatabase& content() const { return _content; }
    engine::PersistentStore* store() const { return _store.get(); }

    // The save and the analytics log closed, in the reverse of their opening, once nothing
    // plays any more: what the process must leave on disk.
    void Close() {
        _analyticsBinding.reset();
        _analytics.reset();
        _saveBinding.reset();
        _store.reset();
    }

    // initialiseConsole runs when the configuration switches the development console on.
    void Load(const std::function<void()>& initialiseConsole) {
        engine::LoadReport report = _content.LoadDirectory(_flags.contentDir);
        if (report.Ok()) Brimvale::CheckGameContent(_content, _flags.contentDir, report);
        if (!report.Ok()) throw Broken{engine::ReportContentErrors(report, std::cerr)};
        // A replay that taps an object the content does not have is broken too.
        if (_flags.replay) {
            const auto unknown =
                engine::UnknownTapPaths(_replay.inputs, _flags.replay->string(), _content.Templates());
            for (const auto& error : unknown) std::cerr << error << '\n';
            if (!unknown.empty()) throw Broken{2};
        }
        _contentBinding.emplace(_content);
        const auto saveDir = SaveFolder(_flags);
        _store = engine::PersistentStore::Open(saveDir);
        _saveBinding.emplace(*_store);
        _analytics.emplace(saveDir / "analytics.jsonl");
        _analyticsBinding.emplace(*_analytics);
        Brimvale::EventManager::InitDebugConsole(initialiseConsole);
    }

private:
    const Brimvale::CommandLine& _flags;
    const engine::ReplayLoad& _replay;
    engine::AssetDatabase _content;
    std::optional<engine::Resources::Binding> _contentBinding;
    std::unique_ptr<engine::PersistentStore> _store;
    std::optional<engine::PlayerPrefs::Binding> _saveBinding;
    std::optional<Brimvale::AnalyticsJsonLines> _analytics;
    std::optional<Brimvale::AnalyticsSdk::Binding> _analyticsBinding;
};

// --render-sounds: the audio table as WAV files, from the content alone; nothing is played
// and no save is opened.
int RenderSounds(const Brimvale::CommandLine& flags) {
    engine::AssetDatabase content;
    Brimvale::RegisterGameTypes(content);
    engine::LoadReport report = content.LoadDirectory(flags.contentDir);
    if (report.Ok()) Brimvale::CheckGameContent(content, flags.contentDir, report);
    if (!report.Ok()) return engine::ReportContentErrors(report, std::cerr);
    const engine::Resources::Binding binding(content);
    const GameAssets::Scripts::MusicPlayer* table = GameAssets::Scripts::MusicPlayer::Instance();
    if (!table) return 2;  // the singleton has said what is missing
    const Brimvale::SoundFilesResult result = Brimvale::WriteSoundFiles(*table, *flags.renderSounds);
    for (const auto& file : result.written) std::cout << file.string() << '\n';
    if (!result.error.empty()) {
        std::cerr << "brimvale: " << result.error << '\n';
        return 1;
    }
    return 0;
}

int Run(const Brimvale::CommandLine& flags) {
    if (flags.renderSounds) return RenderSounds(flags);
    engine::ReplayLoad replay;
    if (flags.replay) {
        replay = engine::LoadReplay(*flags.replay);
        if (!replay.Ok()) {
            for (const auto& error : replay.errors) std::cerr << error << '\n';
            return 2;
        }
    }
    // Declared before the application: the scene goes before the content it was copied from.
    GameData data(flags, replay);
    // The boot screen's few files are read first, so it can show while the rest is read.
    Brimvale::BootScene boot;
    if (const engine::LoadReport report = boot.Load(flags.contentDir); !report.Ok())
        return engine::ReportContentErrors(report, std::cerr);

    std::unique_ptr<engine::Platform> platform;
    engine::SdlPlatform* window = nullptr;
    if (flags.headless) {
        platform = std::make_unique<engine::HeadlessPlatform>();
    } else {
        engine::SdlOptions options;
        options.width = flags.windowWidth;
        options.height = flags.windowHeight;
        options.fullscreen = flags.fullscreen;
#ifdef __EMSCRIPTEN__
        // A phone's screen is filled whatever its shape; the desktop window keeps its 9:16.
        options.shapes = engine::AspectRange::Portrait();
#endif
        options.fixedTimeStep = flags.fixedStep;
        options.title = "Brimvale Café";
        options.icons = &Brimvale::IconArt::Icons();
        // Offscreen, only the picture written at exit is ever seen.
        options.drawOnlyWhatIsRead = flags.screenshot.has_value();
        std::string error;
        auto sdl = engine::SdlPlatform::Create(options, error);
        if (!sdl) {
            std::cerr << "brimvale: " << error << "\n(run with --headless to play without a window)\n";
            return 1;
        }
        window = sdl.get();
        // A killed or backgrounded game keeps everything: flush the save whenever it pauses.
        window->onPause = [&data] {
            if (engine::PersistentStore* store = data.store()) store->Save();
        };
        platform = std::move(sdl);
    }
    // Before the application: the mix goes on being written until the scene has gone.
    std::optional<engine::WavWriter> capture;
    if (flags.captureAudio) {
        capture.emplace(*flags.captureAudio, kCaptureRate, 2);
        if (!capture->Ok()) {
            std::cerr << "brimvale: " << capture->Error() << '\n';
            return 1;
        }
    }
    engine::Application app(std::move(platform), flags.seed);
    if (capture)
        app.scene().System<engine::AudioSystem>().SetBackend(std::make_unique<engine::CaptureAudioBackend>(
            kCaptureRate, 2,
            [&capture](const float* frames, std::size_t count) { capture->Write(frames, count); }));
    if (window) {
        std::string audioError;
        if (auto mixer = engine::SdlMixerAudioBackend::Create(audioError))
            app.scene().System<engine::AudioSystem>().SetBackend(std::move(mixer));
        else
            engine::Log::Warning("no sound: " + audioError);
#ifdef __EMSCRIPTEN__
        app.scene().System<engine::HapticsSystem>().SetBackend(std::make_unique<engine::WebHapticsBackend>());
#else
        app.scene().System<engine::HapticsSystem>().SetBackend(std::make_unique<engine::SdlHapticsBackend>());
#endif
    }
    // The console over the window: on when the configuration switches it on, or asked for.
    // Only --debug-console hears that a build has none: the configuration's switch is for
    // development builds, and a player's build would warn at every start.
    std::unique_ptr<engine::DebugConsole> console;
    const auto openConsole = [&console, window, &flags](bool asked) {
        if (!window || console) return;
        std::string error;
        console = engine::DebugConsole::Create(*window, error);
        if (!console) {
            if (asked) engine::Log::Warning("no debug console: " + error);
            return;
        }
        for (const auto& entry : Brimvale::DebugEntries::All())
            console->AddEntry(std::string(entry.name), entry.run);
        console->SetOpen(flags.debugConsole);
    };
    Brimvale::AddGameScenes(app.scenes(), data.content(), boot, [&data, &flags, &openConsole] {
        data.Load([&openConsole] { openConsole(false); });
        if (flags.debugConsole) openConsole(true);
    });
    // The boot screen comes first; the content is read in the frame after it is shown.
    app.scenes().LoadScene(app.scene(), 0);
    // Every level's end is one line on stdout, whoever plays.
    const engine::ScopedConnection printResults = app.scene().System<Brimvale::LevelResultLog>().OnResult.Add(
        [](const Brimvale::LevelResult& result) { std::cout << result.Line() << std::endl; });
    if (flags.levels) app.scene().System<LevelLimit>().Set(*flags.levels, [&app] { app.RequestQuit(); });
    if (flags.autoplay)
        app.scene().System<Brimvale::AutoPlayer>().Start(flags.seed,
                                                         *Brimvale::PlayerModel::Named(flags.player));
    app.scene().System<Brimvale::DebugEntryQueue>().Queue(flags.debugEntries);
    std::optional<engine::InputRecorder> recorder;
    engine::ScopedConnection replayFailed;
    if (flags.record) recorder.emplace(app.scene(), *flags.record);
    if (flags.replay) {
        auto& replayer = app.scene().System<engine::InputReplayer>();
        // A copy: the content check reads the taps once the boot screen has shown.
        replayer.Load(replay.inputs, flags.replay->string());
        // The replayer has logged the file, line and frame.
        replayFailed = replayer.OnFailed.Add([&app](const std::string&) { app.RequestQuit(2); });
        replayer.Begin(app.scene());
    }
    int exitCode = 0;
    try {
        exitCode = app.Run(flags.seconds);
    } catch (const GameData::Broken& broken) {
        return broken.exitCode;
    } catch (const std::logic_error& fault) {
        // A bug (a failed BRIMVALE_CHECK, an engine call with a bad argument): say where,
        // keep what the save holds (every write so far is committed, a level's end all or
        // nothing) and stop, rather than play on from a broken state.
        std::cerr << "brimvale: coding fault: " << fault.what() << '\n';
        if (engine::PersistentStore* store = data.store()) store->Save();
        return 3;
    } catch (const std::exception& error) {
        std::cerr << "brimvale: " << error.what() << '\n';
        if (engine::PersistentStore* store = data.store()) store->Save();
        return 1;
    }
    // A run stopped before the content was read has no save to flush.
    if (engine::PersistentStore* store = data.store()) store->Save();

    // Every file the run was asked to write is told about when it could not be, and the run
    // fails (status 1) unless it already failed otherwise.
    auto failed = [&exitCode](const std::string& what) {
        std::cerr << "brimvale: " << what << '\n';
        if (exitCode == 0) exitCode = 1;
    };
    if (capture && !capture->Close()) failed(capture->Error());
    if (flags.screenshot) {
        std::string error;
        if (!app.platform().SaveScreenshot(*flags.screenshot, error)) failed(error);
    }
    if (flags.dumpState) {
        engine::StateDump dump;
        Brimvale::AddGameStateSections(dump);
        std::string error;
        if (!dump.WriteTo(*flags.dumpState, app.scene(), error)) failed(error);
    }
    if (recorder && !recorder->Failure().empty()) failed(recorder->Failure());
    // The store tried once more as the game quit; what still failed is lost and must be said.
    if (const engine::PersistentStore* store = data.store(); store && !store->WriteFailure().empty())
        failed("progress could not be saved: " + store->WriteFailure());
    // Once the save is closed, the scene, the content, the window and the sound device go
    // with the process.
    if constexpr (engine::kExitSkipsTeardown) {
        data.Close();
        engine::ExitWithoutTeardown(exitCode);
    }
    return exitCode;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// In a browser the game's frames are called back after main has handed the page its loop:
// the platform leaves main by a JavaScript exception that skips the C++ frames between, and
// every try block or cleanup on its way puts the stack pointer back to where its frame
// began. The game's objects live in Run's frame, so nothing older than Run may catch or
// clean up: the flags are static, and an exception that escapes reaches the page, which
// shows it with the lines the game printed before it.
int main(int argc, char** argv) {
    static const auto parsed = Brimvale::ParseCommandLine(argc, argv);
    if (!parsed.flags) return parsed.exitCode;
    return Run(*parsed.flags);
}
#else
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
#endif

// brimvale: the game's executable. Parses the flags, checks the content (a broken content
// file stops the game with status 2 before the save is touched), opens the save, then
// runs the frame loop until the player quits or a limit is reached.
#include <SDL.h>

#include <iostream>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "engine/app/Application.h"
#include "engine/app/InputRecording.h"
#include "engine/app/StateDump.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/store/PersistentStore.h"
#include "engine/store/PlayerPrefs.h"
#include "src/boot/GameContent.h"
#include "src/core/AnalyticsJsonLines.h"
#include "src/core/EventManager.h"

namespace {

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
    engine::Resources::Binding contentBinding(content);

    const auto saveDir = flags.saveDir.empty() ? DefaultSaveDir() : flags.saveDir;
    auto store = engine::PersistentStore::Open(saveDir);
    engine::PlayerPrefs::Binding saveBinding(*store);
    Brimvale::AnalyticsJsonLines analytics(saveDir / "analytics.jsonl");
    Brimvale::AnalyticsSdk::Binding analyticsBinding(analytics);
    // No in-game console is built into this version; the switch is still honoured.
    Brimvale::EventManager::InitDebugConsole([] { engine::Log::Info("The debug console is not available in this build"); });

    if (!flags.headless) {
        std::cerr << "brimvale: this build has no window platform yet; run with --headless\n";
        return 1;
    }
    engine::Application app(std::make_unique<engine::HeadlessPlatform>(), flags.seed);
    Brimvale::AddGameScenes(app.scenes(), content);
    app.scenes().LoadScene(app.scene(), 1);
    std::optional<engine::InputRecorder> recorder;
    if (flags.record) recorder.emplace(app.scene(), *flags.record);
    if (flags.replay) {
        auto& replayer = app.scene().System<engine::InputReplayer>();
        replayer.Load(std::move(replay.inputs), flags.replay->string());
        replayer.Begin(app.scene());
    }
    const int exitCode = app.Run(flags.seconds);
    store->Save();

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

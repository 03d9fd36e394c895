// The upgrade board's costs, on the real first board level: one frame of the upgrade phase
// while a piece is dragged across the board (the finger tracker, the drag plane cast and
// everything else a frame runs), and rebuilding a full saved board of twelve pieces — the
// save read, parsed, checked and every piece made and put on its cell.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PersistentStore.h"
#include "engine/store/PlayerPrefs.h"
#include "src/boot/GameContent.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/upgrades/SlotCreator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game at the first board level's upgrade phase, its save in a scratch folder.
class OpenBoard {
public:
    explicit OpenBoard(const std::string& savedBoard) {
        _dir =
            std::filesystem::temp_directory_path() / ("brimvale-board-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        _store = engine::PersistentStore::Open(_dir);
        _prefs = std::make_unique<engine::PlayerPrefs::Binding>(*_store);
        engine::Log::SetEchoToStderr(false);
        Brimvale::RegisterGameTypes(_content);
        if (!_content.LoadDirectory(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content").Ok())
            throw std::runtime_error("the game content does not load");
        _resources = std::make_unique<engine::Resources::Binding>(_content);
        Brimvale::SaveLoadManager::SetLevel(1);
        Brimvale::SaveLoadManager::SetMoney(100000.0f);
        if (!savedBoard.empty())
            engine::PlayerPrefs::SetString(Brimvale::PowerUpController::SaveKey, savedBoard);
        _scene = std::make_unique<engine::Scene>("Game");
        _scene->Instantiate(*_content.Template(Brimvale::kGameSceneTemplate));
        Step(3);
        if (Brimvale::LevelManager::Require().State() !=
            Brimvale::LevelManager::LevelStates::UpgradeSelectPhase)
            throw std::runtime_error("the board level did not open its board");
    }
    ~OpenBoard() {
        _scene.reset();
        _resources.reset();
        _prefs.reset();
        _store.reset();
        engine::Log::SetEchoToStderr(true);
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    OpenBoard(const OpenBoard&) = delete;
    OpenBoard& operator=(const OpenBoard&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _scene->Step(kFrame);
    }
    engine::Scene& scene() { return *_scene; }
    Brimvale::Level& level() { return *Brimvale::LevelManager::Require().currentLevel; }

private:
    std::filesystem::path _dir;
    std::unique_ptr<engine::PersistentStore> _store;
    std::unique_ptr<engine::PlayerPrefs::Binding> _prefs;
    engine::AssetDatabase _content;
    std::unique_ptr<engine::Resources::Binding> _resources;
    std::unique_ptr<engine::Scene> _scene;
};

std::string FullBoard() {
    std::string records;
    for (int cell = 0; cell < 12; ++cell)
        records += (cell ? "," : "") + std::string(R"({"powerUpId":)") + std::to_string(cell % 8) +
                   R"(,"level":)" + std::to_string(1 + cell % 3) + R"(,"slotIndex":)" + std::to_string(cell) +
                   "}";
    return R"({"PowerUpSaves":[)" + records + "]}";
}

void BM_UpgradePhaseFrameWhileDragging(benchmark::State& state) {
    OpenBoard board("");
    Brimvale::PowerUps& piece = *board.level().powerUpController->powerUpPositions.at(0).boundedPowerUp;
    const engine::Camera& camera = *engine::Camera::Main(board.scene());
    const engine::Vector2 from(camera.WorldToScreenPoint(piece.AnchorPosition()));
    engine::Input& input = board.scene().System<engine::Input>();
    input.InjectPointerMove(from);
    input.InjectPointerDown(0, from);
    board.Step();
    input.InjectPointerMove(from + engine::Vector2(0.0f, -20.0f));  // past the threshold: the drag is on
    board.Step();
    int frame = 0;
    for (auto _ : state) {
        // Back and forth over the board, so the piece is always on the move.
        const float t = static_cast<float>(frame++ % 120) / 60.0f;
        input.InjectPointerMove(from + engine::Vector2(0.0f, -260.0f) * (t < 1.0f ? t : 2.0f - t));
        board.Step();
    }
    if (!board.level().powerUpController || piece.transform().Position().y < 1.5f)
        state.SkipWithError("the piece was not being dragged");
}
BENCHMARK(BM_UpgradePhaseFrameWhileDragging)->Unit(benchmark::kMicrosecond);

void BM_LoadFullSavedBoard(benchmark::State& state) {
    OpenBoard board(FullBoard());
    Brimvale::PowerUpController& controller = *board.level().powerUpController;
    Brimvale::SlotCreator& grid = board.level().SlotCreator();
    // Takes the rebuilt pieces off again, so each round builds on an empty board.
    const auto clear = [&] {
        for (const engine::Ref<Brimvale::Slot>& cell : grid.slots) {
            if (Brimvale::Draggable* piece = cell->CurrentItem())
                board.scene().DestroyImmediate(piece->gameObject());
            cell->RemoveItem();
        }
        controller.placedPowerUps.clear();
    };
    clear();
    for (auto _ : state) {
        controller.LoadPowerUps();
        controller.AddLoadedPowerUps();
        state.PauseTiming();
        if (controller.placedPowerUps.size() != 12) {
            state.SkipWithError("the saved board was not rebuilt whole");
            break;
        }
        clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFullSavedBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

// Cost of one frame of café logic at full tilt: the real game content playing the serving
// level with every seat held, the coffee machine and the griddle running and the waiters
// carrying plates. Headless and without drawing, so what is timed is Scene::Step alone.
//
// A pair of scripted hands keeps the kitchen going: every few frames it taps the next
// target of a fixed round (every machine's tap box and every product slot) at its screen
// point through the scene's input, exactly as a finger reaches the game, and leaves it to
// the game to refuse what makes no sense at that moment. Guests come at a short interval;
// the level is given time and a gold target it never reaches, so it does not end under
// the benchmark. The taps are made outside the timed frames; their effect is timed.
//
// Counters are averages over the frames looked at (one per tap), so a reader sees the
// frame was busy: seats held and guests waiting at their seats (of `seats`), machines with
// a run in progress (of `machines`; the instant toppings never count), griddle lanes
// baking, waiters walking (of `waiters`), dishes served per game minute, scene objects.
//
// Two queries that every pointer event pays for are timed on their own in the same busy
// café, as they weigh most in a frame: the interface hit test under a screen point and a
// ray cast into the world through a machine.
//
// The scaling curve: the same frame in cafés of 4 (the level as it ships), 16, 64 and 256
// seats. The bench makes the bigger cafés itself, in a copy of the content whose serving
// level repeats its four seats in rows behind them (never shipped), and brings guests in
// that much faster so every café fills; Google Benchmark fits the cost against the seats
// (the BigO line), which must not grow faster than linearly.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/PersistentStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "src/boot/GameContent.h"
#include "src/core/GameLayers.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/movement/Mover.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MS_CreateProduct.h"
#include "src/game/production/MS_Timer.h"
#include "src/game/production/MS_ToppingDip.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/production/RayCastInput.h"
#include "src/game/waiters/Waiter.h"
#include "src/game/waiters/WaiterController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kLevel = "levels/level_serving";
// One tap every this many frames: fifteen taps a second, a player racing to keep up.
constexpr int kTapEvery = 4;
// How the level is pushed: a guest every half second, every seat open, both waiters.
constexpr float kSpawnInterval = 0.5f;
constexpr int kWaiters = 2;
// Long enough for a guest at every seat and plates on their way; a café that is not busy
// by then is a broken setup, not a slow frame.
constexpr float kMaxWarmUpSeconds = 90.0f;

// A save of its own in a temporary folder, bound as the game's save while it lives.
class ScratchSave {
public:
    ScratchSave() {
        static std::atomic<int> counter{0};
        _dir = std::filesystem::temp_directory_path() /
               ("brimvale-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dir);
        _store = engine::PersistentStore::Open(_dir);
        _binding = std::make_unique<engine::PlayerPrefs::Binding>(*_store);
    }
    ~ScratchSave() {
        _binding.reset();
        _store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    ScratchSave(const ScratchSave&) = delete;
    ScratchSave& operator=(const ScratchSave&) = delete;

private:
    std::filesystem::path _dir;
    std::unique_ptr<engine::PersistentStore> _store;
    std::unique_ptr<engine::PlayerPrefs::Binding> _binding;
};

// A copy of the game's content whose serving level has `seats` seats (a multiple of the
// level's four): the four repeated in rows further back, each row one table deeper.
class SeatedContent {
public:
    static constexpr int kShippedSeats = 4;
    static constexpr float kRowDepth = 2.5f;

    explicit SeatedContent(int seats) : _dir(Source()) {
        if (seats == kShippedSeats) return;
        static std::atomic<int> counter{0};
        _dir = std::filesystem::temp_directory_path() /
               ("brimvale-bench-seats-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dir);
        std::filesystem::copy(Source(), _dir, std::filesystem::copy_options::recursive);
        _owned = true;
        const auto file = _dir / "levels" / "level_serving.json";
        nlohmann::ordered_json level = nlohmann::ordered_json::parse(std::ifstream(file));
        AddSeats(level, seats);
        std::ofstream(file) << level.dump(1);
    }
    ~SeatedContent() {
        std::error_code ignored;
        if (_owned) std::filesystem::remove_all(_dir, ignored);
    }
    SeatedContent(const SeatedContent&) = delete;
    SeatedContent& operator=(const SeatedContent&) = delete;

    const std::filesystem::path& Dir() const { return _dir; }

private:
    static std::filesystem::path Source() { return std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content"; }

    static void AddSeats(nlohmann::ordered_json& level, int seats) {
        auto& objects = level["objects"];
        nlohmann::ordered_json* controller = nullptr;
        for (auto& object : objects)
            if (object["name"] == "Customers") controller = &object["components"]["CustomerController"];
        if (!controller) throw std::runtime_error("the serving level has no customer controller");
        const nlohmann::ordered_json shipped = objects;
        const nlohmann::ordered_json slots = (*controller)["slots"];
        for (int seat = kShippedSeats; seat < seats; ++seat) {
            const std::string from = "Customers/Seat" + std::to_string(seat % kShippedSeats);
            const std::string to = "Customers/Seat" + std::to_string(seat);
            const auto renamed = [&](const std::string& path) {
                return path.rfind(from, 0) == 0 ? to + path.substr(from.size()) : path;
            };
            for (const auto& object : shipped) {
                const std::string parent = object.value("parent", "");
                const bool isSeat =
                    parent == "Customers" && object["name"] == "Seat" + std::to_string(seat % kShippedSeats);
                if (!isSeat && renamed(parent) == parent) continue;
                nlohmann::ordered_json copy = object;
                if (isSeat) {
                    copy["name"] = "Seat" + std::to_string(seat);
                    copy["position"] = {0.0f, 0.0f, kRowDepth * static_cast<float>(seat / kShippedSeats)};
                } else {
                    copy["parent"] = renamed(parent);
                }
                objects.push_back(copy);
            }
            nlohmann::ordered_json slot = slots[static_cast<std::size_t>(seat % kShippedSeats)];
            for (auto& [field, path] : slot.items()) path = renamed(path.get<std::string>());
            (*controller)["slots"].push_back(slot);
        }
    }

    std::filesystem::path _dir;
    bool _owned = false;
};

// Counts the log lines said while it lives, and keeps them off stderr.
class LogTally {
public:
    LogTally()
        : _token(engine::Log::AddSink([this](const engine::LogLine& line) {
              if (line.level == engine::LogLevel::Error) ++errors;
              if (line.level == engine::LogLevel::Warning) ++warnings;
          })) {
        engine::Log::SetEchoToStderr(false);
    }
    ~LogTally() {
        engine::Log::SetEchoToStderr(true);
        engine::Log::RemoveSink(_token);
    }
    LogTally(const LogTally&) = delete;
    LogTally& operator=(const LogTally&) = delete;

    int errors = 0;
    int warnings = 0;

private:
    int _token;
};

struct Look {
    int seatsHeld = 0;
    int guestsSeated = 0;
    int machinesWorking = 0;
    int lanesBaking = 0;
    int waitersWalking = 0;
    int objects = 0;
};

// A machine is working while a run of its own is under way: the coffee machine's dial or
// the flight of a new cup, a griddle lane baking, a sauce dip.
bool IsWorking(const Brimvale::ProductMachine& machine) {
    const Brimvale::MachineStateBaseSO* state = machine.CurrentState();
    if (const auto* timer = dynamic_cast<const Brimvale::MS_Timer*>(state)) return timer->IsTimerActive();
    if (const auto* create = dynamic_cast<const Brimvale::MS_CreateProduct*>(state))
        return create->State() == Brimvale::MS_CreateProduct::CreateProductEnum::ProductMoving;
    if (const auto* dip = dynamic_cast<const Brimvale::MS_ToppingDip*>(state))
        return dip->CurrentPhase() != Brimvale::MS_ToppingDip::State::Idle;
    if (const auto* griddle = dynamic_cast<const Brimvale::MS_BaseProducerMultiply*>(state))
        for (const auto& lane : griddle->ProductionDatas())
            if (lane->IsActive) return true;
    return false;
}

// The real game, headless, playing the serving level as a busy player would.
class BusyCafe {
public:
    explicit BusyCafe(int seats = SeatedContent::kShippedSeats) : _seated(seats) {
        Brimvale::RegisterGameTypes(_content);
        const engine::LoadReport report = _content.LoadDirectory(_seated.Dir());
        if (!report.Ok()) {
            std::string lines;
            for (const auto& line : report.Lines()) lines += line + "\n";
            throw std::runtime_error("the game content does not load:\n" + lines);
        }
        _binding = std::make_unique<engine::Resources::Binding>(_content);
        _scene = std::make_unique<engine::Scene>("Game");
        // Past the tutorial levels, so that every guest loses patience as usual.
        Brimvale::SaveLoadManager::SetLevel(Brimvale::CustomerController::kLastTutorialLevelIndex + 1);
        engine::GameObject* game = _content.Template(Brimvale::kGameSceneTemplate);
        if (!game) throw std::runtime_error("no game scene template");
        _scene->Instantiate(*game);

        Brimvale::LevelManager& manager = Brimvale::LevelManager::Require();
        engine::GameObject* levelTemplate = _content.Template(kLevel);
        Brimvale::Level* level = levelTemplate ? levelTemplate->GetComponent<Brimvale::Level>() : nullptr;
        if (!level) throw std::runtime_error(std::string("no level template '") + kLevel + "'");
        manager.levels = {level};
        Step(2);  // the scene entry loads the level; play starts a moment later
        Push(CurrentLevel());
        Step(30);  // a level without the upgrade board starts 0.2 s after loading
        if (manager.State() != Brimvale::LevelManager::LevelStates::LevelPlaying ||
            !CurrentLevel().productMachinesController->MachinesReady())
            throw std::runtime_error("the serving level did not start playing");
        CollectTargets();
        _served = manager.OnGoldEarnedFromCustomer.Add([this](float, engine::Transform*) { ++served; });
    }
    BusyCafe(const BusyCafe&) = delete;
    BusyCafe& operator=(const BusyCafe&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _scene->Step(kFrame);
    }

    // One tap on the next target of the round.
    void Tend() {
        const engine::Vector2 at = ScreenPoint(_targets[_next]);
        _next = (_next + 1) % _targets.size();
        engine::Input& input = _scene->System<engine::Input>();
        input.InjectPointerDown(0, at);
        input.InjectPointerUp(0, at);  // spread over two frames by the input itself
    }

    // Plays, tapping, until every seat is held, guests wait, machines run and a waiter walks.
    bool WarmUp() {
        for (int frame = 0; frame < static_cast<int>(kMaxWarmUpSeconds * 60.0f); ++frame) {
            if (frame % kTapEvery == 0) {
                if (IsBusy(Now())) return true;
                Tend();
            }
            Step();
        }
        return false;
    }
    // Nine seats in ten held: in a big café some guest is always just leaving.
    bool IsBusy(const Look& look) const {
        return look.seatsHeld * 10 >= Seats() * 9 && look.guestsSeated > 0 && look.machinesWorking >= 2 &&
               look.waitersWalking > 0;
    }

    Look Now() {
        Look look;
        Brimvale::Level& level = CurrentLevel();
        for (const auto& guest : level.customerController->customersList) {
            if (!guest) continue;
            ++look.seatsHeld;
            if (guest->GetCustomerState() == Brimvale::CustomerState::WaitingOrder) ++look.guestsSeated;
        }
        for (const auto& entry : level.productMachinesController->productMachinesByTypes) {
            const Brimvale::ProductMachine* machine = entry.productMachine.Get();
            if (!machine) continue;
            if (IsWorking(*machine)) ++look.machinesWorking;
            if (const auto* griddle =
                    dynamic_cast<const Brimvale::MS_BaseProducerMultiply*>(machine->CurrentState()))
                for (const auto& lane : griddle->ProductionDatas())
                    if (lane->IsActive) ++look.lanesBaking;
        }
        for (const auto& waiter : level.waiterController->Waiters())
            if (waiter && waiter->Mover().State() != Brimvale::Mover::MoveState::Idle) ++look.waitersWalking;
        look.objects = static_cast<int>(_scene->ObjectCount());
        return look;
    }

    engine::Scene& scene() { return *_scene; }
    const engine::Camera& MainCamera() const {
        const engine::Camera* camera = engine::Camera::Main(*_scene);
        if (!camera) throw std::runtime_error("the game scene has no main camera");
        return *camera;
    }
    engine::Vector2 ScreenPoint(engine::Vector3 world) const {
        return engine::Vector2(MainCamera().WorldToScreenPoint(world));
    }
    // The middle of the griddle's tap box, a point players tap all the time.
    engine::Vector3 GriddlePoint() const {
        const Brimvale::ProductMachine* griddle =
            CurrentLevel().productMachinesController->GetMachineByType(Brimvale::ProductMachineType::Pancake);
        const auto* box = griddle ? griddle->GetComponent<engine::BoxCollider>() : nullptr;
        if (!box) throw std::runtime_error("the serving level has no griddle to tap");
        return box->WorldCenter();
    }

    int Seats() const { return static_cast<int>(CurrentLevel().customerController->slots.size()); }
    int Machines() const {
        return static_cast<int>(CurrentLevel().productMachinesController->productMachinesByTypes.size());
    }
    int Waiters() const { return static_cast<int>(CurrentLevel().waiterController->Waiters().size()); }

    int served = 0;
    LogTally log;

private:
    Brimvale::Level& CurrentLevel() const { return *Brimvale::LevelManager::Require().currentLevel; }

    // Between loading and play: a level that never ends and fills every seat quickly.
    static void Push(Brimvale::Level& level) {
        const auto seats = static_cast<int>(level.customerController->slots.size());
        level.levelOptions.customerSpawnTime =
            kSpawnInterval * SeatedContent::kShippedSeats / static_cast<float>(seats);
        level.levelOptions.totalCustomerAtSameTime = seats;
        level.levelOptions.goldTarget = 1.0e9f;
        level._remainTime = 1.0e9f;
        level.waiterController->waiterOptions.maxWaiters = kWaiters;
    }

    // The round of taps: each machine's tap box, then each of its product slots.
    void CollectTargets() {
        for (const auto& entry : CurrentLevel().productMachinesController->productMachinesByTypes) {
            Brimvale::ProductMachine* machine = entry.productMachine.Get();
            if (!machine) continue;
            if (const auto* box = machine->GetComponent<engine::BoxCollider>())
                _targets.push_back(box->WorldCenter());
            for (const Brimvale::ProductMachineSlot& slot : machine->slotsList)
                if (const engine::SphereCollider* sphere = slot.Clicker().SphereCollider())
                    _targets.push_back(sphere->WorldCenter());
        }
        if (_targets.empty()) throw std::runtime_error("the serving level has nothing to tap");
    }

    // Declared in build order; destroyed in reverse, so the scene goes before the content
    // its objects were copied from and the save outlives both.
    SeatedContent _seated;
    ScratchSave _save;
    engine::AssetDatabase _content;
    std::unique_ptr<engine::Resources::Binding> _binding;
    std::unique_ptr<engine::Scene> _scene;
    std::vector<engine::Vector3> _targets;
    std::size_t _next = 0;
    engine::ScopedConnection _served;
};

// Warms the café up; false, with the benchmark marked as failed, when it did not get busy.
bool GotBusy(BusyCafe& cafe, benchmark::State& state) {
    if (cafe.WarmUp()) return true;
    const Look look = cafe.Now();
    state.SkipWithError(("the café did not get busy: " + std::to_string(look.seatsHeld) + " seats held, " +
                         std::to_string(look.machinesWorking) + " machines working, " +
                         std::to_string(look.waitersWalking) + " waiters walking")
                            .c_str());
    return false;
}

void BM_BusyCafeFrame(benchmark::State& state) {
    BusyCafe cafe(static_cast<int>(state.range(0)));
    if (!GotBusy(cafe, state)) return;
    const int servedBefore = cafe.served;
    const int errorsBefore = cafe.log.errors;
    const int warningsBefore = cafe.log.warnings;
    Look total;
    long looks = 0;
    long frames = 0;
    for (auto _ : state) {
        if (frames % kTapEvery == 0) {
            state.PauseTiming();
            const Look look = cafe.Now();
            total.seatsHeld += look.seatsHeld;
            total.guestsSeated += look.guestsSeated;
            total.machinesWorking += look.machinesWorking;
            total.lanesBaking += look.lanesBaking;
            total.waitersWalking += look.waitersWalking;
            total.objects += look.objects;
            ++looks;
            cafe.Tend();
            state.ResumeTiming();
        }
        cafe.Step();
        ++frames;
    }
    const auto average = [looks](int sum) {
        return looks ? static_cast<double>(sum) / static_cast<double>(looks) : 0.0;
    };
    state.counters["seats"] = cafe.Seats();
    state.counters["seats_held"] = average(total.seatsHeld);
    state.counters["guests_seated"] = average(total.guestsSeated);
    state.counters["machines"] = cafe.Machines();
    state.counters["machines_working"] = average(total.machinesWorking);
    state.counters["lanes_baking"] = average(total.lanesBaking);
    state.counters["waiters"] = cafe.Waiters();
    state.counters["waiters_walking"] = average(total.waitersWalking);
    state.counters["objects"] = average(total.objects);
    const double gameMinutes = static_cast<double>(frames) / 3600.0;
    state.counters["served_per_min"] = gameMinutes > 0.0 ? (cafe.served - servedBefore) / gameMinutes : 0.0;
    state.counters["log_errors"] = cafe.log.errors - errorsBefore;
    state.counters["log_warnings"] = cafe.log.warnings - warningsBefore;
    state.SetComplexityN(cafe.Seats());
}
BENCHMARK(BM_BusyCafeFrame)->RangeMultiplier(4)->Range(4, 256)->Complexity()->Unit(benchmark::kMicrosecond);

// The interface hit test under a point on the café (nothing of the interface is there, so
// every graphic is looked at). The event system asks once per frame for all pointers; a
// tap adds one in the café's tap input.
void BM_BusyCafeUiHitTest(benchmark::State& state) {
    BusyCafe cafe;
    if (!GotBusy(cafe, state)) return;
    const engine::EventSystem& events = cafe.scene().System<engine::EventSystem>();
    const engine::Vector2 point = cafe.ScreenPoint(cafe.GriddlePoint());
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll(point));
    state.counters["graphics"] = static_cast<double>(events.DrawList().size());
}
BENCHMARK(BM_BusyCafeUiHitTest)->Unit(benchmark::kMicrosecond);

// One ray cast into the café through the griddle against the machines' layer: a tap makes
// three of them, one per kind of tap target.
void BM_BusyCafeWorldRaycast(benchmark::State& state) {
    BusyCafe cafe;
    if (!GotBusy(cafe, state)) return;
    const engine::Ray ray = cafe.MainCamera().ScreenPointToRay(cafe.ScreenPoint(cafe.GriddlePoint()));
    const engine::LayerMask machines = engine::LayerMask::Of(Brimvale::GameLayers::kMachine);
    for (auto _ : state) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(
            engine::Physics::Raycast(cafe.scene(), ray, Brimvale::RayCastInput::kMaxDistance, machines, hit));
    }
    state.counters["objects"] = static_cast<double>(cafe.scene().ObjectCount());
}
BENCHMARK(BM_BusyCafeWorldRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

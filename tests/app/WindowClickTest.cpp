// The game in a real window, played with SDL's own input events: a click or a finger at the
// window pixel where a machine shows travels through the platform's event pump, the
// letterbox, the scene's Input and the café's tap casting, and starts the machine — in a
// window of any shape, and never twice for a finger that SDL also reports as a mouse. On the
// upgrade board, a mouse or finger drag in the window carries an offered piece onto a cell.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Event.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "src/art/IconArt.h"
#include "src/boot/BootScene.h"
#include "src/boot/GameContent.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MS_Timer.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/upgrades/SlotCreator.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "tests/common/TempStore.h"
#include "tests/common/TutorialsSeen.h"

namespace Brimvale {
namespace {

// The first level's machine a tap should start, and how to tell that it did.
struct TapTarget {
    ProductMachine* machine = nullptr;
    std::string name;
    // True once a tap has started it. Empty for a machine that runs by itself, on which a
    // tap does nothing of its own that can be seen.
    std::function<bool()> started;
};

// The griddle when the level has one: a tap starts a lane. Otherwise the coffee machine,
// which a tap starts from rest only when it is not automatic (an automatic one runs by
// itself; its products are tapped, not the machine).
TapTarget FirstLevelTarget(const ProductMachinesController& machines) {
    if (ProductMachine* griddle = machines.GetMachineByType(ProductMachineType::Pancake))
        return {griddle, "the griddle", [griddle] {
                    const MS_BaseProducerMultiply* lanes = griddle->GetPancakeBaseProducerMultiply();
                    return lanes && std::ranges::any_of(lanes->ProductionDatas(),
                                                        [](const auto& lane) { return lane->IsActive; });
                }};
    ProductMachine* coffee = machines.GetMachineByType(ProductMachineType::CoffeeMachine);
    if (!coffee) return {};
    if (coffee->Options().isAuto) return {coffee, "the automatic coffee machine", {}};
    return {coffee, "the coffee machine", [coffee] {
                const auto* run = dynamic_cast<const MS_Timer*>(coffee->CurrentState());
                return run && run->IsTimerActive();
            }};
}

// The game as the executable builds it — its content, a fresh save, the café scene — in a
// hidden window drawn offscreen, every frame 1/60 s.
class WindowedGame {
public:
    WindowedGame() {
        RegisterGameTypes(_content);
        const engine::LoadReport report =
            _content.LoadDirectory(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content");
        for (const auto& line : report.Lines()) ADD_FAILURE() << line;
        for (const auto& line : _boot.Load(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content").Lines())
            ADD_FAILURE() << line;
        _binding = std::make_unique<engine::Resources::Binding>(_content);
    }
    ~WindowedGame() {
        _app.reset();  // the scene goes before the content its objects were copied from
        _binding.reset();
    }
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // False, with the reason in error, when no offscreen GL ES window opens here.
    bool Open(int width, int height, std::string& error) {
        engine::SdlOptions options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.fixedTimeStep = true;
        options.icons = &Brimvale::IconArt::Icons();
        auto sdl = engine::SdlPlatform::Create(options, error);
        if (!sdl) return false;
        _window = sdl.get();
        _app = std::make_unique<engine::Application>(std::move(sdl));
        AddGameScenes(_app->scenes(), _content, _boot);
        _app->scenes().LoadScene(_app->scene(), 1);
        return true;
    }

    // Frames until the first level plays with its machines set up; false when it did not
    // within five seconds.
    bool PlayUntilTheLevelPlays() {
        for (int frame = 0; frame < 300; ++frame) {
            const LevelManager* manager = LevelManager::Instance();
            if (manager && manager->State() == LevelManager::LevelStates::LevelPlaying &&
                manager->currentLevel && manager->currentLevel->productMachinesController &&
                manager->currentLevel->productMachinesController->MachinesReady())
                return true;
            if (!Frame()) return false;
        }
        return false;
    }

    bool Frame() { return _app->Frame(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Frame());
    }

    const ProductMachinesController& Machines() const {
        return *LevelManager::Require().currentLevel->productMachinesController;
    }

    // Where the middle of the machine's tap box shows: the main camera's screen point, in
    // viewport pixels from the bottom-left.
    engine::Vector2 ScreenPointOf(const ProductMachine& machine) {
        const auto* box = machine.GetComponent<engine::BoxCollider>();
        EXPECT_NE(box, nullptr) << machine.gameObject().Name() << " has no tap box";
        const engine::Camera* camera = engine::Camera::Main(_app->scene());
        EXPECT_NE(camera, nullptr) << "the café has no main camera";
        if (!box || !camera) return {};
        const engine::Vector3 screen =
            camera->WorldToScreenPoint(machine.transform().TransformPoint(box->center));
        const engine::Screen& size = _app->scene().System<engine::Screen>();
        EXPECT_GT(screen.z, 0.0f) << machine.gameObject().Name() << " is behind the camera";
        EXPECT_TRUE(screen.x > 0 && screen.x < static_cast<float>(size.Width()) && screen.y > 0 &&
                    screen.y < static_cast<float>(size.Height()))
            << machine.gameObject().Name() << " shows off screen at " << screen.x << "," << screen.y;
        return engine::Vector2(screen);
    }
    // The window point a mouse must be at to be over the machine.
    engine::Vector2 WindowPointOf(const ProductMachine& machine) {
        return _window->ViewportToWindow(ScreenPointOf(machine));
    }

    void Resize(int width, int height) { SDL_SetWindowSize(_window->Window(), width, height); }
    SDL_Event Key(Uint32 type, SDL_Keycode key) const {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(_window->Window());
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        return e;
    }

    // A mouse button event at a window point, as SDL reports a real one (or, with
    // SDL_TOUCH_MOUSEID, the copy it makes of a finger).
    SDL_Event Mouse(Uint32 type, engine::Vector2 at, Uint32 which = 0) const {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(_window->Window());
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(std::lround(at.x));
        e.button.y = static_cast<Sint32>(std::lround(at.y));
        return e;
    }
    // The mouse moving to a window point with the left button held.
    SDL_Event MouseMotion(engine::Vector2 at) const {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(_window->Window());
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = static_cast<Sint32>(std::lround(at.x));
        e.motion.y = static_cast<Sint32>(std::lround(at.y));
        return e;
    }
    // The window point where a world point shows.
    engine::Vector2 WindowPointOf(engine::Vector3 world) {
        const engine::Camera* camera = engine::Camera::Main(_app->scene());
        return _window->ViewportToWindow(engine::Vector2(camera->WorldToScreenPoint(world)));
    }
    // A finger event at a window point, in the 0..1 fractions of the window SDL uses.
    SDL_Event Finger(Uint32 type, engine::Vector2 at) const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window->Window(), &width, &height);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 41;
        e.tfinger.x = at.x / static_cast<float>(width);
        e.tfinger.y = at.y / static_cast<float>(height);
        e.tfinger.pressure = 1.0f;
        e.tfinger.windowID = SDL_GetWindowID(_window->Window());
        return e;
    }

    engine::SdlPlatform& window() { return *_window; }
    engine::Scene& scene() { return _app->scene(); }

private:
    testing_support::TempStore _save;
    engine::AssetDatabase _content;
    BootScene _boot;
    std::unique_ptr<engine::Resources::Binding> _binding;
    std::unique_ptr<engine::Application> _app;
    engine::SdlPlatform* _window = nullptr;
};

// Taps the tutorial hub hears: every tap that reaches a machine is announced there once.
struct TapCount {
    const ProductMachine* target;
    int onTarget = 0;
    int elsewhere = 0;
    engine::ScopedConnection listen;

    explicit TapCount(const ProductMachine* machine) : target(machine) {
        TutorialManager* hub = TutorialManager::Instance();
        EXPECT_NE(hub, nullptr) << "the café has no tutorial hub";
        if (hub)
            listen = hub->OnProductMachineClick.Add(
                [this](ProductMachine* tapped) { ++(tapped == target ? onTarget : elsewhere); });
    }
};

class WindowClick : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No display and no sound card needed: the offscreen driver draws the same pixels.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    std::string _error;
};

#define OPEN_OR_SKIP(game, width, height)                                                                \
    WindowedGame game;                                                                                   \
    if (!game.Open(width, height, _error)) GTEST_SKIP() << "no offscreen GL ES window here: " << _error; \
    ASSERT_TRUE(game.PlayUntilTheLevelPlays()) << "the first level did not start playing"

TEST_F(WindowClick, AClickAtAMachinesWindowPixelStartsItInAnyWindowShape) {
    const struct {
        int width, height;
        engine::PixelRect viewport;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},      // as opened: the window is the picture
        {800, 960, {130, 0, 540, 960}},    // widened: bars left and right
        {720, 1600, {0, 160, 720, 1280}},  // taller and wider: a bigger picture between bars
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        OPEN_OR_SKIP(game, 540, 960);
        if (c.width != 540 || c.height != 960) {
            game.Resize(c.width, c.height);
            game.Frames(2);  // the resize is pumped, then the café lays itself out for it
        }
        ASSERT_EQ(game.window().letterbox().Viewport(), c.viewport);
        ASSERT_EQ(game.scene().System<engine::Screen>().Width(), c.viewport.width);

        const TapTarget target = FirstLevelTarget(game.Machines());
        ASSERT_NE(target.machine, nullptr) << "the first level has neither a griddle nor a coffee machine";
        if (target.started) {
            ASSERT_FALSE(target.started()) << target.name << " runs before any tap";
        }
        TapCount taps(target.machine);

        const engine::Vector2 pixel = game.ScreenPointOf(*target.machine);
        const engine::Vector2 at = game.window().ViewportToWindow(pixel);
        // The way there and back agree: the letterbox sends that window point to the pixel.
        const engine::Vector2 back = game.window().letterbox().WindowToViewport(at);
        EXPECT_NEAR(back.x, pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, pixel.y, 1e-3f);

        Push(game.Mouse(SDL_MOUSEBUTTONDOWN, at));
        ASSERT_TRUE(game.Frame());
        EXPECT_EQ(taps.onTarget, 1) << "the press reaches " << target.name << " in its own frame";
        Push(game.Mouse(SDL_MOUSEBUTTONUP, at));
        game.Frames(2);
        EXPECT_EQ(taps.onTarget, 1) << "one click is one tap";
        EXPECT_EQ(taps.elsewhere, 0) << "the click reached another machine too";
        if (target.started) {
            EXPECT_TRUE(target.started()) << "the click did not start " << target.name;
        }
    }
}

TEST_F(WindowClick, AFingerStartsTheMachineOnceAndTheMouseCopyOfItIsIgnored) {
    // Letterboxed, so the finger's window fractions must be placed past the bars.
    OPEN_OR_SKIP(game, 800, 1200);
    const TapTarget target = FirstLevelTarget(game.Machines());
    ASSERT_NE(target.machine, nullptr) << "the first level has neither a griddle nor a coffee machine";
    if (target.started) {
        ASSERT_FALSE(target.started()) << target.name << " runs before any tap";
    }
    TapCount taps(target.machine);
    std::vector<engine::InputEvent> fed;
    engine::ScopedConnection record = game.scene().System<engine::Input>().OnInjected.Add(
        [&](const engine::InputEvent& e) { fed.push_back(e); });

    const engine::Vector2 at = game.WindowPointOf(*target.machine);
    // SDL reports the finger and then a mouse made up from it; each comes in a frame of its
    // own here, so a copy that got through would be a second tap the café acts on.
    Push(game.Finger(SDL_FINGERDOWN, at));
    ASSERT_TRUE(game.Frame());
    EXPECT_EQ(taps.onTarget, 1) << "the finger did not reach " << target.name;
    Push(game.Mouse(SDL_MOUSEBUTTONDOWN, at, SDL_TOUCH_MOUSEID));
    ASSERT_TRUE(game.Frame());
    Push(game.Finger(SDL_FINGERUP, at));
    ASSERT_TRUE(game.Frame());
    Push(game.Mouse(SDL_MOUSEBUTTONUP, at, SDL_TOUCH_MOUSEID));
    game.Frames(2);

    EXPECT_EQ(taps.onTarget, 1) << "the mouse copy of the finger tapped again";
    EXPECT_EQ(taps.elsewhere, 0);
    if (target.started) {
        EXPECT_TRUE(target.started()) << "the finger did not start " << target.name;
    }
    ASSERT_EQ(fed.size(), 2u) << "only the finger reaches Input";
    EXPECT_EQ(fed[0].kind, engine::InputEvent::Touch);
    EXPECT_EQ(fed[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(fed[1].kind, engine::InputEvent::Touch);
    EXPECT_EQ(fed[1].phase, engine::TouchPhase::Ended);
}

TEST_F(WindowClick, EscapeAndThePhonesBackButtonOpenTheSettingsPopup) {
    OPEN_OR_SKIP(game, 540, 960);
    ASSERT_TRUE(game.PlayUntilTheLevelPlays());
    LevelManagerLocalCanvas& canvas = LevelManager::Require().GetLevelManagerLocalCanvas();
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        canvas.EnableDisableSettingsPanel(false);
        game.Frames(2);
        Push(game.Key(SDL_KEYDOWN, key));
        game.Frames(2);
        EXPECT_TRUE(canvas.settingsPanel->ActiveSelf()) << SDL_GetKeyName(key);
        Push(game.Key(SDL_KEYUP, key));
    }
}

}  // namespace
}  // namespace Brimvale

namespace Brimvale {
namespace {

TEST_F(WindowClick, AMouseOrFingerDragInTheWindowCarriesAnOfferedPieceOntoACell) {
    for (const bool finger : {false, true}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        WindowedGame game;
        SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
        SaveLoadManager::SetMoney(500.0f);
        if (!game.Open(540, 960, _error)) GTEST_SKIP() << "no offscreen GL ES window here: " << _error;
        game.Frames(3);
        Level& level = *LevelManager::Require().currentLevel;
        ASSERT_EQ(LevelManager::Require().State(), LevelManager::LevelStates::UpgradeSelectPhase);
        PowerUps& piece = *level.powerUpController->powerUpPositions.at(0).boundedPowerUp;
        Slot& cell = level.SlotCreator().GetSlotByIndex(4);
        const float price = piece.GetPowerUpCost();

        const engine::Vector2 from = game.WindowPointOf(piece.AnchorPosition());
        const engine::Vector2 release = game.WindowPointOf(cell.transform().Position());
        Push(finger ? game.Finger(SDL_FINGERDOWN, from) : game.Mouse(SDL_MOUSEBUTTONDOWN, from));
        ASSERT_TRUE(game.Frame());
        for (int step = 1; step <= 8; ++step) {
            const engine::Vector2 at = from + (release - from) * (static_cast<float>(step) / 8.0f);
            Push(finger ? game.Finger(SDL_FINGERMOTION, at) : game.MouseMotion(at));
            ASSERT_TRUE(game.Frame());
        }
        EXPECT_GT(piece.transform().Position().y, 1.5f) << "the piece is lifted while dragged";
        Push(finger ? game.Finger(SDL_FINGERUP, release) : game.Mouse(SDL_MOUSEBUTTONUP, release));
        game.Frames(2);

        EXPECT_EQ(cell.CurrentItem(), &piece) << "the drop landed elsewhere";
        EXPECT_TRUE(piece.onTheField);
        EXPECT_EQ(piece.slotIndex, 4);
        EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(-1.0f), 500.0f - price);
    }
}

}  // namespace
}  // namespace Brimvale

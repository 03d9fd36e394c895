#include "engine/platform/sdl/SdlPlatform.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/web/WebPage.h"
#endif

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/app/WindowFit.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlLibraries.h"
#include "engine/platform/sdl/X11Window.h"

namespace engine {

namespace {

// Drawn once per process for each set of icons: they never change, and every window
// showing the same set shares them. Sets are told apart by what they hold, so one made
// afresh for each window still draws once.
const IconAtlas& SharedAtlas(const IconSet& icons) {
    static std::mutex mutex;
    static std::vector<std::pair<IconSet, std::unique_ptr<const IconAtlas>>> drawn;
    const std::lock_guard lock(mutex);
    for (const auto& [set, atlas] : drawn)
        if (set == icons) return *atlas;
    drawn.emplace_back(icons, std::make_unique<const IconAtlas>(icons));
    return *drawn.back().second;
}

std::string SdlError() {
    return SDL_GetError();
}

// SDL's video, its GL driver and PNG support stay up for the rest of the process once a
// window has opened: a software GL driver keeps memory it never frees when it is
// unloaded, and a second window (tests, a restart) then opens faster. Empty when they are
// up; otherwise what failed, and the next call tries again.
std::string StartVideo() {
    static bool started = false;
    if (started) return {};
    // The game reads touches itself; a mouse pretending to be a finger would count twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return "no display to open a window on (" + SdlError() +
               "); set SDL_VIDEODRIVER=offscreen to draw without one, or run with --headless";
    // Before the driver loads: on X11 asking for GL ES is what makes SDL pick EGL.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Frames are drawn into the renderer's own picture, which has the depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        const std::string reason = SdlError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return "no OpenGL ES driver (" + reason +
               "); the Mesa drivers (libgl1-mesa-dri, libegl-mesa0) provide one";
    }
    started = true;
    return {};
}

// The offscreen and dummy drivers' made-up display is never seen.
bool UnseenDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// The usable area of the display a new window opens on; nothing for an unseen display, so
// its pictures keep the asked-for size, and nothing in a browser, whose page sizes the canvas.
std::optional<ScreenArea> UsableArea() {
#ifdef __EMSCRIPTEN__
    return std::nullopt;
#else
    if (UnseenDisplay()) return std::nullopt;
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return std::nullopt;
    return ScreenArea{bounds.x, bounds.y, bounds.w, bounds.h};
#endif
}

// Puts the window whole inside the usable area, title bar included once the window manager
// has told its size, and says so once when that took a smaller window than was asked for.
void FitIntoDisplay(SDL_Window* window, int wantedWidth, int wantedHeight, ScreenArea usable) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    const WindowFit fit = WindowFit::Inside(wantedWidth, wantedHeight, usable, top, left, bottom, right);
    SDL_SetWindowSize(window, fit.window.width, fit.window.height);
    SDL_SetWindowPosition(window, fit.window.x, fit.window.y);
    if (fit.shrunk) Log::Info(fit.ShrinkNote(wantedWidth, wantedHeight, usable));
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlOptions& options, std::string& error) {
    static const IconSet kNoIcons;
    const IconSet& icons = options.icons ? *options.icons : kNoIcons;
#ifdef __EMSCRIPTEN__
    // The web build has no threads: the icons are drawn first.
    std::future<const IconAtlas*> atlas =
        std::async(std::launch::deferred, [&icons] { return &SharedAtlas(icons); });
#else
    // The icons are drawn while SDL opens the window: start-up waits for the slower of the two.
    // SDL_ttf, with the libraries behind it, is opened on the same thread for the renderer's
    // text; SDL_mixer, which the renderer does not wait for, on one of its own, for the sound
    // the game opens next.
    std::future<const IconAtlas*> atlas = std::async(std::launch::async, [&icons] {
        std::string unused;
        TtfFunctions(unused);
        return &SharedAtlas(icons);
    });
    std::future<void> mixer = std::async(std::launch::async, [] {
        std::string unused;
        MixerFunctions(unused);
    });
#endif
    error = StartVideo();
    if (!error.empty()) return nullptr;
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform(options.fixedTimeStep, options.shapes));
#ifndef __EMSCRIPTEN__
    platform->_mixerOpening = std::move(mixer);
#endif
    platform->_drawOnlyWhatIsRead = options.drawOnlyWhatIsRead && (options.hidden || UnseenDisplay());

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const std::optional<ScreenArea> usable = UsableArea();
    WindowFit placed{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height}};
    if (usable) placed = WindowFit::Inside(options.width, options.height, *usable);
    platform->_window = SDL_CreateWindow(options.title.c_str(), placed.window.x, placed.window.y,
                                         placed.window.width, placed.window.height, flags);
    if (platform->_window && usable)
        FitIntoDisplay(platform->_window, options.width, options.height, *usable);
    if (!platform->_window) {
        error = "cannot open a " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                " window with OpenGL ES: " + SdlError();
        return nullptr;
    }
    // Where F11 brings a window opened fullscreen: where it would have opened.
    platform->_windowed = placed.window;
    if (usable && !options.fullscreen) {
        SDL_GetWindowPosition(platform->_window, &platform->_windowed.x, &platform->_windowed.y);
        SDL_GetWindowSize(platform->_window, &platform->_windowed.width, &platform->_windowed.height);
    }
#ifndef __EMSCRIPTEN__
    if (options.fullscreen && !platform->FillsItsDisplay()) platform->TakeDisplay();
#endif
    platform->_context = SDL_GL_CreateContext(platform->_window);
    if (!platform->_context) {
        error = "no OpenGL ES 3.0 context (" + SdlError() +
                "); the Mesa drivers (libgl1-mesa-dri, libegl-mesa0) provide one in software";
        return nullptr;
    }
    SDL_GL_MakeCurrent(platform->_window, platform->_context);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        error = std::string("the GL context is not OpenGL ES 3 (it says '") +
                (version ? version : "nothing") + "')";
        return nullptr;
    }
    if (SDL_GL_SetSwapInterval(1) != 0) Log::Info("no vsync on this display; frames are paced by the clock");

    try {
        platform->_renderer = std::make_unique<GlRenderer>(*atlas.get());
    } catch (const std::exception& e) {
        error = std::string("the renderer does not start: ") + e.what();
        return nullptr;
    }
    platform->RefreshLetterbox();
    return platform;
}

SdlPlatform::~SdlPlatform() {
    // GL objects go while their context is still current.
    _renderer.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
}

void SdlPlatform::RefreshLetterbox() {
    int width = 0;
    int height = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GetWindowSize(_window, &width, &height);
    SDL_GL_GetDrawableSize(_window, &drawableWidth, &drawableHeight);
    _letterbox = Letterbox(width, height, drawableWidth, drawableHeight, _shapes);
}

Vector2 SdlPlatform::ViewportToWindow(Vector2 viewportPoint) const {
    // The letterbox's mapping is a scale and a shift per axis (flipped in y): read both off
    // it and undo them, so the two directions always agree, high-DPI included.
    const Vector2 origin = _letterbox.WindowToViewport({0.0f, 0.0f});
    const Vector2 perPoint = _letterbox.WindowToViewport({1.0f, 1.0f}) - origin;
    return (viewportPoint - origin) / perPoint;
}

void SdlPlatform::RefreshRunnable() {
    const bool runnable = _focused && !_minimised && !_background && !_covered;
    if (runnable == _runnable) return;
    _runnable = runnable;
    if (!runnable) {
        if (onPause) onPause();
    } else {
        // The time spent paused is not game time: the next frame starts the clock afresh.
        _lastFrame = 0;
    }
}

void SdlPlatform::ShowLastFrame() {
    if (!_renderer->HasFrame()) return;
    _renderer->Composite(_letterbox, kBarColor);
    if (overlay) overlay();
    SDL_GL_SwapWindow(_window);
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _minimised = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            RefreshLetterbox();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // While paused no frames are drawn; keep the window showing the last one.
            if (!_runnable) ShowLastFrame();
            break;
        default:
            break;
    }
    RefreshRunnable();
}

bool SdlPlatform::Handle(const SDL_Event& event, Scene& scene) {
    if (eventFilter && event.type != SDL_QUIT && eventFilter(event)) return true;
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (onPause) onPause();
            return false;
        case SDL_WINDOWEVENT:
            // Only ours: a window closed earlier may still have events in the queue.
            if (event.window.windowID == SDL_GetWindowID(_window)) HandleWindowEvent(event.window);
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            _background = true;
            RefreshRunnable();
            return true;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            _background = false;
            RefreshRunnable();
            return true;
        case SDL_KEYDOWN:
            if (!event.key.repeat) {
                const SDL_Keycode key = event.key.keysym.sym;
                const bool altEnter = key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0;
                if (key == SDLK_F11 || altEnter) ToggleFullscreen();
                // The chord is for the window, not a Return for the game.
                if (altEnter) return true;
                if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) onEscape.Raise();
            }
            break;
        default:
            break;
    }
    _input.Feed(event, _letterbox, scene.System<Input>());
    return true;
}

bool SdlPlatform::PumpEvents(Scene& scene) {
    SDL_Event event;
    bool keepGoing = true;
    // Always drained to the end, even after a quit: SDL marks the end of each batch in the
    // queue, and a batch left half read hides the next events for one poll.
    while (SDL_PollEvent(&event)) keepGoing = Handle(event, scene) && keepGoing;
#ifdef __EMSCRIPTEN__
    // The browser paces a paused page by its animation frames: a nap here would only block
    // the page (the web has no sleep that yields).
    _covered = web::PageCoversGame();
    RefreshRunnable();
#else
    // Paused: nap until the window comes back instead of spinning. A nap and a look, not
    // SDL_WaitEventTimeout, which on several drivers polls every millisecond.
    if (keepGoing && !_runnable) {
        SDL_Delay(kPausedNapMs);
        while (SDL_PollEvent(&event)) keepGoing = Handle(event, scene) && keepGoing;
    }
#endif
    DescribeScreen(scene.System<Screen>());
    return keepGoing;
}

void SdlPlatform::DescribeScreen(Screen& screen) {
    const PixelRect& viewport = _letterbox.Viewport();
    screen.SetSize(viewport.width, viewport.height);
#ifdef __EMSCRIPTEN__
    screen.SetSafeArea(_letterbox.SafeArea(web::SafeInsets()));
    const bool offered = web::FullscreenOffered();
#else
    // SDL 2 tells no safe area: a desktop window is safe all over. F11 switches fullscreen
    // there; a touch screen may have no keys.
    const bool offered = SDL_GetNumTouchDevices() > 0;
#endif
    screen.SetFullscreenState(offered, IsFullscreen(),
                              [this](bool fullscreen) { SetFullscreen(fullscreen); });
}

float SdlPlatform::FrameDelta(const Settings& settings) {
    if (_fixedTimeStep) return Application::kFixedStep;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    // The clock paces every frame, vsync or not: some drivers say they wait for vsync and
    // do not (SDL's offscreen driver), and with a working vsync at the same rate a frame
    // that comes on time finds nothing left to wait for.
    const int target = settings.TargetFrameRate() > 0 ? settings.TargetFrameRate() : kDefaultFrameRate;
    if (target > 0 && _lastFrame != 0) {
        const double early = 1.0 / target - static_cast<double>(now - _lastFrame) / frequency;
        if (early > 0.0) {
            SDL_Delay(static_cast<Uint32>(early * 1000.0));
            now = SDL_GetPerformanceCounter();
        }
    }
    const float delta = _lastFrame == 0
                            ? Application::kFixedStep
                            : static_cast<float>(static_cast<double>(now - _lastFrame) / frequency);
    _lastFrame = now;
    return delta;
}

void SdlPlatform::Present(Scene& scene) {
    if (_drawOnlyWhatIsRead) {
        _renderer->SkipScene(scene);
        _skipped = &scene;
        return;
    }
    if (GlRenderer::CanDrawStraight(scene)) {
        // The boot screen: straight into the window. Its picture is drawn only if it is read.
        _renderer->DrawStraight(scene, _letterbox, kBarColor);
        _skipped = &scene;
    } else {
        const PixelRect& viewport = _letterbox.Viewport();
        _renderer->DrawScene(scene, viewport.width, viewport.height);
        _renderer->Composite(_letterbox, kBarColor);
        _skipped = nullptr;
    }
    if (overlay) overlay();
    SDL_GL_SwapWindow(_window);
}

void SdlPlatform::DrawSkippedFrame() {
    if (!_skipped) return;
    const PixelRect& viewport = _letterbox.Viewport();
    _renderer->DrawSkippedScene(*std::exchange(_skipped, nullptr), viewport.width, viewport.height);
}

FramePixels SdlPlatform::CaptureFrame() {
    DrawSkippedFrame();
    return _renderer->ReadFrame();
}

FramePixels SdlPlatform::CaptureWindow() {
    DrawSkippedFrame();
    // The back buffer is undefined after a swap, so show the last frame again and read it
    // before swapping.
    _renderer->Composite(_letterbox, kBarColor);
    if (overlay) overlay();
    return _renderer->ReadWindow(_letterbox);
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    const FramePixels frame = CaptureFrame();
    if (frame.Empty()) {
        error = "no frame has been drawn yet, so there is nothing to write to " + file.string();
        return false;
    }
    return WritePng(frame, file, error);
}

bool SdlPlatform::IsFullscreen() const {
#ifdef __EMSCRIPTEN__
    return web::IsFullscreen();
#else
    return _tookDisplay ||
           (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
#endif
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
#ifdef __EMSCRIPTEN__
    // The page's own fullscreen: SDL's would wait for the next touch to ask the browser.
    web::SetFullscreen(fullscreen);
#else
    if (fullscreen == IsFullscreen()) return;
    if (!fullscreen && _tookDisplay) {
        GiveDisplayBack();
    } else {
        if (fullscreen) {
            SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
            SDL_GetWindowSize(_window, &_windowed.width, &_windowed.height);
        }
        if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::Warning("cannot switch fullscreen " + std::string(fullscreen ? "on" : "off") + ": " +
                         SdlError());
        if (fullscreen && !FillsItsDisplay()) TakeDisplay();
    }
    RefreshLetterbox();
#endif
}

#ifndef __EMSCRIPTEN__
bool SdlPlatform::FillsItsDisplay() const {
    const std::optional<ScreenArea> real = RealWindowArea(_window);
    SDL_Rect bounds{};
    if (!real || SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &bounds) != 0)
        return true;
    return real->width >= bounds.w && real->height >= bounds.h;
}

void SdlPlatform::TakeDisplay() {
    // SDL's request went unanswered and left SDL believing in a size the window does not
    // have: back to a plain window, then one without borders over the whole display.
    SDL_SetWindowFullscreen(_window, 0);
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &bounds) != 0) {
        Log::Warning("cannot switch fullscreen on: no display bounds (" + SdlError() + ")");
        SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
        return;
    }
    Log::Info("no window manager took the fullscreen request: the window covers the display itself");
    SDL_SetWindowBordered(_window, SDL_FALSE);
    SDL_SetWindowPosition(_window, bounds.x, bounds.y);
    SDL_SetWindowSize(_window, bounds.w, bounds.h);
    SDL_RaiseWindow(_window);
    _tookDisplay = true;
}

void SdlPlatform::GiveDisplayBack() {
    SDL_SetWindowBordered(_window, SDL_TRUE);
    SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
    SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
    _tookDisplay = false;
}
#endif

#ifdef __EMSCRIPTEN__
void SdlPlatform::RunFrames(const std::function<bool()>& frame) {
    // The browser calls back once per animation frame. Simulating an endless loop ends
    // main's call here by a JavaScript exception that runs no destructors; what the caller
    // owns stays alive for the callbacks to come as long as no frame older than its own
    // catches or cleans up on the way out, which would hand its stack back (app/main.cpp).
    static std::function<bool()> pending;
    pending = frame;
    emscripten_set_main_loop(
        [] {
            if (!pending()) emscripten_cancel_main_loop();
        },
        0, true);
}
#endif

}  // namespace engine

#pragma once
// SdlPlatform: the game in a real window — desktop and phone. It opens a portrait,
// resizable, high-DPI aware SDL window with an OpenGL ES 3.0 context, draws each frame with
// the GlRenderer into the largest viewport of an allowed shape that fits (9:16 on the
// desktop, any portrait shape in a phone's browser; soft bars around it), and feeds mouse,
// touch and keys into the scene's Input in viewport pixels from the bottom-left. The
// scene's Screen is set to the viewport's size every frame, with its safe area (the page's
// safe insets on the web) and the fullscreen the window offers, so cameras, canvases and
// taps all agree on it.
//
// Window conventions: F11 and Alt+Enter toggle desktop fullscreen, asked of the window
// manager; on an X display where none takes the request (no window manager, or one that
// knows no fullscreen) the window covers the display itself, without borders, and goes
// back to its place and size when fullscreen ends. Escape (and the phone's
// back button) raises onEscape; the game pauses (IsRunnable false) while the window has
// lost focus or is minimised, while the app is in the background, and while the web page
// covers the game (its "turn your phone" card in landscape). onPause is called
// each time it pauses and when the user quits, so the game can flush its save then.
//
// Frame time is real time (SDL's performance counter; the Application clamps it) unless
// the options ask for fixed steps. Vsync is asked for and is not required: an early frame
// sleeps until its time at Settings::TargetFrameRate(), or kDefaultFrameRate when the game
// sets none, so a window never spins. While paused nothing is drawn or stepped and the
// loop sleeps between looks at the event queue.
//
// Start-up: the window is cleared to the bar colour and shown as soon as its GL context
// exists, before the renderer compiles its shaders; the game's first picture follows.
//
// SDL's video and the GL driver, once started, stay up until the process ends, so later
// windows open fast and the driver's memory is never lost to an unload. Needs SDL2
// (video, events), SDL2_image for screenshots, SDL2_ttf through the renderer, and GL ES 3.

#include <SDL.h>

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/app/Platform.h"
#include "engine/app/WindowFit.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/platform/sdl/SdlInputFeed.h"
#include "engine/render/FramePixels.h"
#include "engine/render/IconSet.h"
#include "engine/render/Letterbox.h"

namespace engine {

class Screen;

struct SdlOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // The shapes the picture may take; a window of another shape gets bars.
    AspectRange shapes = AspectRange::Reference();
    bool hidden = false;  // no window on screen (tests, screenshots); drawing works the same
    // Every frame is exactly 1/60 s of game time however long it took, as in a headless run:
    // a seeded run then plays out the same way each time, so its screenshot can be compared.
    bool fixedTimeStep = false;
    std::string title;  // the game's name, in the title bar
    // The game's icons, drawn into the atlas while the window opens; without them the atlas
    // holds only the engine's own (plain colour, particle puffs).
    const IconSet* icons = nullptr;
    // A window nobody sees (hidden, or on the offscreen or dummy driver) then draws only the
    // frames whose pixels are read (a screenshot at exit, a capture), when they are read: the
    // game plays the same, since drawing changes nothing in the scene, without paying for
    // the pictures in between. A window on a display draws every frame whatever this says.
    bool drawOnlyWhatIsRead = false;
};

class SdlPlatform : public Platform {
public:
    // A soft mocha that frames the game's picture without competing with it.
    static constexpr Color kBarColor{0.227f, 0.180f, 0.161f, 1.0f};
    static constexpr int kDefaultFrameRate = 60;
    // How long a paused window sleeps between looks at its events: short enough that
    // coming back feels immediate.
    static constexpr int kPausedNapMs = 50;

    // Null with a message in error when there is no display, no GL ES 3 context or the
    // renderer cannot start (a missing font); the message says what to do about it.
    static std::unique_ptr<SdlPlatform> Create(const SdlOptions& options, std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool PumpEvents(Scene& scene) override;
    float FrameDelta(const Settings& settings) override;
    void Present(Scene& scene) override;
    bool IsRunnable() const override { return _runnable; }
#ifdef __EMSCRIPTEN__
    void RunFrames(const std::function<bool()>& frame) override;
#endif
    // A PNG of the last presented frame: the game's viewport, without the bars.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

    // Called when the game pauses (focus lost, minimised, sent to the background) and when
    // the user quits.
    std::function<void()> onPause;
    // Escape or the phone's back button went down.
    Event<> onEscape;
    // Sees every SDL event first; true keeps it from the game (a console over the game).
    std::function<bool(const SDL_Event&)> eventFilter;
    // Drawn over the finished window before it is shown: part of the window's pixels
    // (CaptureWindow), not of the frame's (CaptureFrame, screenshots).
    std::function<void()> overlay;

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() {
        SetFullscreen(!IsFullscreen());
    }

    const Letterbox& letterbox() const {
        return _letterbox;
    }
    // Where a viewport pixel (from the bottom-left, as cameras and Input count) lies in the
    // window, in SDL's window points from the top-left: the way back from a game point to the
    // place a mouse would have to be, as of the last pumped events.
    Vector2 ViewportToWindow(Vector2 viewportPoint) const;
    SDL_Window* Window() const {
        return _window;
    }
    GlRenderer& renderer() {
        return *_renderer;
    }
    // The last presented frame (the viewport), and the whole window as last shown.
    FramePixels CaptureFrame();
    FramePixels CaptureWindow();

private:
    SdlPlatform(bool fixedTimeStep, AspectRange shapes) : _fixedTimeStep(fixedTimeStep), _shapes(shapes) {}
    // False when the event asked to quit.
    bool Handle(const SDL_Event& event, Scene& scene);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void RefreshLetterbox();
    void RefreshRunnable();
    // The Screen's safe area and fullscreen, as the window has them now.
    void DescribeScreen(Screen& screen);
#ifndef __EMSCRIPTEN__
    // Whether the window really covers its display (as far as the driver can tell).
    bool FillsItsDisplay() const;
    void TakeDisplay();
    void GiveDisplayBack();
#endif
    void ShowLastFrame();
    // Draws the frame last presented, when drawOnlyWhatIsRead passed over it.
    void DrawSkippedFrame();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::unique_ptr<GlRenderer> _renderer;
    Letterbox _letterbox;
    SdlInputFeed _input;
    bool _focused = true;
    bool _minimised = false;
    bool _background = false;
    bool _covered = false;  // by the web page
    // Fullscreen made by the platform itself where the window manager made none, and the
    // window's place and size to go back to.
    bool _tookDisplay = false;
    ScreenArea _windowed;
    bool _runnable = true;
    bool _fixedTimeStep;
    AspectRange _shapes;
    // SDL_mixer being opened in the background while the window opens; waited for, at the
    // latest, when the platform goes.
    std::future<void> _mixerOpening;
    bool _drawOnlyWhatIsRead = false;
    // The scene last presented while its frame is not drawn yet; the game's scene outlives
    // every read of the window's pixels.
    const Scene* _skipped = nullptr;
    Uint64 _lastFrame = 0;  // performance counter at the last frame; 0 before the first
};

}  // namespace engine

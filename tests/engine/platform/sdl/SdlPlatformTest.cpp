/*
 * Drives the SDL platform through a real but hidden window on SDL's offscreen driver and checks
 * the pixels it draws, the input it passes on, its pause and quit handling, its frame timing and
 * its screenshots. The drawing tests build a small scene, run it through pump, step and present,
 * then read the picture back and compare colours at points worked out from the camera or from a UI
 * rect. Input and window tests queue made-up SDL events, which take effect at the next pump.
 * Picture rows count from the bottom while SDL's window points count from the top, so code
 * crossing between the two flips y.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/IconSet.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/common/ExpectedLog.h"

namespace engine {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// The one icon these frames show besides the engine's own: a red disc called heart, which
// is also the label's sprite 0.
void RedDisc(Raster& raster, const RasterCell& cell) {
    raster.Fill(cell, IconShape::Circle({0.5f, 0.5f}, 0.45f), Rgba(0.9f, 0.2f, 0.3f));
}
// Lives at namespace scope because the options carry only a pointer to it, so it has to outlast
// every platform opened with it.
const IconSet kIcons{{{"heart", 0.0f, RedDisc}}, {"heart"}};

// A small café: a camera over three coloured boxes and a heart sprite, and a canvas with a
// plain panel, a half-filled bar and a label on a white card.
struct TestCafe {
    // These colours lie far enough apart that a pixel check can tell panel, bar, ink and
    // background from one another even with its tolerance.
    static constexpr Color kBackground{0.93f, 0.86f, 0.74f, 1.0f};
    static constexpr Color kPanel{0.1f, 0.5f, 0.6f, 1.0f};
    static constexpr Color kBar{0.85f, 0.3f, 0.4f, 1.0f};
    static constexpr Color kInk{0.2f, 0.12f, 0.08f, 1.0f};

    Scene scene;
    // Borrowed pointers: the objects are made through the scene, so none of these may be used
    // after it is gone.
    Camera* camera = nullptr;
    std::vector<MeshRenderer*> boxes;
    SpriteRenderer* heart = nullptr;
    Image* panel = nullptr;
    Image* bar = nullptr;
    Image* card = nullptr;
    Text* label = nullptr;

    TestCafe() {
        GameObject& eye = scene.CreateObject("Camera");
        eye.SetTag(Camera::kMainCameraTag);
        camera = &eye.AddComponent<Camera>();
        camera->backgroundColor = kBackground;
        eye.transform().SetPosition({0.0f, 4.0f, -8.0f});
        eye.transform().LookAt(Vector3(0.0f));
        // Red, green, blue in this order, so that box i is strongest in colour channel i; the box
        // test compares the two directly.
        const Color colors[] = {Rgba(0.85f, 0.15f, 0.15f), Rgba(0.15f, 0.75f, 0.2f), Rgba(0.15f, 0.3f, 0.9f)};
        for (int i = 0; i < 3; ++i) {
            GameObject& box = scene.CreateObject("Box");
            // Puts the boxes at x = -2, 0 and 2, which leaves x = -1 as a gap where the background
            // can be checked.
            box.transform().SetPosition({-2.0f + 2.0f * static_cast<float>(i), 0.5f, 0.0f});
            auto& renderer = box.AddComponent<MeshRenderer>();
            renderer.color = colors[i];
            boxes.push_back(&renderer);
        }
        GameObject& sprite = scene.CreateObject("Heart");
        sprite.transform().SetPosition({0.0f, 2.6f, 0.0f});
        heart = &sprite.AddComponent<SpriteRenderer>();
        heart->sprite = "heart";
        heart->billboard = true;

        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        panel = &Element(canvas.transform(), {0.5f, 0.9f}, {300.0f, 100.0f}).AddComponent<Image>();
        panel->SetColor(kPanel);
        bar = &Element(canvas.transform(), {0.5f, 0.75f}, {400.0f, 60.0f}).AddComponent<Image>();
        bar->SetColor(kBar);
        bar->type = Image::ImageType::Filled;
        bar->fillMethod = Image::FillMethod::Horizontal;
        // Half full, so a sample a quarter of the way across hits the bar and one at three
        // quarters hits what lies behind it.
        bar->SetFillAmount(0.5f);
        GameObject& cardObject = Element(canvas.transform(), {0.5f, 0.2f}, {700.0f, 160.0f});
        card = &cardObject.AddComponent<Image>();
        GameObject& text = scene.CreateObject("Label", &cardObject.transform());
        auto& fill = text.AddComponent<RectTransform>();
        // Anchors at opposite corners with no size delta make the label cover its whole card.
        fill.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        fill.SetSizeDelta({0.0f, 0.0f});
        label = &text.AddComponent<Text>();
        label->SetText("Brimvale <b>Café</b> <sprite=0>");
        label->fontSize = 64.0f;
        label->SetColor(kInk);
    }

    // Adds a UI object pinned to one point of its parent. Both anchors are the same point, so the
    // size delta is the element's full size; the caller adds whatever is to be drawn.
    GameObject& Element(Transform& parent, Vector2 anchor, Vector2 size) {
        GameObject& o = scene.CreateObject("Element", &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors(anchor, anchor);
        rt.SetSizeDelta(size);
        return o;
    }

    // Runs one whole frame. Events are pumped before the step so the scene reacts to them in this
    // frame, and presenting comes last so the picture shows the result. The step is always 1/60 s,
    // whatever the platform's own clock says. A failed assertion here leaves only this function,
    // not the calling test.
    void Frame(SdlPlatform& platform) {
        ASSERT_TRUE(platform.PumpEvents(scene));
        scene.Step(1.0f / 60.0f);
        platform.Present(scene);
    }
};

// Turns a float colour into the bytes expected in a picture: clamped, scaled and rounded to
// nearest, so the background's 0.93, 0.86, 0.74 become 237, 219, 189. Alpha is fixed at 255, since
// comparisons look at the first three channels only.
Pixel Bytes(Color c) {
    auto b = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {b(c.r), b(c.g), b(c.b), 255};
}

::testing::AssertionResult Near(Pixel actual, Pixel expected, int tolerance = 2) {
    // Each channel may differ by up to the tolerance, inclusive: with 2, a difference of 2 passes
    // and 3 fails. The bytes are promoted to int before subtracting, so a negative difference does
    // not wrap. The unary plus in the message prints numbers instead of characters.
    for (int c = 0; c < 3; ++c)
        if (std::abs(actual[static_cast<std::size_t>(c)] - expected[static_cast<std::size_t>(c)]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << +actual[0] << ", " << +actual[1] << ", " << +actual[2] << ") is not ("
                   << +expected[0] << ", " << +expected[1] << ", " << +expected[2] << ")";
    return ::testing::AssertionSuccess();
}

// Index of the largest channel: 0 red, 1 green, 2 blue. A tie goes to the lower index, so (40, 40,
// 10) gives 0.
int Strongest(Pixel p) {
    return p[0] >= p[1] && p[0] >= p[2] ? 0 : p[1] >= p[2] ? 1 : 2;
}

class SdlPlatformTest : public ::testing::Test {
protected:
    // Runs once before the first test, because SDL reads these variables when its subsystems
    // start. The last argument, 1, replaces values already set in the environment.
    static void SetUpTestSuite() {
        // No display and no sound card needed: the offscreen driver draws the same pixels.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Opens a hidden window with the test icons. On failure the result is null and the reason is
    // in _error, which is what OPEN_OR_SKIP prints.
    std::unique_ptr<SdlPlatform> Open(int width, int height, bool fixedTimeStep = false) {
        SdlOptions options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.fixedTimeStep = fixedTimeStep;
        options.icons = &kIcons;
        return SdlPlatform::Create(options, _error);
    }

    // SDL copies the event into its queue, so passing a local is fine; nothing happens until the
    // next pump. SDL_PushEvent returns 1 on success, 0 if a filter dropped the event and a
    // negative value on error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event WindowEvent(const SdlPlatform& platform, SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(platform.Window());
        e.window.event = static_cast<Uint8>(id);
        return e;
    }
    // Builds a left-button press or release addressed to the platform's window. The position is in
    // window points from the top left. The which argument names the mouse, and can mark the event
    // as derived from a touch.
    static SDL_Event Click(const SdlPlatform& platform, Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(platform.Window());
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    std::string _error;
};

// A macro rather than a function because GTEST_SKIP returns from the function it stands in, which
// has to be the test itself. It declares the named variable in the caller's scope, and inside a
// loop a skip ends the whole test, not just that round.
#define OPEN_OR_SKIP(platform, ...)    \
    auto platform = Open(__VA_ARGS__); \
    if (!platform) GTEST_SKIP() << "no offscreen GL ES window here: " << _error;

TEST_F(SdlPlatformTest, DrawsTheBoxesWhereTheCameraProjectsThem) {
    OPEN_OR_SKIP(platform, 540, 960);
    TestCafe cafe;
    cafe.Frame(*platform);
    EXPECT_EQ(cafe.scene.System<Screen>().Width(), 540);
    EXPECT_EQ(cafe.scene.System<Screen>().Height(), 960);
    const FramePixels frame = platform->CaptureFrame();
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    for (int i = 0; i < 3; ++i) {
        // The projected point can index the picture directly, as both count y from the bottom.
        const Vector3 at =
            cafe.camera->WorldToScreenPoint(cafe.boxes[static_cast<std::size_t>(i)]->transform().Position());
        const Pixel p = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_EQ(Strongest(p), i) << "box " << i << " at " << at.x << "," << at.y << " is (" << +p[0] << ","
                                   << +p[1] << "," << +p[2] << ")";
        // Needed besides the strongest channel: the background (237, 219, 189) is itself strongest
        // in red, so a missing box 0 would pass the check above.
        EXPECT_FALSE(Near(p, Bytes(TestCafe::kBackground), 30)) << "box " << i;
    }
    // Between the boxes, and at the top of the picture, there is only the background.
    const Vector3 gap = cafe.camera->WorldToScreenPoint({-1.0f, 0.5f, 0.0f});
    EXPECT_TRUE(
        Near(frame.At(static_cast<int>(gap.x), static_cast<int>(gap.y)), Bytes(TestCafe::kBackground)));
    // The heart sprite faces the camera above the middle box, in its own red.
    const Vector3 heart = cafe.camera->WorldToScreenPoint(cafe.heart->transform().Position());
    const Pixel h = frame.At(static_cast<int>(heart.x), static_cast<int>(heart.y));
    EXPECT_EQ(Strongest(h), 0);
    EXPECT_GT(h[0], 200);
}

TEST_F(SdlPlatformTest, DrawsTheCanvasOverTheWorld) {
    OPEN_OR_SKIP(platform, 540, 960);
    TestCafe cafe;
    cafe.Frame(*platform);
    const FramePixels frame = platform->CaptureFrame();
    // Samples the picture at a fraction of an image's screen rect: u runs from left to right, v
    // from bottom to top, and (0.5, 0.5) is the centre.
    auto at = [&](const Image& image, float u, float v) {
        const Rect r = image.GetComponent<RectTransform>()->GetScreenRect();
        return frame.At(static_cast<int>(r.x + r.width * u), static_cast<int>(r.y + r.height * v));
    };
    EXPECT_TRUE(Near(at(*cafe.panel, 0.5f, 0.5f), Bytes(TestCafe::kPanel)));
    // The half-filled bar: its colour on the left, the background on the right.
    EXPECT_TRUE(Near(at(*cafe.bar, 0.25f, 0.5f), Bytes(TestCafe::kBar)));
    EXPECT_TRUE(Near(at(*cafe.bar, 0.75f, 0.5f), Bytes(TestCafe::kBackground)));
    // The label: dark ink in the middle of the card, and the card still white at its edges.
    const Rect card = cafe.card->GetComponent<RectTransform>()->GetScreenRect();
    // Counts pixels within 40 per channel of the ink (51, 31, 20). That takes in partly blended
    // glyph edges, but neither the white card nor the red heart.
    int ink = 0;
    for (int y = static_cast<int>(card.y); y < static_cast<int>(card.y + card.height); ++y)
        for (int x = static_cast<int>(card.x); x < static_cast<int>(card.x + card.width); ++x)
            if (Near(frame.At(x, y), Bytes(TestCafe::kInk), 40)) ++ink;
    EXPECT_GT(ink, 300);
    EXPECT_TRUE(Near(at(*cafe.card, 0.02f, 0.5f), Bytes(Rgba(1, 1, 1))));
    EXPECT_TRUE(Near(at(*cafe.card, 0.98f, 0.5f), Bytes(Rgba(1, 1, 1))));
}

TEST_F(SdlPlatformTest, ALabelShowsOnlyItsVisibleCharacters) {
    OPEN_OR_SKIP(platform, 540, 960);
    TestCafe cafe;
    cafe.label->maxVisibleCharacters = 0;  // typed out letter by letter, and not started yet
    cafe.Frame(*platform);
    const FramePixels frame = platform->CaptureFrame();
    const Rect card = cafe.card->GetComponent<RectTransform>()->GetScreenRect();
    // Staying one pixel inside the card avoids edges that may blend with the background. Every
    // third pixel both ways is enough to find a glyph, and the assertion stops at the first pixel
    // that is not white.
    for (int y = static_cast<int>(card.y) + 1; y < static_cast<int>(card.y + card.height) - 1; y += 3)
        for (int x = static_cast<int>(card.x) + 1; x < static_cast<int>(card.x + card.width) - 1; x += 3)
            ASSERT_TRUE(Near(frame.At(x, y), Bytes(Rgba(1, 1, 1)))) << x << "," << y;
}

// The whole path of a press: an SDL click, Input, the EventSystem's press on the button,
// and the renderer drawing the pressed tint, darker than the button's own colour.
TEST_F(SdlPlatformTest, APressedButtonIsDrawnDarkerUntilReleased) {
    OPEN_OR_SKIP(platform, 540, 960);
    TestCafe cafe;
    // The button joins the object that already holds the panel image, so its pressed tint shows on
    // the panel's pixels.
    auto& button = cafe.panel->gameObject().AddComponent<Button>();
    int clicks = 0;
    // Declared after the counter it captures by reference, so the connection is destroyed first.
    ScopedConnection click = button.onClick.Add([&] { ++clicks; });
    // A first frame without input gives the untinted colour to compare with, before the press
    // changes it.
    cafe.Frame(*platform);
    const Rect r = cafe.panel->GetComponent<RectTransform>()->GetScreenRect();
    const int x = static_cast<int>(r.Center().x);
    const int y = static_cast<int>(r.Center().y);
    EXPECT_TRUE(Near(platform->CaptureFrame().At(x, y), Bytes(TestCafe::kPanel)));
    // Window points count from the top: the viewport fills this window.
    Push(Click(*platform, SDL_MOUSEBUTTONDOWN, x, 960 - y));
    cafe.Frame(*platform);
    EXPECT_TRUE(button.IsPressed());
    // The tint multiplies the image's own colour channel by channel, so the expected pixel is the
    // product of the two.
    EXPECT_TRUE(Near(platform->CaptureFrame().At(x, y), Bytes(TestCafe::kPanel * button.pressedColor)));
    Push(Click(*platform, SDL_MOUSEBUTTONUP, x, 960 - y));
    cafe.Frame(*platform);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Near(platform->CaptureFrame().At(x, y), Bytes(TestCafe::kPanel)));
}

TEST_F(SdlPlatformTest, ASpriteMissingFromTheAtlasIsReportedOnceAndNotDrawn) {
    OPEN_OR_SKIP(platform, 540, 960);
    TestCafe cafe;
    // Neither name is in the icon set: one is asked for by a world sprite, the other by a canvas
    // image, so both drawing paths are covered.
    cafe.heart->sprite = "teapot";
    cafe.panel->sprite = "saucer";
    // Has to exist before the first frame, when the warnings are raised.
    testing_support::ExpectedLog log;
    cafe.Frame(*platform);
    cafe.Frame(*platform);
    // Two frames with two missing names give 2 warnings, one for each name; a warning on every
    // frame would make 4.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "teapot"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "saucer"));
    const FramePixels frame = platform->CaptureFrame();
    const Vector3 heart = cafe.camera->WorldToScreenPoint(cafe.heart->transform().Position());
    EXPECT_TRUE(
        Near(frame.At(static_cast<int>(heart.x), static_cast<int>(heart.y)), Bytes(TestCafe::kBackground)));
}

TEST_F(SdlPlatformTest, ANon916WindowGetsBarsAroundThePortraitViewport) {
    // The game keeps a 540x960 viewport centred in the window. At 800 wide the side bars are (800
    // - 540) / 2 = 130 each, so x = 60 lies in a bar; at 1200 high they are (1200 - 960) / 2 =
    // 120, so y = 50 does.
    const struct {
        int width, height;
        Vector2 bar, inside;
        PixelRect viewport;
    } cases[] = {
        {800, 960, {60, 480}, {400, 480}, {130, 0, 540, 960}},
        {540, 1200, {270, 50}, {270, 600}, {0, 120, 540, 960}},
    };
    for (const auto& c : cases) {
        OPEN_OR_SKIP(platform, c.width, c.height);
        TestCafe cafe;
        cafe.Frame(*platform);
        EXPECT_EQ(platform->letterbox().Viewport(), c.viewport);
        EXPECT_EQ(cafe.scene.System<Screen>().Width(), 540);
        EXPECT_EQ(cafe.scene.System<Screen>().Height(), 960);
        // Reads the whole window, bars included, unlike CaptureFrame, which returns just the
        // viewport.
        const FramePixels window = platform->CaptureWindow();
        ASSERT_EQ(window.width, c.width);
        EXPECT_TRUE(Near(window.At(static_cast<int>(c.bar.x), static_cast<int>(c.bar.y)),
                         Bytes(SdlPlatform::kBarColor)));
        EXPECT_FALSE(Near(window.At(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)),
                          Bytes(SdlPlatform::kBarColor), 10));
        // The screenshot is the game's picture alone.
        EXPECT_EQ(platform->CaptureFrame().width, 540);
    }
}

TEST_F(SdlPlatformTest, AClickInTheWindowReachesInputAtItsViewportPixel) {
    // All three clicks land on the same viewport pixel. In the 800 wide window 230 - 130 = 100; in
    // the 1200 high one 320 - 120 = 200 from the top. Flipped to count from the bottom, y is 960 -
    // 200 = 760.
    const struct {
        int width, height;
        int x, y;
    } cases[] = {{540, 960, 100, 200}, {800, 960, 230, 200}, {540, 1200, 100, 320}};
    for (const auto& c : cases) {
        OPEN_OR_SKIP(platform, c.width, c.height);
        TestCafe cafe;
        Input& input = cafe.scene.System<Input>();
        std::vector<InputEvent> seen;
        // Records what reaches Input, so the test can also tell that the press and the release
        // arrive once each, with nothing in between.
        ScopedConnection record = input.OnInjected.Add([&](const InputEvent& e) { seen.push_back(e); });
        cafe.Frame(*platform);
        Push(Click(*platform, SDL_MOUSEBUTTONDOWN, c.x, c.y));
        cafe.Frame(*platform);
        EXPECT_TRUE(input.GetMouseButtonDown(0)) << c.width << "x" << c.height;
        EXPECT_EQ(input.MousePosition(), Vector2(100, 760)) << c.width << "x" << c.height;
        Push(Click(*platform, SDL_MOUSEBUTTONUP, c.x, c.y));
        cafe.Frame(*platform);
        EXPECT_TRUE(input.GetMouseButtonUp(0));
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].kind, InputEvent::PointerDown);
        EXPECT_EQ(seen[1].kind, InputEvent::PointerUp);
        EXPECT_EQ(seen[1].position, Vector2(100, 760));
    }
}

// SDL can make up mouse events for a finger, marked SDL_TOUCH_MOUSEID, next to the finger events
// themselves. Taking both would make one tap count twice.
TEST_F(SdlPlatformTest, AMouseClickMadeUpFromATouchIsIgnored) {
    OPEN_OR_SKIP(platform, 540, 960);
    TestCafe cafe;
    std::vector<InputEvent> seen;
    ScopedConnection record =
        cafe.scene.System<Input>().OnInjected.Add([&](const InputEvent& e) { seen.push_back(e); });
    Push(Click(*platform, SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID));
    Push(Click(*platform, SDL_MOUSEBUTTONUP, 100, 200, SDL_TOUCH_MOUSEID));
    cafe.Frame(*platform);
    cafe.Frame(*platform);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(cafe.scene.System<Input>().GetMouseButton(0));
}

TEST_F(SdlPlatformTest, PausesOnFocusLossAndInTheBackgroundAndFlushesAtQuit) {
    OPEN_OR_SKIP(platform, 540, 960);
    Scene scene;
    int pauses = 0;
    platform->onPause = [&] { ++pauses; };
    // Handles whatever opening the window queued, so the steps below start from a running
    // platform.
    ASSERT_TRUE(platform->PumpEvents(scene));
    ASSERT_TRUE(platform->IsRunnable());

    // The steps run in order on one platform and the pause counts add up: each loss of focus or
    // visibility raises the hook once, and each return makes the platform runnable again without
    // raising it. Every initializer that holds just a type sets the event union's first member.
    const struct {
        SDL_Event event;
        bool runnable;
        int pauses;
    } steps[] = {
        {WindowEvent(*platform, SDL_WINDOWEVENT_FOCUS_LOST), false, 1},
        {WindowEvent(*platform, SDL_WINDOWEVENT_FOCUS_GAINED), true, 1},
        {WindowEvent(*platform, SDL_WINDOWEVENT_MINIMIZED), false, 2},
        {WindowEvent(*platform, SDL_WINDOWEVENT_RESTORED), true, 2},
        {SDL_Event{SDL_APP_DIDENTERBACKGROUND}, false, 3},
        {SDL_Event{SDL_APP_DIDENTERFOREGROUND}, true, 3},
    };
    for (const auto& step : steps) {
        Push(step.event);
        // Pausing is not quitting: the pump still returns true, and the caller learns of the pause
        // from IsRunnable and the hook.
        ASSERT_TRUE(platform->PumpEvents(scene));
        EXPECT_EQ(platform->IsRunnable(), step.runnable) << "after event " << step.event.type;
        EXPECT_EQ(pauses, step.pauses) << "after event " << step.event.type;
    }
    Push(SDL_Event{SDL_QUIT});
    // Quit makes the pump return false, and raises the pause hook once more even though the
    // platform was running, taking the count from 3 to 4.
    EXPECT_FALSE(platform->PumpEvents(scene));
    EXPECT_EQ(pauses, 4);
}

TEST_F(SdlPlatformTest, FrameTimeIsRealTimeUnlessStepsAreFixed) {
    Settings settings;
    {
        // The inner block closes this platform before the real-time one below is opened.
        OPEN_OR_SKIP(platform, 540, 960, true);
        for (int i = 0; i < 3; ++i) {
            SDL_Delay(20);  // however long a frame takes to draw
            EXPECT_EQ(platform->FrameDelta(settings), Application::kFixedStep);
        }
    }
    OPEN_OR_SKIP(platform, 540, 960);
    EXPECT_EQ(platform->FrameDelta(settings), Application::kFixedStep);  // the first frame has no past
    SDL_Delay(20);
    // Just a lower bound, a little under the 20 ms delay to allow for clock rounding; a busy
    // machine may take longer, so no upper bound is set.
    EXPECT_GE(platform->FrameDelta(settings), 0.019f);
}

TEST_F(SdlPlatformTest, EscapeRaisesItsHookAndStillReachesInput) {
    OPEN_OR_SKIP(platform, 540, 960);
    Scene scene;
    int escapes = 0;
    ScopedConnection listen = platform->onEscape.Add([&] { ++escapes; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The key symbol alone identifies the key here; the scancode and window id stay zero.
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    ASSERT_TRUE(platform->PumpEvents(scene));
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(scene.System<Input>().GetKeyDown(KeyCode::Escape));
}

TEST_F(SdlPlatformTest, SavesTheLastFrameAsAPng) {
    OPEN_OR_SKIP(platform, 540, 960);
    // Named for this process: other runs of the tests on the machine write their own.
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                       ("brimvale-sdl-shot-" + std::to_string(getpid()) + ".png");
    // Clears a leftover from an earlier process that had the same id; removing a file that does
    // not exist is not an error.
    std::filesystem::remove(file);
    std::string error;
    // Before anything has been presented there is no picture to save, so this has to fail with a
    // message and not write an empty image.
    EXPECT_FALSE(platform->SaveScreenshot(file, error));
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;

    TestCafe cafe;
    cafe.Frame(*platform);
    ASSERT_TRUE(platform->SaveScreenshot(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Whatever layout the loader chose, this one stores the bytes as R, G, B, A in memory order on
    // any machine, which the indexing below relies on. The result is a separate surface, so the
    // loaded one can be freed at once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 540);
    EXPECT_EQ(rgba->h, 960);
    // Row 0 of the file is the top of the picture: the panel near the top is there.
    const FramePixels frame = platform->CaptureFrame();
    const Rect panel = cafe.panel->GetComponent<RectTransform>()->GetScreenRect();
    const int x = static_cast<int>(panel.Center().x);
    const int y = static_cast<int>(panel.Center().y);
    // Flips y, as row 0 of the picture is the file's row 959; the panel's centre, near y = 864, is
    // found around row 95. Rows are stepped by pitch because a surface may pad them beyond width *
    // 4 bytes.
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(959 - y) * rgba->pitch;
    const Pixel filePixel = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    // PNG is lossless, so the file has to match the captured frame exactly.
    EXPECT_TRUE(Near(filePixel, frame.At(x, y), 0));
    EXPECT_TRUE(Near(filePixel, Bytes(TestCafe::kPanel)));
    SDL_FreeSurface(rgba);
    std::filesystem::remove(file);

    // A path that cannot be written is reported through the return value, and the message names
    // the path.
    EXPECT_FALSE(platform->SaveScreenshot("/nonexistent-folder/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

// A window nobody sees that draws only what is read shows what one drawing every frame
// shows, steam puffs included (the renderer moves them on frame by frame), and draws
// nothing until then. One café for both: the puffs' spread follows the steam's object id.
TEST_F(SdlPlatformTest, AnUnseenWindowDrawsOnlyTheFrameItIsAskedForAndDrawsItTheSame) {
    TestCafe cafe;
    GameObject& kettle = cafe.scene.CreateObject("Kettle");
    kettle.transform().SetPosition({0.0f, 1.2f, 0.0f});
    auto& steam = kettle.AddComponent<ParticleSystem>();
    steam.rate = 20.0f;
    steam.startSize = 0.6f;
    // With the single frame run before it, each platform presents 41 frames, so both captures show
    // the puffs at the same age.
    const auto play = [&cafe](SdlPlatform& platform) {
        for (int frame = 0; frame < 40; ++frame) cafe.Frame(platform);
    };
    OPEN_OR_SKIP(everyFrame, 540, 960, true);
    cafe.Frame(*everyFrame);
    const FramePixels first = everyFrame->CaptureFrame();
    play(*everyFrame);
    const FramePixels drawn = everyFrame->CaptureFrame();
    // Closes the first window before the second opens. The scene has already been stepped 41 times
    // by then, so the pictures can match only because the puffs start over with the new renderer.
    everyFrame.reset();
    // Guards the comparison at the end: if the steam never showed or moved, equal pictures would
    // prove nothing about it.
    ASSERT_NE(first.rgba, drawn.rgba) << "the steam shows and moves";

    // Filled in by hand because Open has no parameter for drawing only what is read.
    SdlOptions options;
    options.hidden = true;
    options.fixedTimeStep = true;
    options.drawOnlyWhatIsRead = true;
    options.icons = &kIcons;
    auto onlyRead = SdlPlatform::Create(options, _error);
    // An assertion and not a skip: a window has already opened on this machine, so failing now is
    // a real failure.
    ASSERT_TRUE(onlyRead) << _error;
    cafe.Frame(*onlyRead);
    play(*onlyRead);
    // Has to come before CaptureFrame, since reading the picture is what causes it to be drawn.
    EXPECT_FALSE(onlyRead->renderer().HasFrame()) << "no frame is drawn before one is read";
    EXPECT_EQ(onlyRead->CaptureFrame().rgba, drawn.rgba);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kBars{0.05f, 0.05f, 0.06f, 1.0f};

// A screen of UI alone, as the boot screen is: a panel and a label on a canvas, no camera.
struct UiOnlyScene {
    Scene scene;

    UiOnlyScene() {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& panel = scene.CreateObject("Panel", &canvas.transform());
        auto& rect = panel.AddComponent<RectTransform>();
        rect.SetSizeDelta({600.0f, 300.0f});
        panel.AddComponent<Image>().SetColor(Rgba(0.9f, 0.5f, 0.2f));
        GameObject& label = scene.CreateObject("Label", &panel.transform());
        label.AddComponent<RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        auto& text = label.AddComponent<Text>();
        text.SetText("Brimvale Café");
        text.fontSize = 60.0f;
    }
};

class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SdlOptions options;
        options.hidden = true;
        // Wider than 9:16, so the window has bars beside the game's frame.
        options.width = 800;
        options.height = 900;
        _platform = SdlPlatform::Create(options, _error);
        if (!_platform) GTEST_SKIP() << "no offscreen GL ES window here: " << _error;
    }

    std::unique_ptr<SdlPlatform> _platform;
    std::string _error;
};

// Drawn straight into the window, a frame of UI alone looks as the same frame drawn into the
// renderer's picture and copied into the window, bars included.
TEST_F(GlRendererTest, AFrameOfUiAloneDrawnStraightLooksAsThroughThePicture) {
    UiOnlyScene ui;
    ASSERT_TRUE(_platform->PumpEvents(ui.scene));
    ui.scene.Step(1.0f / 60.0f);
    ASSERT_TRUE(GlRenderer::CanDrawStraight(ui.scene));
    GlRenderer& renderer = _platform->renderer();
    const Letterbox& letterbox = _platform->letterbox();
    const PixelRect& viewport = letterbox.Viewport();
    ASSERT_GT(viewport.x, 0) << "the window should have bars";

    renderer.DrawScene(ui.scene, viewport.width, viewport.height);
    renderer.Composite(letterbox, kBars);
    const FramePixels throughPicture = renderer.ReadWindow(letterbox);
    renderer.DrawStraight(ui.scene, letterbox, kBars);
    const FramePixels straight = renderer.ReadWindow(letterbox);
    EXPECT_FALSE(renderer.HasFrame()) << "the kept picture is not the frame drawn straight";
    ASSERT_EQ(straight.width, throughPicture.width);
    ASSERT_EQ(straight.height, throughPicture.height);
    // The software driver rounds a clear colour into the window one step away from its
    // rounding into a picture; nothing else may differ.
    int worst = 0;
    for (std::size_t i = 0; i < straight.rgba.size(); ++i)
        if (i % 4 != 3) worst = std::max(worst, std::abs(straight.rgba[i] - throughPicture.rgba[i]));
    EXPECT_LE(worst, 1);

    // A frame with a camera has the café to draw, and goes through the picture.
    GameObject& eye = ui.scene.CreateObject("Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>();
    EXPECT_FALSE(GlRenderer::CanDrawStraight(ui.scene));
}

// The screenshot of a run that ended on a frame drawn straight is that frame.
TEST_F(GlRendererTest, AFrameDrawnStraightIsStillThereToCapture) {
    UiOnlyScene ui;
    ASSERT_TRUE(_platform->PumpEvents(ui.scene));
    ui.scene.Step(1.0f / 60.0f);
    _platform->Present(ui.scene);
    const FramePixels captured = _platform->CaptureFrame();
    ASSERT_FALSE(captured.Empty());
    GlRenderer& renderer = _platform->renderer();
    renderer.DrawScene(ui.scene, captured.width, captured.height);
    EXPECT_TRUE(renderer.ReadFrame().rgba == captured.rgba);
}

}  // namespace
}  // namespace engine

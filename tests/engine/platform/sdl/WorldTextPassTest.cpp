#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/WorldTextPass.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// A camera looking along +Z at a label standing at the origin and facing it, and a box
// that can be put in front of the label or behind it.
struct LabelScene {
    static constexpr Color kBackground{0.93f, 0.86f, 0.74f, 1.0f};
    static constexpr float kEyeDistance = 6.0f;

    Scene scene;
    Camera* camera = nullptr;
    Text* label = nullptr;
    MeshRenderer* box = nullptr;

    LabelScene() {
        GameObject& eye = scene.CreateObject("Camera");
        eye.SetTag(Camera::kMainCameraTag);
        camera = &eye.AddComponent<Camera>();
        camera->backgroundColor = kBackground;
        eye.transform().SetPosition({0.0f, 0.0f, -kEyeDistance});
        eye.transform().LookAt(Vector3(0.0f));

        GameObject& price = scene.CreateObject("Price");
        // Turned to face the camera: its +Z points back at the eye.
        price.transform().SetEulerAnglesWorld({0.0f, 180.0f, 0.0f});
        label = &price.AddComponent<Text>();
        label->fontSize = 0.5f;
        // Two full blocks, red then blue: ink to measure, and a reading direction to check.
        label->SetText("<color=#E01818>\u2588</color><color=#1830E0>\u2588</color>");

        GameObject& wall = scene.CreateObject("Wall");
        box = &wall.AddComponent<MeshRenderer>();
        box->color = Rgba(0.2f, 0.7f, 0.25f);
        box->size = {2.0f, 2.0f, 0.2f};
        wall.SetActive(false);
    }

    Vector2 Projected(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

Pixel Bytes(Color c) {
    auto b = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {b(c.r), b(c.g), b(c.b), 255};
}

bool Near(Pixel a, Pixel b, int tolerance) {
    for (std::size_t c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > tolerance) return false;
    return true;
}

// The box round every pixel that is not the background.
struct Ink {
    int count = 0;
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    float Width() const { return static_cast<float>(maxX - minX + 1); }
    Vector2 Centre() const {
        return {static_cast<float>(minX + maxX) * 0.5f, static_cast<float>(minY + maxY) * 0.5f};
    }
};

Ink InkOf(const FramePixels& frame, Pixel background) {
    Ink ink;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            if (Near(frame.At(x, y), background, 40)) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

class WorldTextPassTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void SetUp() override {
        // "<sprite=0>" is the engine's own plain square.
        static const IconSet kIcons{{}, {"white"}};
        SdlOptions options;
        options.hidden = true;
        options.icons = &kIcons;
        _platform = SdlPlatform::Create(options, _error);
        if (!_platform) GTEST_SKIP() << "no offscreen GL ES window here: " << _error;
    }

    FramePixels Draw(LabelScene& s) {
        EXPECT_TRUE(_platform->PumpEvents(s.scene));  // gives the scene the window's size
        s.scene.Step(1.0f / 60.0f);
        _platform->Present(s.scene);
        return _platform->CaptureFrame();
    }

    std::unique_ptr<SdlPlatform> _platform;
    std::string _error;
};

TEST_F(WorldTextPassTest, ALabelFacingTheCameraIsDrawnWhereItProjectsAndReadsLeftToRight) {
    LabelScene s;
    const FramePixels frame = Draw(s);
    const Ink ink = InkOf(frame, Bytes(LabelScene::kBackground));
    ASSERT_GT(ink.count, 200);
    // Centred on the object.
    const Vector2 centre = s.Projected(Vector3(0.0f));
    EXPECT_NEAR(ink.Centre().x, centre.x, 3.0f);
    EXPECT_NEAR(ink.Centre().y, centre.y, 12.0f);
    // Two blocks of a half-unit font: most of a world unit across, at the label's distance.
    const float unit = std::abs(s.Projected({1.0f, 0.0f, 0.0f}).x - centre.x);
    EXPECT_GT(ink.Width(), 0.6f * unit);
    EXPECT_LT(ink.Width(), 1.0f * unit);
    // The first block, red, is on the viewer's left.
    const int y = static_cast<int>(ink.Centre().y);
    const Pixel left = frame.At(ink.minX + static_cast<int>(ink.Width() * 0.25f), y);
    const Pixel right = frame.At(ink.minX + static_cast<int>(ink.Width() * 0.75f), y);
    EXPECT_TRUE(Near(left, Bytes(Rgba(0xE0 / 255.0f, 0x18 / 255.0f, 0x18 / 255.0f)), 6))
        << +left[0] << "," << +left[1] << "," << +left[2];
    EXPECT_TRUE(Near(right, Bytes(Rgba(0x18 / 255.0f, 0x30 / 255.0f, 0xE0 / 255.0f)), 6))
        << +right[0] << "," << +right[1] << "," << +right[2];
}

TEST_F(WorldTextPassTest, AnInlineSpriteIsDrawnFromTheAtlas) {
    LabelScene s;
    s.label->SetText("<sprite=0>");
    const Ink ink = InkOf(Draw(s), Bytes(LabelScene::kBackground));
    EXPECT_GT(ink.count, 200);
    EXPECT_NEAR(ink.Centre().x, s.Projected(Vector3(0.0f)).x, 3.0f);
}

TEST_F(WorldTextPassTest, TheLabelKeepsItsWorldSizeAsItMovesAway) {
    LabelScene s;
    const float nearWidth = InkOf(Draw(s), Bytes(LabelScene::kBackground)).Width();
    s.label->transform().SetPosition({0.0f, 0.0f, LabelScene::kEyeDistance});  // twice as far
    const float farWidth = InkOf(Draw(s), Bytes(LabelScene::kBackground)).Width();
    EXPECT_NEAR(nearWidth / farWidth, 2.0f, 0.15f) << nearWidth << " vs " << farWidth;
}

// A frame with the label must equal the frame without it when the label is not to show,
// and differ from it when it is.
TEST_F(WorldTextPassTest, ALabelIsDrawnOnlyWhenActiveEnabledAndNotHidden) {
    const struct {
        const char* name;
        void (*change)(LabelScene&);
        bool shows;
    } cases[] = {
        {"plain", [](LabelScene&) {}, true},
        {"object inactive", [](LabelScene& s) { s.label->gameObject().SetActive(false); }, false},
        {"text disabled", [](LabelScene& s) { s.label->SetEnabled(false); }, false},
        {"behind a nearer box",
         [](LabelScene& s) {
             s.box->gameObject().SetActive(true);
             s.box->transform().SetPosition({0.0f, 0.0f, -1.5f});
         },
         false},
        {"before a farther box",
         [](LabelScene& s) {
             s.box->gameObject().SetActive(true);
             s.box->transform().SetPosition({0.0f, 0.0f, 1.5f});
         },
         true},
    };
    for (const auto& c : cases) {
        LabelScene with;
        c.change(with);
        LabelScene without;
        c.change(without);
        without.label->SetText("");
        const FramePixels a = Draw(with);
        const FramePixels b = Draw(without);
        EXPECT_EQ(a.rgba != b.rgba, c.shows) << c.name;
    }
}

TEST_F(WorldTextPassTest, ALabelOnACanvasIsDrawnOnceOnTheScreenAndNotInTheWorld) {
    LabelScene s;
    s.label->gameObject().SetActive(false);
    // The canvas stands where the world label would, but its label sits at the top of the
    // screen, well away from that point.
    GameObject& canvas = s.scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& element = s.scene.CreateObject("Title", &canvas.transform());
    element.transform().SetEulerAnglesWorld({0.0f, 180.0f, 0.0f});
    auto& rect = element.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.9f}, {0.5f, 0.9f});
    rect.SetSizeDelta({600.0f, 200.0f});
    auto& title = element.AddComponent<Text>();
    title.SetText(s.label->GetText());
    // Canvas units are about half a pixel each here: 160 units of font make 80 px blocks.
    title.fontSize = 160.0f;

    const FramePixels frame = Draw(s);
    const Ink ink = InkOf(frame, Bytes(LabelScene::kBackground));
    ASSERT_GT(ink.count, 200);
    const Rect screenRect = rect.GetScreenRect();
    EXPECT_GE(static_cast<float>(ink.minY), screenRect.y);
    EXPECT_LE(static_cast<float>(ink.maxY), screenRect.y + screenRect.height);
    // Nothing at the object's own place in the world.
    const Vector2 centre = s.Projected(Vector3(0.0f));
    EXPECT_TRUE(Near(frame.At(static_cast<int>(centre.x), static_cast<int>(centre.y)),
                     Bytes(LabelScene::kBackground), 2));
}

TEST(WorldTextPassRasterTest, PicturesAreMadeNearTheProjectedSizeInAFewSteps) {
    std::set<float> sizes;
    for (float p = 20.0f; p <= 40.0f; p += 0.25f) {
        const float raster = WorldTextPass::RasterPixels(p);
        // Within half a step (2^(1/16), about 4.4%) of the projected size.
        EXPECT_NEAR(raster / p, 1.0f, 0.045f) << p;
        sizes.insert(raster);
    }
    // An octave of depth reuses a handful of picture sizes.
    EXPECT_LE(sizes.size(), 9u);
    EXPECT_EQ(WorldTextPass::RasterPixels(0.01f), WorldTextPass::kMinRasterPixels);
    EXPECT_EQ(WorldTextPass::RasterPixels(5000.0f), WorldTextPass::kMaxRasterPixels);
}

TEST(WorldTextPassRasterTest, OnlyTextsUnderNoCanvasAreWorldTexts) {
    Scene scene;
    GameObject& loose = scene.CreateObject("Loose");
    const Text& world = loose.AddComponent<Text>();
    GameObject& canvas = scene.CreateObject("Canvas");
    const Text& onCanvas = canvas.AddComponent<Text>();
    canvas.AddComponent<Canvas>().SetEnabled(false);  // a switched-off canvas still owns its labels
    GameObject& deep =
        scene.CreateObject("Deep", &scene.CreateObject("Panel", &canvas.transform()).transform());
    const Text& below = deep.AddComponent<Text>();
    EXPECT_TRUE(WorldTextPass::IsWorldText(world));
    EXPECT_FALSE(WorldTextPass::IsWorldText(onCanvas));
    EXPECT_FALSE(WorldTextPass::IsWorldText(below));
}

}  // namespace
}  // namespace engine

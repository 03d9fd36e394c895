#include "src/boot/BootScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/boot/Loader.h"
#include "src/services/SoundManager.h"

namespace Brimvale {
namespace {

using engine::FromHex;
using engine::Vector2;

// The café's own colours: a cream wall, mocha lettering, an orange bar on a sand track.
constexpr std::uint32_t kBackground = 0xF6E2C4FF;
constexpr std::uint32_t kTitleColour = 0x6B4330FF;
constexpr std::uint32_t kTaglineColour = 0x9A6A4CFF;
constexpr std::uint32_t kTrackColour = 0xEAD2B2FF;
constexpr std::uint32_t kFillColour = 0xF08A3CFF;

engine::RectTransform& Place(engine::GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Text& Label(engine::Scene& scene, engine::Transform& parent, const char* name, const char* text,
                    float fontSize, std::uint32_t colour, Vector2 position) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    Place(object, {0.5f, 0.5f}, position, {1000.0f, fontSize * 1.6f});
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.SetColor(FromHex(colour));
    label.raycastTarget = false;
    return label;
}

}  // namespace

BootScene::BootScene() {
    engine::GameObject& sound = templates_.CreateObject("Sound");
    sound.AddComponent<SoundManager>().audioMixerGroup = "Master";
    soundService_ = sound;
}

void BootScene::Build(engine::Scene& scene) const {
    engine::GameObject& camera = scene.CreateObject("Boot Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>().backgroundColor = FromHex(kBackground);

    engine::GameObject& canvasObject = scene.CreateObject("Boot Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& canvas = canvasObject.transform();
    engine::GameObject& cup = scene.CreateObject("Cup", &canvas);
    Place(cup, {0.5f, 0.5f}, {0.0f, 400.0f}, {260.0f, 260.0f});
    auto& cupImage = cup.AddComponent<engine::Image>();
    cupImage.sprite = "coffee";
    cupImage.raycastTarget = false;
    Label(scene, canvas, "Title", kTitle, 120.0f, kTitleColour, {0.0f, 160.0f});
    Label(scene, canvas, "Tagline", "Fresh coffee and pancakes", 52.0f, kTaglineColour, {0.0f, 20.0f});

    engine::GameObject& track = scene.CreateObject("ProgressTrack", &canvas);
    Place(track, {0.5f, 0.5f}, {0.0f, -220.0f}, {640.0f, 56.0f});
    auto& trackImage = track.AddComponent<engine::Image>();
    trackImage.sprite = "panel";
    trackImage.SetColor(FromHex(kTrackColour));
    trackImage.raycastTarget = false;
    engine::GameObject& fill = scene.CreateObject("ProgressFill", &track.transform());
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fillRect.SetSizeDelta({-16.0f, -16.0f});
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetColor(FromHex(kFillColour));
    fillImage.type = engine::Image::ImageType::Filled;
    fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage.SetFillAmount(0.0f);
    fillImage.raycastTarget = false;

    auto& loader = scene.CreateObject("Loader").AddComponent<Loader>();
    loader.templatesToLoad.push_back(soundService_);
    loader.progressBar = fillImage;
}

}  // namespace Brimvale

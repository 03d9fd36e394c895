// WebExports: what the web page (and its browser test) may ask the running game, as C
// functions the page calls through Module._name. Only the web build compiles this file.
// Each returns JSON text that stays valid until the next call.
#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/boot/GameContent.h"

namespace {

engine::Scene* GameScene() {
    const auto& scenes = engine::Scene::Loaded();
    return scenes.empty() ? nullptr : scenes.front();
}

const char* Answer(const nlohmann::json& value) {
    static std::string text;
    text = value.dump();
    return text.c_str();
}

}  // namespace

// The game state, as --dump-state writes it at exit.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brimvale_state_json() {
    engine::Scene* scene = GameScene();
    if (!scene) return Answer(nlohmann::json::object());
    engine::StateDump dump;
    Brimvale::AddGameStateSections(dump);
    return Answer(dump.Build(*scene));
}

// Where the object at a scene path shows: {x, y} in screen pixels from the bottom-left
// with the screen's {width, height}, or null when there is no such object or camera.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brimvale_screen_point(const char* path) {
    engine::Scene* scene = GameScene();
    engine::GameObject* object = scene ? scene->Find(path) : nullptr;
    const engine::Camera* camera = scene ? engine::Camera::Main(*scene) : nullptr;
    if (!object || !camera) return Answer(nullptr);
    const engine::Vector3 point = camera->WorldToScreenPoint(object->transform().Position());
    const auto& screen = scene->System<engine::Screen>();
    return Answer({{"x", point.x}, {"y", point.y}, {"width", screen.Width()}, {"height", screen.Height()}});
}

// The screen the game draws into: {width, height} in pixels, its safe area {x, y, width,
// height} from the bottom-left, and whether the settings offer a fullscreen switch.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brimvale_screen_json() {
    engine::Scene* scene = GameScene();
    if (!scene) return Answer(nullptr);
    const auto& screen = scene->System<engine::Screen>();
    const engine::PixelRect& safe = screen.SafeArea();
    return Answer(
        {{"width", screen.Width()},
         {"height", screen.Height()},
         {"safeArea", {{"x", safe.x}, {"y", safe.y}, {"width", safe.width}, {"height", safe.height}}},
         {"fullscreenOffered", screen.CanSwitchFullscreen()}});
}

#pragma once
// A scene with a screen of a chosen size and one canvas, and shorthands for the elements
// the UI tests build: rects placed from the canvas's bottom-left in canvas units.

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

struct UiTestScene {
    Scene scene;
    Input& input;
    Canvas& canvas;

    explicit UiTestScene(int width = 1080, int height = 1920)
        : input(scene.System<Input>()), canvas(MakeCanvas(scene, "Canvas", width, height)) {}

    static Canvas& MakeCanvas(Scene& s, std::string name, int width, int height) {
        s.System<Screen>().SetSize(width, height);
        return s.CreateObject(std::move(name)).AddComponent<Canvas>();
    }

    EventSystem& events() { return scene.System<EventSystem>(); }

    // An element anchored at its parent's bottom-left with its pivot there too, so that
    // (x, y) is its bottom-left corner inside the parent.
    RectTransform& Element(const std::string& name, Transform* parent, float x, float y, float w, float h) {
        GameObject& object = scene.CreateObject(name, parent ? parent : &canvas.transform());
        auto& rt = object.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({x, y});
        rt.SetSizeDelta({w, h});
        return rt;
    }

    Image& Panel(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
        return Element(name, parent, x, y, w, h).gameObject().AddComponent<Image>();
    }

    // One frame of 1/60 s, with the input injected before it applied at its start.
    void Step() { scene.Step(1.0f / 60.0f); }
};

}  // namespace engine::test

/*
 * Builds a JSON snapshot of the level canvas from live objects, changing none of them. HudSection
 * goes from the LevelManager singleton to its LevelManagerLocalCanvas and pairs the nine panels
 * with names. It uses that one list twice: for the shown flags, and to find the canvas whose
 * labels ShownTexts collects. The scene argument is not used.
 */
#include "src/ui/HudDump.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/LevelManagerLocalCanvas.h"

namespace Brimvale {

// Climbs the parents and stops at the one without a parent, so the root's name is left out:
// TimerText under Root/Managers/Canvas gives "Managers/Canvas/TimerText". For a root object the
// loop does not run and its own name comes back.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* parent = object.transform().Parent(); parent && parent->Parent();
         parent = parent->Parent())
        path = parent->gameObject().Name() + "/" + path;
    return path;
}

namespace {

const engine::GameObject* ObjectOf(const engine::Ref<engine::GameObject>& panel) {
    return panel.Get();
}
template <class Panel>
const engine::GameObject* ObjectOf(const engine::Ref<Panel>& panel) {
    // An empty reference has to become null before gameObject() is called on it.
    const Panel* held = panel.Get();
    return held ? &held->gameObject() : nullptr;
}

struct NamedPanel {
    const char* name;
    const engine::GameObject* object;  // null: not wired
};

std::vector<NamedPanel> Panels(const LevelManagerLocalCanvas& local) {
    return {{"upgrade", ObjectOf(local.upgradePanel)},
            {"inGame", ObjectOf(local.inGamePanel)},
            {"screenSpaceText", ObjectOf(local.screenSpaceTextPanel)},
            {"levelComplete", ObjectOf(local.levelCompletePanel)},
            {"levelFailed", ObjectOf(local.levelFailedPanel)},
            {"gift", ObjectOf(local.giftPanel)},
            {"settings", ObjectOf(local.settingsPanel)},
            {"map", ObjectOf(local.mapPanel)},
            {"shop", ObjectOf(local.shopPanel)}};
}

// The panels hang under the canvas that draws them.
const engine::Canvas* CanvasOf(const std::vector<NamedPanel>& panels) {
    // Unwired panels are skipped; the first panel with a Canvas above it decides where the labels
    // are read.
    for (const NamedPanel& panel : panels)
        if (const engine::Canvas* canvas =
                panel.object ? panel.object->GetComponentInParent<engine::Canvas>() : nullptr)
            return canvas;
    return nullptr;
}

nlohmann::json ShownTexts(const engine::Canvas* canvas) {
    nlohmann::json texts = nlohmann::json::object();
    if (!canvas) return texts;
    for (const engine::Text* text : canvas->gameObject().GetComponentsInChildren<engine::Text>()) {
        if (!text->Enabled()) continue;
        const std::string path = PathOf(text->gameObject());
        std::string key = path;
        // Suffixes rise from 2 until the key is free: a third label at "A/B" finds "A/B" and "A/B
        // [2]" taken and becomes "A/B [3]". Without this it would overwrite the first label's
        // text.
        for (int copy = 2; texts.contains(key); ++copy) key = path + " [" + std::to_string(copy) + "]";
        texts[key] = text->GetText();
    }
    return texts;
}

}  // namespace

nlohmann::json HudSection(engine::Scene&) {
    LevelManager* manager = LevelManager::Instance();
    const LevelManagerLocalCanvas* local =
        manager ? manager->GetComponent<LevelManagerLocalCanvas>() : nullptr;
    if (!local) return nullptr;
    const std::vector<NamedPanel> panels = Panels(*local);
    nlohmann::json shown = nlohmann::json::object();
    for (const NamedPanel& panel : panels)
        shown[panel.name] =
            panel.object ? nlohmann::json(panel.object->ActiveInHierarchy()) : nlohmann::json(nullptr);
    return {{"panels", std::move(shown)}, {"texts", ShownTexts(CanvasOf(panels))}};
}

}  // namespace Brimvale

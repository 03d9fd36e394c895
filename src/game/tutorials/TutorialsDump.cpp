/*
 * Collects the tutorials' current state as one JSON value and changes nothing in the game. The
 * lists of kinds come from the manager, the mask, pointer and text from the level canvas, and the
 * reminders from a search of the scene. Each small helper turns one part into JSON and gives null
 * when that part is missing or inactive, so the section has the same keys whatever is on the
 * screen.
 */
#include "src/game/tutorials/TutorialsDump.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/game/level/LevelManager.h"
#include "src/game/tutorials/PancakeReminderBase.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/ui/HudDump.h"
#include "src/ui/LevelManagerLocalCanvas.h"

namespace Brimvale {
namespace {

// A value without a listed name is written as its number, so the dump shows an unexpected state
// instead of failing on it.
template <class E>
std::string NameOf(E value) {
    for (const auto& entry : EnumNames(value))
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<int>(value));
}

// Two plain numbers in braces become a JSON array, [x, y].
nlohmann::json Point(engine::Vector2 p) {
    return {p.x, p.y};
}
// The z value is dropped, as the dump's points are two-dimensional.
nlohmann::json Point(engine::Vector3 p) {
    return {p.x, p.y};
}

nlohmann::json TypeList(const std::vector<TutorialType>& types) {
    nlohmann::json list = nlohmann::json::array();
    for (TutorialType type : types) list.push_back(TutorialTypeName(type));
    return list;
}

nlohmann::json MaskEntry(const TutorialCensorImage* mask) {
    // Looks at the whole chain of parents, unlike TutorialManager::PresentationShowing, which
    // reads the part's own flag. A part switched on under a hidden parent is therefore null here.
    if (!mask || !mask->gameObject().ActiveInHierarchy()) return nullptr;
    const engine::Rect rect = mask->RectTransform->GetScreenRect();
    const engine::Transform* target = mask->Target();
    // Both arms are wrapped in json because the conditional operator needs a common type. A mask
    // without a target is still listed, with target null.
    return {{"target", target ? nlohmann::json(PathOf(target->gameObject())) : nlohmann::json(nullptr)},
            {"screenRect", {rect.x, rect.y, rect.width, rect.height}}};
}

nlohmann::json PointerEntry(const TutorialImageMoving* pointer) {
    if (!pointer || !pointer->gameObject().ActiveInHierarchy()) return nullptr;
    return {{"state", NameOf(pointer->CurrentState())},
            {"from", Point(pointer->FirstPoint())},
            {"to", Point(pointer->SecondPoint())},
            {"at", Point(pointer->rectTransform->ScreenPosition())}};
}

nlohmann::json TextEntry(const TutorialTextInfo* box) {
    if (!box || !box->gameObject().ActiveInHierarchy()) return nullptr;
    const engine::Text& label = *box->textRef;
    return {{"text", box->fullText},
            {"visibleCharacters", label.maxVisibleCharacters},
            {"characters", label.CharacterCount()},
            {"typing", box->Typing()}};
}

}  // namespace

nlohmann::json TutorialsSection(engine::Scene& scene) {
    const TutorialManager* manager = TutorialManager::Instance();
    if (!manager) return nullptr;
    std::vector<TutorialType> armed;
    // This list follows the registry's order, while completed follows the order of completion.
    // With disableTutorial set, InitManager arms nothing, yet completed still shows what was
    // loaded.
    for (const auto& [type, tutorial] : manager->TutorialDict())
        if (tutorial->Armed()) armed.push_back(type);
    nlohmann::json section{{"completed", TypeList(manager->CompletedTutorials())},
                           {"armed", TypeList(armed)}};

    // Stays null when the level manager, its canvas or the panel is missing; the three entries
    // below are then null too.
    const ScreenSpaceTextPanel* panel = nullptr;
    if (LevelManager* levels = LevelManager::Instance())
        if (const auto* canvas = levels->GetComponent<LevelManagerLocalCanvas>())
            panel = canvas->screenSpaceTextPanel.Get();
    section["mask"] = MaskEntry(panel ? panel->TutorialCensorImageImage.Get() : nullptr);
    section["pointer"] = PointerEntry(panel ? panel->TutorialImageMoving.Get() : nullptr);
    section["text"] = TextEntry(panel ? panel->TutorialTextInfo.Get() : nullptr);

    nlohmann::json reminders = nlohmann::json::array();
    // The true argument includes reminders on inactive objects, which is why each entry also
    // states whether it is active.
    for (const PancakeReminderBase* reminder : scene.FindObjectsOfType<PancakeReminderBase>(true))
        reminders.push_back({{"type", TutorialTypeName(reminder->_tutorialType)},
                             {"active", reminder->gameObject().ActiveInHierarchy()},
                             {"state", NameOf(reminder->_tutorialState)},
                             {"step", NameOf(reminder->_activeTutorialState)},
                             {"waitTime", reminder->_waitTime},
                             {"showedAmount", reminder->_showedAmount},
                             {"arrowLane", reminder->ArrowLane()}});
    section["reminders"] = std::move(reminders);
    return section;
}

}  // namespace Brimvale

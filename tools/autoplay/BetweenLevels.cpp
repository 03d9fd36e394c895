#include "tools/autoplay/BetweenLevels.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/LevelCompletedLocal.h"
#include "src/ui/PresentPanel.h"

namespace Brimvale {
namespace {

std::optional<BoardGesture> TapOn(const engine::Button* button) {
    if (!button || !button->interactable || !button->gameObject().ActiveInHierarchy()) return std::nullopt;
    const auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::Vector2 at = rect->GetScreenRect().Center();
    return BoardGesture{at, at, false};
}

}  // namespace

BetweenLevels::Step BetweenLevels::Next(engine::Scene& scene, const LevelCompletedLocal& won,
                                        const PlayerModel& model) {
    if (!model.playsCafe) return {};
    if (const auto* gift = scene.FindObjectOfType<PresentPanel>())
        return {true, TapOn(gift->nextButton.Get())};
    if (auto open = TapOn(won.getPresidentButton.Get())) return {true, open};
    return {};
}

}  // namespace Brimvale

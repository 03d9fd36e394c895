#include "tools/autoplay/BetweenLevels.h"

#include "engine/core/Scene.h"
#include "src/ui/LevelCompletedLocal.h"
#include "src/ui/PresentPanel.h"
#include "tools/autoplay/ScreenPoint.h"

namespace Brimvale {
namespace {

std::optional<BoardGesture> TapOn(const engine::Button* button) {
    const auto at = ButtonCentre(button);
    if (!at) return std::nullopt;
    return BoardGesture{*at, *at, false};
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

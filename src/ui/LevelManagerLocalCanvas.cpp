#include "src/ui/LevelManagerLocalCanvas.h"

#include <stdexcept>

#include "engine/assets/Fields.h"
#include "src/game/flow/LevelManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

LevelManager& LevelManagerLocalCanvas::levelManager() {
    if (!_levelManager) _levelManager = GetComponent<LevelManager>();
    if (!_levelManager) throw std::logic_error("the level canvas sits on an object without a LevelManager");
    return *_levelManager;
}

void LevelManagerLocalCanvas::Switch(engine::GameObject* panel, bool enable) {
    if (panel) panel->SetActive(enable);
}

void LevelManagerLocalCanvas::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the level canvas",
                    {{"/upgradePanel", !upgradePanel.IsEmpty()},
                     {"/inGamePanel", !inGamePanel.IsEmpty()},
                     {"/screenSpaceTextPanel", !screenSpaceTextPanel.IsEmpty()},
                     {"/levelCompletePanel", !levelCompletePanel.IsEmpty()},
                     {"/levelFailedPanel", !levelFailedPanel.IsEmpty()},
                     {"/giftPanel", !giftPanel.IsEmpty()},
                     {"/settingsPanel", !settingsPanel.IsEmpty()}});
}

void LevelManagerLocalCanvas::Describe(engine::Fields<LevelManagerLocalCanvas>& f) {
    using C = LevelManagerLocalCanvas;
    f("upgradePanel", &C::upgradePanel);
    f("inGamePanel", &C::inGamePanel);
    f("screenSpaceTextPanel", &C::screenSpaceTextPanel);
    f("levelCompletePanel", &C::levelCompletePanel);
    f("levelFailedPanel", &C::levelFailedPanel);
    f("giftPanel", &C::giftPanel);
    f("settingsPanel", &C::settingsPanel);
}

}  // namespace Brimvale

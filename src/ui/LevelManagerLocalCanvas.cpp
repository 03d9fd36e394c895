#include "src/ui/LevelManagerLocalCanvas.h"

#include <stdexcept>

#include "engine/assets/ValidationContext.h"
#include "src/game/flow/LevelManager.h"

namespace Brimvale {

LevelManager& LevelManagerLocalCanvas::levelManager() {
    if (!levelManager_) levelManager_ = GetComponent<LevelManager>();
    if (!levelManager_) throw std::logic_error("the level canvas sits on an object without a LevelManager");
    return *levelManager_;
}

void LevelManagerLocalCanvas::Switch(const engine::Ref<engine::GameObject>& panel, bool enable) {
    if (engine::GameObject* object = panel.Get()) object->SetActive(enable);
}

void LevelManagerLocalCanvas::Validate(engine::ValidationContext& context) const {
    const std::pair<const char*, const engine::Ref<engine::GameObject>*> panels[] = {
        {"/upgradePanel", &upgradePanel},         {"/inGamePanel", &inGamePanel},
        {"/screenSpaceTextPanel", &screenSpaceTextPanel}, {"/levelCompletePanel", &levelCompletePanel},
        {"/levelFailedPanel", &levelFailedPanel}, {"/giftPanel", &giftPanel},
        {"/settingsPanel", &settingsPanel}};
    for (const auto& [pointer, panel] : panels)
        if (!*panel) context.Error(pointer, "the level canvas needs this panel");
}

}  // namespace Brimvale

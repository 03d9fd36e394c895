#pragma once
// LevelFailedLocal: the panel shown when time runs out short of the target — restart, or
// buy 60 s more for 100 gold. The purchase goes through only with at least 100 gold saved;
// otherwise the press does nothing and the price label's not-enough colour is the only
// hint. The extra-time button is offered while the level's customer spawner has not been
// given extra customers. Listeners live while the panel is shown. Needs the LevelManager
// with a current level.

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class LevelFailedLocal : public engine::Component {
public:
    static constexpr float kExtraTimePrice = 100.0f;

    engine::Ref<engine::Button> restartLevelButton;
    engine::Ref<engine::Button> extraCustomerButton;
    engine::Ref<engine::Text> extraCustomerText;
    engine::Color extraCustomerEnoughColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color extraCustomerNotEnoughColor{1.0f, 0.4f, 0.4f, 1.0f};

    void AddExtraCustomer();

    static void Describe(engine::Fields<LevelFailedLocal>& f) {
        using P = LevelFailedLocal;
        f("restartLevelButton", &P::restartLevelButton);
        f("extraCustomerButton", &P::extraCustomerButton);
        f("extraCustomerText", &P::extraCustomerText);
        f("extraCustomerEnoughColor", &P::extraCustomerEnoughColor);
        f("extraCustomerNotEnoughColor", &P::extraCustomerNotEnoughColor);
    }
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::ScopedConnection> clicks_;
};

}  // namespace Brimvale

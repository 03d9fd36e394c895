#pragma once
// GoldEarnedText: one floating text — a payment, a collected tip, a refused purchase. It
// rises at `speed` canvas units per second from where it was placed and removes its own
// object once its time is up, so it lives `duration` seconds plus at most one frame.
// It never rises into the top `topClearance` canvas units of its panel, where the HUD's
// gold bar and combo label are: a text that reaches that line waits there. Nothing else
// tracks it. Made from a template by the ScreenSpaceTextPanel.

#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class GoldEarnedText : public engine::Component {
public:
    float speed = 100.0f;
    float duration = 0.0f;
    float topClearance = 0.0f;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> rect;

    // pos is a screen point in pixels; its z (the distance from the camera) is not used.
    void SetTextAndPos(std::string goldText, engine::Vector3 pos, float time);

    static void Describe(engine::Fields<GoldEarnedText>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Update() override;

private:
    void KeepBelowHud();
};

}  // namespace Brimvale

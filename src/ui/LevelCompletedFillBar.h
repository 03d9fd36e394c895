#pragma once
// LevelCompletedFillBar: the completed panel's progress towards the next gift. Set to where
// the cycle stands, it then grows by one tenth at fillSpeed per second (stopping within a
// frame's step past that), so each win visibly adds to the bar. Hiding the bar stops it.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace Brimvale {

class LevelCompletedFillBar : public engine::Component {
public:
    static constexpr float kGrowthPerWin = 0.1f;

    float fillSpeed = 0.2f;
    engine::Ref<engine::Image> fillBar;

    void SetFillBar(float fillAmount);
    float FillAmount() const { return _fillAmount; }
    float TargetFillAmount() const { return _targetFillAmount; }
    bool FillActive() const { return _fillActive; }

    static void Describe(engine::Fields<LevelCompletedFillBar>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Update() override;
    void OnDisable() override { _fillActive = false; }

private:
    float _fillAmount = 0.0f;
    float _targetFillAmount = 0.0f;
    bool _fillActive = false;
};

}  // namespace Brimvale

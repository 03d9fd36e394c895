#pragma once
// CoinTip: the tip coin a served guest leaves on its table. It flies from the guest to
// the seat's tip point and learns its amount on landing (SetTip: the tip rounded to the
// nearest whole gold, halves to the even neighbour, at least 1). From then on it spins and
// lies there for tipDissolveTime seconds; a tap (Clicked) or the end of that time pays it
// once: a "+tip" text over the coin, the gold to the level without the combo, and the coin
// is gone. It hangs under the customer controller, so it outlives the guest who left it.
// Tapped in flight it pays the tip it set off with (SetExpectedTip, rounded the same way),
// never a "+tip 0".
//
// Needs a Mover on its object and a Level among its parents.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Brimvale {

class Mover;

class CoinTip : public engine::Component {
public:
    static constexpr const char* kTipTextFormat = "+tip<sprite=0>{0:f0}";
    static constexpr float kTipTextTime = 0.7f;

    float tipDissolveTime = 3.0f;                      // seconds on the table before it pays by itself
    engine::Vector3 rotateAmount{0.0f, 600.0f, 0.0f};  // spin, degrees per second about each own axis

    void SetTip(float tipAmount);
    // The amount it carries while it flies, before it lands and counts down.
    void SetExpectedTip(float tipAmount);
    void Clicked();

    float TipAmount() const { return _tipAmount; }
    bool IsCountDownActive() const { return _isCountDownActive; }
    bool HasPaid() const { return _paid; }
    Brimvale::Mover& Mover();

    static void Describe(engine::Fields<CoinTip>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Update() override;

private:
    void Pay();

    bool _isCountDownActive = false;
    bool _paid = false;
    float _tipAmount = 0.0f;
    engine::Ref<Brimvale::Mover> _mover;
};

}  // namespace Brimvale

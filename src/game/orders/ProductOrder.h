#pragma once
// ProductOrder: a product object (a cup of coffee, a pancake) made by a machine from its
// template. It carries its accumulated price to the counter — the template's value, plus
// the machine's price when it is made, plus each topping's base price — and the anchor
// that toppings attach to. Topping machines make theirs hidden (scale zero) and show them
// when they are sent. Needs a Mover and a MiniShakeAnim on the same object (checked when
// content loads), looked up once on first use.

#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "src/game/movement/Mover.h"
#include "src/game/orders/CustomerOrder.h"

namespace Brimvale {

class MiniShakeAnim;

class ProductOrder : public engine::Component {
public:
    OrderType Type = OrderType::Coffee;
    std::string productImage;  // atlas sprite
    std::string productName;
    float productPrice = 0.0f;
    engine::Ref<engine::Transform> holder;  // toppings and dips are parented here

    void HideProduct();
    // Restores the scale saved by HideProduct, every time it is called after one.
    void ShowProduct();
    bool IsHiding() const { return _isHiding; }

    // Both throw a clear error when the product's template lacks the component.
    Brimvale::Mover& Mover();
    Brimvale::MiniShakeAnim& MiniShakeAnim();

    static void Describe(engine::Fields<ProductOrder>& f);
    void Validate(engine::ValidationContext& context) const;

private:
    engine::Ref<Brimvale::Mover> _mover;
    engine::Ref<Brimvale::MiniShakeAnim> _miniShakeAnim;
    engine::Vector3 _localScale{0.0f};
    bool _isHiding = false;
};

}  // namespace Brimvale

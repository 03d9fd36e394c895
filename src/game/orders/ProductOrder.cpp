/*
 * Hides and shows a product through its local scale and finds the two components that must sit
 * beside it. Each is looked up on first use and then kept in the product, while Validate reports a
 * missing one when content is checked.
 */
#include "src/game/orders/ProductOrder.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "src/game/orders/MiniShakeAnim.h"

namespace Brimvale {

namespace {

// The cache is the product's own member, passed by reference, so the search runs only while it is
// empty.
template <class T>
T& FindOnce(engine::Ref<T>& cache, const ProductOrder& product, const char* what) {
    if (!cache) cache = product.GetComponent<T>();
    BRIMVALE_CHECK(cache, "product '" + product.gameObject().Name() + "' has no " + what + " on its object");
    return *cache;
}

}  // namespace

void ProductOrder::HideProduct() {
    // Saved before the scale is zeroed; in the other order zero would be saved and ShowProduct
    // could not bring the product back.
    _localScale = transform().LocalScale();
    transform().SetLocalScale(engine::Vector3{0.0f});
    _isHiding = true;
}

void ProductOrder::ShowProduct() {
    // Until a hide, _localScale holds its initial zero, so restoring it without this test would
    // make a visible product vanish.
    if (_isHiding) transform().SetLocalScale(_localScale);
}

Brimvale::Mover& ProductOrder::Mover() {
    return FindOnce(_mover, *this, "Mover");
}

Brimvale::MiniShakeAnim& ProductOrder::MiniShakeAnim() {
    return FindOnce(_miniShakeAnim, *this, "MiniShakeAnim");
}

void ProductOrder::Validate(engine::ValidationContext& context) const {
    if (!GetComponent<Brimvale::Mover>()) context.Error("", "a product needs a Mover on its object to fly");
    if (!GetComponent<Brimvale::MiniShakeAnim>())
        context.Error("", "a product needs a MiniShakeAnim on its object");
}

void ProductOrder::Describe(engine::Fields<ProductOrder>& f) {
    f("Type", &ProductOrder::Type);
    f("productImage", &ProductOrder::productImage);
    f("productName", &ProductOrder::productName);
    f("productPrice", &ProductOrder::productPrice);
    f("holder", &ProductOrder::holder);
}

}  // namespace Brimvale

/*
 * Hides and shows a product by its scale, and gives access to the Mover and MiniShakeAnim beside
 * it through references that are looked up on first use and then kept.
 */
#include "src/game/customers/ProductOrder.h"

#include <stdexcept>

#include "engine/assets/ValidationContext.h"
#include "engine/core/GameObject.h"
#include "src/game/production/MiniShakeAnim.h"

namespace Brimvale {

namespace {

template <class T>
T& FindOnce(engine::Ref<T>& cache, const ProductOrder& product, const char* what) {
    // An empty cache triggers the lookup; a missing component throws with the object's name, so
    // callers always get a valid reference.
    if (!cache) cache = product.GetComponent<T>();
    if (!cache)
        throw std::logic_error("product '" + product.gameObject().Name() + "' has no " + what +
                               " on its object");
    return *cache;
}

}  // namespace

void ProductOrder::HideProduct() {
    // The scale must be saved before it is set to zero, as ShowProduct restores it from here.
    localScale_ = transform().LocalScale();
    transform().SetLocalScale(engine::Vector3{0.0f});
    isHiding_ = true;
}

void ProductOrder::ShowProduct() {
    if (isHiding_) transform().SetLocalScale(localScale_);
}

Brimvale::Mover& ProductOrder::Mover() {
    return FindOnce(mover_, *this, "Mover");
}

Brimvale::MiniShakeAnim& ProductOrder::MiniShakeAnim() {
    return FindOnce(miniShakeAnim_, *this, "MiniShakeAnim");
}

void ProductOrder::Validate(engine::ValidationContext& context) const {
    // Asks GetComponent directly because the Mover() accessor would throw instead of reporting.
    if (!GetComponent<Brimvale::Mover>()) context.Error("", "a product needs a Mover on its object to fly");
    if (!GetComponent<Brimvale::MiniShakeAnim>())
        context.Error("", "a product needs a MiniShakeAnim on its object");
}

}  // namespace Brimvale

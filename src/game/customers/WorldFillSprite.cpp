/*
 * Clamps the fill amount and writes the neighbouring sprite's size at once, so no per-frame update
 * is needed.
 */
#include "src/game/customers/WorldFillSprite.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Brimvale {

void WorldFillSprite::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
    if (!_renderer.ref) _renderer.ref = GetComponent<engine::SpriteRenderer>();
    // At 0.5 both width and height are halved, so the drawn area is a quarter. Without a renderer
    // the amount is still kept.
    if (engine::SpriteRenderer* renderer = _renderer.ref.Get()) renderer->size = fullSize * _fillAmount;
}

void WorldFillSprite::Describe(engine::Fields<WorldFillSprite>& f) {
    f("fullSize", &WorldFillSprite::fullSize);
    f("fillAmount", &WorldFillSprite::FillAmount, &WorldFillSprite::SetFillAmount);
}

}  // namespace Brimvale

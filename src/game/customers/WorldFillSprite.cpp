#include "src/game/customers/WorldFillSprite.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Brimvale {

void WorldFillSprite::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    if (!renderer_.ref) renderer_.ref = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* renderer = renderer_.ref.Get()) renderer->size = fullSize * fillAmount_;
}

}  // namespace Brimvale

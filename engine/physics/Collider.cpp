#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Collider::ReceivesRaycasts() const {
    return Enabled() && !gameObject().IsDestroyed() && gameObject().ActiveInHierarchy();
}

}  // namespace engine

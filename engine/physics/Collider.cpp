/*
 * Lists a collider in its scene while it is enabled and tells casts whether to consider it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

bool Collider::ReceivesRaycasts() const {
    return Enabled() && !gameObject().IsDestroyed() && gameObject().ActiveInHierarchy();
}

void Collider::OnEnable() {
    scene().System<LiveList<Collider>>().Add(*this);
}

void Collider::OnDisable() {
    // With no list in the scene there is nothing to leave.
    if (auto* live = scene().FindSystem<LiveList<Collider>>()) live->Remove(*this);
}

}  // namespace engine

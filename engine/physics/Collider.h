#pragma once
// Collider: the base of the shapes a ray cast can hit. A collider takes part while it is
// enabled (Component::SetEnabled) and its object is active in the hierarchy; which casts
// see it is decided by its object's layer. Shapes follow their object's transform. While
// live, a collider is listed in its scene's LiveList<Collider>, which is what casts walk.

#include "engine/core/Component.h"
#include "engine/physics/LiveList.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider : public Component {
public:
    // Where the ray enters this shape within maxDistance (inclusive). A ray that starts
    // inside the shape reports no hit, as common engines do: a tap from within an object
    // is not a tap on it. Ignores the enabled state and the layer; Physics checks those.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

    // Whether Physics casts see this collider at all.
    bool ReceivesRaycasts() const;

    // Ties between equally near hits go to the collider created first.
    CreationOrder creationOrder;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
